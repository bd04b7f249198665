/*
 * Turns four recipes, each a set of small functions for a fruit's outline, skin and flesh, into
 * finished meshes and materials, and builds the materials and shapes of the knife, board and
 * counter beside them. For each recipe buildFruit revolves the outline into one closed body,
 * colours its vertices, then cuts it across into slabs and maps a painted flesh disc onto the cut
 * faces. The public functions keep their results in function statics, built on the first call and
 * handed out as shared objects from then on. A caller that wants to change a material therefore
 * has to clone it first, as handleWood does with boardWood.
 */
#include "toys/fruit-slicing/art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/art/noise.h"
#include "engine/art/palette.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_cutting.h"
#include "engine/render/primitives.h"
#include "kit/kit.h"

namespace Game_41::art {

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;

// One kind of fruit: its length, its radius along it, its skin and the flesh of a cut face.
struct Recipe {
    // Also serves as a key: fruits() looks for "Apple" here to add the stalk, so renaming that
    // recipe loses it.
    const char* name;
    float length;
    std::function<float(float)> radius;             // of t in [0, 1] along the fruit
    std::function<Color(float, float, float)> skin;  // of t, the angle round, a noise value
    std::function<Color(float, float)> flesh;        // of the radius (0..1) and angle on a cut face
    float bend = 0;                                  // how far the ends curl up (a banana)
    float shininess = 20;
};

// Radius profile that is 0 at both ends and 1 in the middle. A power of 0.5 gives a true ellipse,
// and a smaller one gives blunter ends: t = 0.25 makes s = 0.75, so 0.87 at power 0.5. The clamp
// matters because pow of a negative base with a fractional power is NaN.
float ellipse(float t, float power) {
    const float s = 1.0f - (2.0f * t - 1.0f) * (2.0f * t - 1.0f);
    return std::pow(std::max(s, 0.0f), power);
}

// Skin is never pure white: white marks the cut faces' vertices (see below).
Color notWhite(Color c) { return c.r > 0.99f && c.g > 0.99f && c.b > 0.99f ? Color(0.98f, 0.98f, 0.98f, 1) : c; }

// The order here becomes the index of each fruit in fruits(), and so the order of the scene's
// prefabs. The last two values of each entry are bend and shininess.
std::vector<Recipe> recipes() {
    std::vector<Recipe> out;
    out.push_back({"Kiwi", 2.4f, [](float t) { return 0.88f * ellipse(t, 0.42f); },
                   [](float t, float, float n) {
                       Color c = Color::lerp(Color::hex(0x8A6A3E), Color::hex(0x6E522E), n);
                       // Skin is sampled at the vertices of the 40-step outline, so these limits
                       // catch the first two rings (t = 0 and 0.025) and the last two (0.975 and
                       // 1).
                       return t < 0.03f || t > 0.97f ? Color::hex(0x5A4024) : c;
                   },
                   [](float r, float a) {
                       if (r < 0.22f) return Color::hex(0xF4F0D2);  // the pale core
                       const float wave = 0.5f + 0.5f * std::sin(a * 28.0f);
                       // A ring of little black seeds round the core.
                       const float seedRing = std::abs(r - 0.36f);
                       // Splits the circle into 38 cells and takes the position inside one. The
                       // angle runs from -pi to pi, giving -19 to 19, and the added 100 keeps
                       // fmod's argument positive. A whole number of cells makes the pattern meet
                       // itself at the seam. Each seed fills the middle 44% of its cell.
                       const float seedAt = std::fmod(a * 38.0f / (2 * kPi) + 100.0f, 1.0f);
                       if (seedRing < 0.05f && std::abs(seedAt - 0.5f) < 0.22f) return Color::hex(0x201A14);
                       Color g = Color::lerp(Color::hex(0x7DB83A), Color::hex(0xA6D45A), wave * (1 - r) * 0.8f);
                       // Fades the pale core into the green between 0.22 and 0.3, so r = 0.26 is
                       // an even mix. The seed ring starts at 0.31, outside the fade.
                       if (r < 0.3f) g = Color::lerp(Color::hex(0xDDE8A0), g, (r - 0.22f) / 0.08f);
                       if (r > 0.93f) g = Color::hex(0x6B9A33);
                       return g;
                   },
                   0, 12});
    out.push_back({"Orange", 2.2f, [](float t) { return 1.08f * ellipse(t, 0.5f); },
                   [](float t, float, float n) {
                       Color c = Color::lerp(Color::hex(0xF59A1C), Color::hex(0xEE8A12), n);
                       return t > 0.985f ? Color::hex(0x7A8A3A) : c;
                   },
                   [](float r, float a) {
                       // The bands are tested from the outside in and the first match returns, so
                       // the pith test can leave out its upper limit of 0.9.
                       if (r > 0.9f) return Color::hex(0xF39A22);           // the peel
                       if (r > 0.82f) return Color::hex(0xFBEBCB);          // the white pith
                       if (r < 0.08f) return Color::hex(0xFBEBCB);
                       // Ten segments with pale skins between them, juicy towards the outside.
                       const float seg = std::fmod(a * 10.0f / (2 * kPi) + 100.0f, 1.0f);
                       // The distance to the nearest segment border is an angle fraction, and
                       // multiplying by r turns it into a width, which keeps the pale skins
                       // equally thick all the way out: the limit is 0.1 of a segment at r = 0.25
                       // and 0.05 at r = 0.5.
                       if (std::min(seg, 1 - seg) * r < 0.025f) return Color::hex(0xFCE2B4);
                       const float grain = 0.5f + 0.5f * std::sin(a * 90.0f + r * 40.0f);
                       return Color::lerp(Color::hex(0xF7A030), Color::hex(0xFBB84E), grain * 0.6f);
                   },
                   0, 40});
    out.push_back({"Banana", 4.0f,
                   [](float t) {
                       const float e = std::min(t, 1.0f - t);
                       // Narrows the outer 5% at each end to 0.4 + 0.6 * 0.2 = 0.52 of the curve's
                       // radius, which makes a distinct stub instead of a smooth point. Elsewhere
                       // the factor is 1.
                       const float tip = t < 0.05f || t > 0.95f ? 0.2f : 1.0f;
                       return 0.46f * std::pow(std::min(e / 0.18f, 1.0f), 0.55f) * (0.4f + 0.6f * tip);
                   },
                   [](float t, float a, float n) {
                       if (t < 0.06f || t > 0.95f) return Color::hex(0x4A3A20);  // the stalk and the tip
                       Color c = Color::lerp(Color::hex(0xF6D63A), Color::hex(0xE8C22A), n);
                       // Faint ridges along the peel and a few freckles.
                       c = Color::lerp(c, Color::hex(0xD8B020), 0.3f * std::pow(std::abs(std::cos(a * 2.5f)), 8.0f));
                       if (n > 0.86f) c = Color::hex(0x8A6A2A);
                       if (t < 0.12f || t > 0.9f) c = Color::lerp(c, Color::hex(0x9AAA40), 0.4f);
                       return c;
                   },
                   [](float r, float a) {
                       if (r > 0.9f) return Color::hex(0xF2D240);
                       // Three faint lobes meeting in the middle.
                       const float lobes = std::abs(std::cos(a * 1.5f));
                       // The cosine crosses zero at 60, 180 and 300 degrees, so the darker colour
                       // appears as three short marks near the centre.
                       if (r < 0.16f && lobes < 0.35f) return Color::hex(0xD9CC98);
                       return Color::lerp(Color::hex(0xF8F0CE), Color::hex(0xF1E4B4), r * 0.7f);
                   },
                   0.55f, 16});
    out.push_back({"Apple", 2.0f,
                   [](float t) {
                       // Rounder than an ellipse, with a dimple at the stalk and at the eye.
                       const float body = std::pow(std::max(0.0f, std::sin(t * kPi)), 0.55f);
                       return 0.98f * body * (0.82f + 0.18f * std::sin(t * kPi * 0.9f + 0.2f));
                   },
                   [](float t, float a, float n) {
                       Color c = Color::lerp(Color::hex(0xC8262E), Color::hex(0xE0443A), n);
                       // Pale streaks running from end to end.
                       c = Color::lerp(c, Color::hex(0xE9B040), 0.25f * std::pow(std::abs(std::sin(a * 7.0f + n)), 10.0f));
                       if (t > 0.96f) c = Color::hex(0x6A4A2A);
                       return c;
                   },
                   [](float r, float a) {
                       if (r > 0.94f) return Color::hex(0xC8262E);
                       // The core's five-pointed star and its brown pips.
                       const float star = 0.2f + 0.07f * std::cos(a * 5.0f);
                       if (r < star) {
                           // The extra quarter turn of a cell centres each pip 18 degrees past a
                           // point of the star, where the edge is at 0.2 and leaves room for a pip
                           // reaching out to 0.17.
                           const float pip = std::fmod(a * 5.0f / (2 * kPi) + 100.25f, 1.0f);
                           if (r > 0.08f && r < 0.17f && std::abs(pip - 0.5f) < 0.12f) return Color::hex(0x5A3418);
                           return Color::hex(0xEDE4B8);
                       }
                       return Color::lerp(Color::hex(0xFAF4DA), Color::hex(0xF3E8C0), r);
                   },
                   0, 60});
    return out;
}

// The cut faces' texture on the left half, plain white on the right (the skin's corner,
// which its vertex colours tint).
TexturePtr fleshTexture(const Recipe& r) {
    // The image is twice as wide as high, and only the left square is painted. The right one keeps
    // the white it was created with.
    const int n = 128;
    Image img(2 * n, n, Color::white());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            // Distances past the disc's rim are held at 1, so the corners of the square take the
            // outermost colour and filtering at the rim picks up no foreign colour.
            const float radius = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
            img.setColor(x, y, r.flesh(radius, std::atan2(dy, dx)));
        }
    return kit::textureFromImage(std::move(img), std::string("Flesh ") + r.name);
}

// Builds the straight fruit along +y first and does everything that depends on position along it,
// that is colouring, cutting and texture coordinates, before bending and recentring the pieces.
// The seed varies only the noise in the skin.
FruitLook buildFruit(const Recipe& r, uint32_t seed) {
    constexpr int kSteps = 40;
    float widest = 0;
    std::vector<Vec2> profile;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // Both ends are put exactly on the axis whatever the recipe returns, so the revolved
        // surface closes there.
        const float radius = i == 0 || i == kSteps ? 0.0f : r.radius(t);
        widest = std::max(widest, radius);
        profile.push_back({radius, t * r.length});
    }
    meshes::RevolveOptions o;
    o.segments = 28;
    MeshPtr whole = meshes::revolve(profile, o);
    ValueNoise noise(seed);
    std::vector<Color> colors;
    // Every skin vertex points at one spot in the middle of the white half, well away from the
    // flesh, so that only its vertex colour shows.
    std::vector<Vec2> uvs(whole->vertices().size(), Vec2{0.75f, 0.5f});
    for (const Vec3& v : whole->vertices()) {
        const float t = v.y / r.length, a = std::atan2(v.z, v.x);
        colors.push_back(notWhite(r.skin(t, a, noise.fbm(t * 9.0f, (a + kPi) * 2.0f, 3))));
    }
    whole->setColors(std::move(colors));
    whole->setUVs(std::move(uvs));

    FruitLook look;
    look.name = r.name;
    look.material = Material::lit();
    look.material->texture = fleshTexture(r);
    look.material->specular = Color(0.35f, 0.35f, 0.35f, 1);
    look.material->shininess = r.shininess;

    CutOptions cut;
    // This white is the mark by which the loop below recognises cut faces. It has to stay equal to
    // the colour tested there and different from anything notWhite lets through.
    cut.capColor = Color::white();
    MeshPtr rest = whole;
    // Rounds up so that a shorter remainder still gets a slice: the orange's 2.2 / 0.4 = 5.5 gives
    // 6. The 0.01 absorbs float error in exact lengths, so the kiwi's 2.4 / 0.4 stays 6 and cannot
    // become 7.
    const int count = static_cast<int>(std::ceil(r.length / kSliceThickness - 0.01f));
    // Each pass takes the slab below the next plane and leaves the remainder in rest, and the last
    // pass takes what remains without a cut. A pass that finds nothing below its plane adds no
    // slice and leaves rest as it was.
    for (int i = 0; i < count; ++i) {
        MeshPtr piece = rest;
        if (i + 1 < count) {
            MeshCut c = cutMesh(*rest, {0, kSliceThickness * static_cast<float>(i + 1), 0}, {0, 1, 0}, cut);
            if (!c.below) continue;
            piece = c.below;
            rest = c.above ? c.above : c.below;
        }
        // Computed from the index and not from the piece's extent, so slice origins stay exactly
        // one thickness apart even when the last slab is thinner.
        const float middle = kSliceThickness * (static_cast<float>(i) + 0.5f);
        // Works on copies, so moving these vertices leaves the mesh that is still to be cut
        // untouched.
        std::vector<Vec3> verts = piece->vertices();
        std::vector<Vec2> pieceUvs = piece->uvs();
        const std::vector<Color>& pieceColors = piece->colors();
        for (size_t k = 0; k < verts.size(); ++k) {
            Vec3& v = verts[k];
            if (k < pieceColors.size() && pieceColors[k] == Color::white() && k < pieceUvs.size()) {
                // A cut face: the flesh disc, scaled to this slice's own width.
                const float radius = std::max(r.radius(std::clamp(v.y / r.length, 0.0f, 1.0f)), 0.05f);
                // Maps the face to u from 0.005 to 0.495, just inside the left half: v.x = 0 gives
                // 0.25 and v.x = radius gives 0.495.
                pieceUvs[k] = {0.25f + 0.245f * std::clamp(v.x / radius, -1.0f, 1.0f),
                               0.5f + 0.49f * std::clamp(v.z / radius, -1.0f, 1.0f)};
            }
            // Runs from -1 at one end through 0 in the middle to 1 at the other. Squared, it lifts
            // both ends alike: a quarter of the way along the banana it is -0.5, a shift of 0.55 *
            // 0.25 = 0.14.
            const float off = (v.y / r.length - 0.5f) * 2.0f;
            v.z -= r.bend * off * off;  // ends curling up, off the board
            // Comes last because both the flesh mapping and the bend need the position along the
            // whole fruit. The scene adds the same middle back when it places the slice.
            v.y -= middle;
        }
        auto mesh = std::make_shared<Mesh>();
        mesh->setVertices(verts);
        mesh->setNormals(piece->normals());
        mesh->setUVs(std::move(pieceUvs));
        mesh->setColors(pieceColors);
        mesh->setTriangles(piece->triangles());
        mesh->recalculateBounds();
        SliceLook slice;
        slice.mesh = mesh;
        slice.middle = middle;
        // Thins the vertices evenly to between 40 and 79 points: 1000 give a stride of 25 and 40
        // points. The max keeps the stride from being 0, an endless loop, when there are fewer
        // than 40.
        const size_t stride = std::max<size_t>(1, verts.size() / 40);
        for (size_t k = 0; k < verts.size(); k += stride) slice.hull.push_back(verts[k]);
        look.slices.push_back(std::move(slice));
    }
    look.widest = widest;
    look.length = r.length;
    return look;
}

}  // namespace

// The list is filled once and never changed afterwards, so references to its elements stay valid
// and an index always means the same fruit.
const std::vector<FruitLook>& fruits() {
    static const std::vector<FruitLook> looks = [] {
        std::vector<FruitLook> out;
        uint32_t seed = 7;
        for (const Recipe& r : recipes()) {
            out.push_back(buildFruit(r, seed++));
            if (std::string(r.name) == "Apple") out.back().stalk = 0.34f;
        }
        return out;
    }();
    return looks;
}

// One unit long, so the scene can set the real length through the y scale.
MeshPtr stalkMesh() {
    static const MeshPtr mesh = meshes::cylinder(0.035f, 1.0f, 8);
    return mesh;
}

MaterialPtr stalkWood() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit(Color::hex(0x6A4A2A));
        mat->specular = Color(0.1f, 0.1f, 0.1f, 1);
        return mat;
    }();
    return m;
}

MaterialPtr boardWood() {
    static const MaterialPtr m = [] {
        const int w = 64, h = 256;
        Image img(w, h);
        ValueNoise noise(21);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The noise moves ten times faster along y than along x, which stretches its
                // patches into grain along x. The same value then bends the rings below.
                const float grain = noise.fbm(x * 0.04f, y * 0.4f, 3);
                const float rings = 0.5f + 0.5f * std::sin(x * 0.35f + grain * 9.0f);
                img.setColor(x, y, Color::lerp(Color::hex(0xE2B47C), Color::hex(0xC58F58), rings * 0.55f + grain * 0.2f));
            }
        auto mat = Material::lit();
        mat->texture = kit::textureFromImage(std::move(img), "FruitBoardWood", WrapMode::Repeat);
        mat->specular = Color(0.12f, 0.12f, 0.12f, 1);
        return mat;
    }();
    return m;
}

MaterialPtr counterTop() {
    static const MaterialPtr m = [] {
        const int n = 128;
        Image img(n, n);
        ValueNoise noise(4);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float vein = noise.fbm(x * 0.03f, y * 0.05f, 4);
                // The value nears zero along diagonal lines, which the noise bends. Darkening only
                // below 0.04 leaves thin veins.
                const float line = std::abs(std::sin((x + y) * 0.05f + vein * 8.0f));
                Color c = Color::lerp(Color::hex(0xF3F0EC), Color::hex(0xDCD6D2), vein * 0.5f);
                if (line < 0.04f) c = palette::darken(c, 0.08f);
                img.setColor(x, y, c);
            }
        auto mat = Material::lit();
        mat->texture = kit::textureFromImage(std::move(img), "FruitCounterMarble", WrapMode::Repeat);
        mat->specular = Color(0.4f, 0.4f, 0.4f, 1);
        mat->shininess = 50;
        return mat;
    }();
    return m;
}

// With the cutting edge on y = 0, the height of the knife object is the height of the cut.
MeshPtr bladeMesh() {
    static const MeshPtr mesh = [] {
        // A chef's knife seen from the side: the edge along y = 0 sweeping up to the tip,
        // the spine straight from the heel and then falling to the tip.
        std::vector<Vec2> outline = {{-1.35f, 0.0f}, {1.2f, 0.0f},  {1.75f, 0.08f}, {2.15f, 0.25f},
                                     {2.4f, 0.45f},  {1.6f, 0.85f}, {0.6f, 1.25f},  {-1.35f, 1.35f}};
        meshes::ExtrudeOptions o;
        o.bevel = 0.012f;
        return meshes::extrude(outline, 0.05f, o);
    }();
    return mesh;
}

MeshPtr handleMesh() {
    static const MeshPtr mesh = meshes::roundedBox({1.6f, 0.42f, 0.3f}, 0.12f, 4);
    return mesh;
}

MaterialPtr steel() {
    static const MaterialPtr m = [] {
        // Brushed steel: fine streaks along the blade, the ground edge a brighter band.
        const int w = 128, h = 64;
        Image img(w, h);
        ValueNoise noise(9);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float v = static_cast<float>(y) / h;
                const float streak = noise.fbm(x * 0.02f, y * 0.9f, 2);
                Color c = Color::lerp(Color::hex(0xB9C0CC), Color::hex(0xE8ECF2), streak * 0.6f + v * 0.3f);
                // Full highlight at v = 0 fading to the plain steel at 0.12, so rows 0 to 7 of the
                // 64 are brightened.
                if (v < 0.12f) c = Color::lerp(Color::hex(0xF4F6FA), c, v / 0.12f);
                img.setColor(x, y, c);
            }
        auto mat = Material::lit();
        mat->texture = kit::textureFromImage(std::move(img), "FruitKnifeSteel");
        mat->specular = Color(0.95f, 0.95f, 0.95f, 1);
        mat->shininess = 90;
        return mat;
    }();
    return m;
}

MaterialPtr handleWood() {
    static const MaterialPtr m = [] {
        // A clone, since setting the colour on the shared board material would darken the board
        // too.
        auto mat = boardWood()->clone();
        mat->color = Color::hex(0x7A4A2A);
        mat->specular = Color(0.3f, 0.3f, 0.3f, 1);
        return mat;
    }();
    return m;
}

MaterialPtr rivet() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit(Color::hex(0xE6E9EE));
        mat->specular = Color::white();
        mat->shininess = 80;
        return mat;
    }();
    return m;
}

}  // namespace Game_41::art
