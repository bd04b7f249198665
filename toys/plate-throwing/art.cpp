/*
 * Makes the plates, the surfaces around them and the sounds in code. Each public function builds
 * its result on the first call and keeps it in a local static, so later calls hand out the same
 * objects, and a change made through a shared material shows wherever it is used. One
 * cross-section is turned into the plate mesh and the shards are cut from that mesh, while the
 * hull is a separate short list of points.
 */
#include "toys/plate-throwing/art.h"

#include <cmath>

#include "engine/art/noise.h"
#include "engine/art/palette.h"
#include "engine/audio/synth.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture.h"
#include "kit/kit.h"

namespace Game_26::art {

using namespace engine;

namespace {

// A dinner plate's cross-section, from the middle of its foot round the rim and back over
// the well: closed, so it can be broken.
std::vector<Vec2> plateProfile(float r) {
    // Each point is a distance from the axis and a height; the first and last lie on the axis,
    // which closes the solid when it is turned. Only the distances scale with r, so a larger
    // radius gives a wider plate of the same height. Near the foot the wall is about 0.02 thick:
    // the underside is at 0.03 and the top at 0.05.
    return {{0, 0},           {r * 0.55f, 0},     {r * 0.6f, 0.012f},  {r * 0.62f, 0.03f},
            {r * 0.98f, 0.07f}, {r, 0.082f},      {r * 0.97f, 0.092f}, {r * 0.63f, 0.05f},
            {0, 0.042f}};
}

MeshPtr plateMesh(Color rim, Color well) {
    meshes::RevolveOptions o;
    o.segments = 32;
    MeshPtr mesh = meshes::revolve(plateProfile(kPlateRadius), o);
    // Colour the rim band from the height of each vertex.
    std::vector<Color> colors;
    colors.reserve(mesh->vertices().size());
    for (const Vec3& v : mesh->vertices()) {
        const float radial = std::sqrt(v.x * v.x + v.z * v.z) / kPlateRadius;
        colors.push_back(radial > 0.8f && radial < 0.93f ? rim : well);
    }
    mesh->setColors(std::move(colors));
    return mesh;
}

}  // namespace

// The radii and heights here repeat points of plateProfile, so a change there has to be made here
// too. Three rings of 16 give 48 points.
const std::vector<Vec3>& plateHull() {
    static const std::vector<Vec3> points = [] {
        // The foot's ring, the rim's outer edge and the rim's top: the profile's outermost points.
        const Vec2 rings[] = {{kPlateRadius * 0.55f, 0}, {kPlateRadius, 0.082f}, {kPlateRadius * 0.97f, 0.092f}};
        constexpr int kSegments = 16;
        std::vector<Vec3> out;
        for (const Vec2& ring : rings)
            for (int i = 0; i < kSegments; ++i) {
                // The last i is 15, at 337.5 degrees, so the point at 0 isn't added twice.
                const float a = 2.0f * kPi * static_cast<float>(i) / kSegments;
                out.push_back({ring.x * std::cos(a), ring.y, ring.x * std::sin(a)});
            }
        return out;
    }();
    return points;
}

const std::vector<PlateLook>& plates() {
    static const std::vector<PlateLook> looks = [] {
        struct Design {
            Color rim, well;
        };
        const Design designs[] = {
            {Color::hex(0xF4F1EA), Color::hex(0xFBF9F4)},
            {palette::ocean, Color::hex(0xF7F7F2)},
            {Color::hex(0x7FBF9A), palette::lighten(palette::mint, 0.55f)},
        };
        std::vector<PlateLook> out;
        uint32_t seed = 11;
        for (const Design& d : designs) {
            PlateLook look;
            look.mesh = plateMesh(d.rim, d.well);
            look.material = Material::lit();
            look.material->specular = Color(0.7f, 0.7f, 0.7f, 1);
            look.material->shininess = 60;
            CutOptions cut;
            cut.capColor = Color::hex(0xE9E2D6);  // the unglazed inside of the ceramic
            // Needs the mesh and material set above. The seeds run 11, 12, 13, so each design has
            // its own and keeps it from run to run.
            look.shards = VelkKit::Base::GamePlay::makeShards(*look.mesh, 9, seed++, look.material, cut);
            out.push_back(std::move(look));
        }
        return out;
    }();
    return looks;
}

MaterialPtr wallTiles() {
    static const MaterialPtr m = [] {
        const int n = 128;
        Image img(n, n);
        ValueNoise noise(3);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Grout lies on two sides only, because the repeated picture brings the next
                // tile's grout to the other two; it also covers the jump in the noise where copies
                // meet. The bevel below then shows on pixels 4 to 8.
                const bool grout = x < 4 || y < 4;
                const float mottle = noise.at(x * 0.08f, y * 0.08f) * 0.05f;
                Color tile = palette::lighten(palette::sky, 0.45f + mottle);
                // A soft bevel on each tile's top-left edge.
                if (x < 9 || y < 9) tile = palette::lighten(tile, 0.25f);
                img.setColor(x, y, grout ? Color::hex(0xE8E2D8) : tile);
            }
        auto mat = Material::lit();
        mat->texture = kit::textureFromImage(std::move(img), "PlateWallTiles", WrapMode::Repeat);
        mat->specular = Color(0.25f, 0.25f, 0.25f, 1);
        return mat;
    }();
    return m;
}

MaterialPtr floorBoards() {
    static const MaterialPtr m = [] {
        const int n = 128;
        Image img(n, n);
        ValueNoise noise(5);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const int board = x / 32;
                // The offset of 7 per board breaks the grain at each joint: the first coordinate
                // goes from 1.55 at x = 31 to 8.6 at x = 32.
                const float grain = noise.at(x * 0.05f + board * 7.0f, y * 0.6f) * 0.25f;
                // Before the grain is added, boards 0 and 2 sit at 0.25 of the blend, 1 and 3 at
                // 0.33; with four boards in the picture the alternation carries on across its
                // repeats.
                Color c = Color::lerp(palette::woodLight, palette::woodDark, 0.25f + grain + 0.08f * (board % 2));
                if (x % 32 < 2) c = palette::darken(palette::woodDark, 0.2f);
                img.setColor(x, y, c);
            }
        auto mat = Material::lit();
        mat->texture = kit::textureFromImage(std::move(img), "PlateFloorBoards", WrapMode::Repeat);
        mat->specular = Color(0.1f, 0.1f, 0.1f, 1);
        return mat;
    }();
    return m;
}

MaterialPtr skirting() {
    static const MaterialPtr m = Material::lit(Color::hex(0xFFFCF7));
    return m;
}

const std::vector<ClipPtr>& crashSounds() {
    static const std::vector<ClipPtr> clips = [] {
        std::vector<ClipPtr> out;
        // Arguments 3 to 6 give four separate clips to choose from.
        for (uint32_t v = 0; v < 4; ++v) out.push_back(synth::glassBreak(v + 3));
        return out;
    }();
    return clips;
}

ClipPtr throwSound() {
    static const ClipPtr clip = synth::swoosh(0.3);
    return clip;
}

}  // namespace Game_26::art
