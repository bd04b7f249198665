/*
 * Makes the look of every breakable kind in code. Each maker builds a whole mesh and a material,
 * then passes the mesh to chunksOf(), which cuts it into pieces turned to face outward. The
 * results are gathered once in breakables(), and the scene turns each entry into a prefab. The
 * shelf and wall materials are likewise built on first use and then shared.
 */
#include "toys/breakable-objects/art.h"

#include <algorithm>
#include <cmath>

#include "engine/art/noise.h"
#include "engine/art/palette.h"
#include "engine/audio/synth.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_cutting.h"
#include "engine/render/primitives.h"
#include "kit/kit.h"
#include "toys/breakable-objects/sounds.h"

namespace Game_21::art {

using namespace engine;

namespace {

// Spins an outline about the vertical axis and colours each vertex by its height. In a Vec2, x is
// the radius and y the height. The outline must hold at least one point, since its last one is
// read unconditionally.
MeshPtr turned(const std::vector<Vec2>& outline, const std::function<Color(float)>& band, int segments = 28) {
    // Each stretch of the outline in a few steps, so colour bands have rows to fall on.
    std::vector<Vec2> profile;
    // k stops at 3 because the next stretch begins with the end point; only the final point has to
    // be added afterwards. Ten outline points give 9 * 4 + 1 = 37 rows. On the vase, the stretch
    // from 0.38 to 0.62 gets rows at 0.38, 0.44, 0.5 and 0.56, and the last three fall in the wide
    // blue band.
    for (size_t i = 0; i + 1 < outline.size(); ++i)
        for (int k = 0; k < 4; ++k) profile.push_back(Vec2::lerp(outline[i], outline[i + 1], static_cast<float>(k) / 4.0f));
    profile.push_back(outline.back());
    meshes::RevolveOptions o;
    o.segments = segments;
    MeshPtr mesh = meshes::revolve(profile, o);
    std::vector<Color> colors;
    for (const Vec3& v : mesh->vertices()) colors.push_back(band(v.y));
    mesh->setColors(std::move(colors));
    return mesh;
}

// Breaks a mesh into chunks ready for the scene. The seed is fixed per kind, so an object is cut
// along the same lines each time, and the cut faces take the inside colour.
std::vector<ChunkLook> chunksOf(const Mesh& mesh, int pieces, uint32_t seed, Color inside) {
    Random random(seed);
    CutOptions cut;
    cut.capColor = inside;
    const Vec3 middle = meshCentroid(mesh);
    std::vector<ChunkLook> out;
    for (const MeshChunk& c : breakMesh(mesh, pieces, random, cut)) {
        // The small lift makes pieces fly somewhat upward as well as apart. A chunk centred
        // exactly 0.15 below the middle would be left with a zero vector, which can't be
        // normalized, so it goes straight up.
        Vec3 outward = (c.center - middle) + Vec3{0, 0.15f, 0};
        outward = outward.length() < 1e-4f ? Vec3{0, 1, 0} : outward.normalized();
        ChunkLook look;
        look.center = c.center;
        // Looking along -outward puts the chunk's own -z on the outward side, the direction in
        // which destruction pushes it.
        look.rotation = Quat::lookRotation(-outward);
        // Points and normals are turned back by the inverse, so that once the scene applies
        // look.rotation the piece lies just as it did in the whole object. The hull needs the same
        // turn, or the collider would not match the mesh.
        const Quat back = look.rotation.inverse();
        auto m = std::make_shared<Mesh>();
        std::vector<Vec3> v = c.mesh->vertices();
        for (Vec3& p : v) p = back * p;
        std::vector<Vec3> n = c.mesh->normals();
        for (Vec3& p : n) p = back * p;
        m->setVertices(std::move(v));
        m->setNormals(std::move(n));
        m->setUVs(c.mesh->uvs());
        m->setColors(c.mesh->colors());
        m->setTriangles(c.mesh->triangles());
        m->recalculateBounds();
        look.mesh = m;
        // Thins the hull to keep the collider cheap: 100 points give a stride of 4 and keep 25,
        // while fewer than 48 are all kept. The lower bound of 1 matters, since a stride of 0
        // would never end the loop.
        const size_t stride = std::max<size_t>(1, c.hull.size() / 24);
        for (size_t k = 0; k < c.hull.size(); k += stride) look.hull.push_back(back * c.hull[k]);
        look.mass = 0.1f;  // all alike, so one push sends every chunk flying as fast
        out.push_back(std::move(look));
    }
    return out;
}

// A higher shininess gives a tighter highlight: the glass bottle uses 110, the dull clay pot 12.
MaterialPtr glazed(Color specular, float shininess) {
    auto m = Material::lit();
    m->specular = specular;
    m->shininess = shininess;
    return m;
}

BreakableLook vase() {
    BreakableLook b;
    b.name = "Vase";
    // The first and last points lie on the axis, at radius 0, which closes the foot and the top.
    const std::vector<Vec2> profile = {{0, 0},        {0.22f, 0},    {0.3f, 0.12f}, {0.38f, 0.38f}, {0.36f, 0.62f},
                                       {0.22f, 0.88f}, {0.15f, 1.0f}, {0.19f, 1.12f}, {0.2f, 1.16f},  {0, 1.12f}};
    const Color blue = Color::hex(0x2F5FA8), white = Color::hex(0xF5F3EE);
    b.mesh = turned(profile, [&](float y) {
        // A wide blue band round the belly between two thin ones, a blue lip and foot.
        if (y > 0.4f && y < 0.58f) return blue;
        if ((y > 0.3f && y < 0.34f) || (y > 0.64f && y < 0.68f)) return blue;
        return y > 1.05f || y < 0.06f ? blue : white;
    });
    // Must follow the outline: twice the widest radius, 2 * 0.38 = 0.76, and the highest point,
    // 1.16. The intact collider is made from this box.
    b.size = {0.76f, 1.16f, 0.76f};
    b.material = glazed(Color(0.8f, 0.8f, 0.8f, 1), 70);
    b.chunks = chunksOf(*b.mesh, 12, 31, Color::hex(0xE9DDCB));
    b.dust = Color::hex(0xEDE6DA);
    b.crash = sounds::ceramicCrash();
    return b;
}

BreakableLook bottle() {
    BreakableLook b;
    b.name = "Bottle";
    const std::vector<Vec2> profile = {{0, 0},         {0.24f, 0},    {0.26f, 0.04f}, {0.26f, 0.7f},
                                       {0.2f, 0.86f},  {0.1f, 0.98f}, {0.09f, 1.24f}, {0.11f, 1.27f},
                                       {0.11f, 1.32f}, {0, 1.32f}};
    const Color glass = Color::hex(0x2E8A5E);
    b.mesh = turned(profile, [&](float y) { return y > 1.24f ? Color::hex(0xC7A24A) : glass; });
    b.size = {0.52f, 1.32f, 0.52f};
    b.material = glazed(Color::white(), 110);
    b.material->rim = 1.6f;
    b.chunks = chunksOf(*b.mesh, 11, 37, Color::hex(0x7FCFA6));
    b.dust = Color(0.75f, 0.95f, 0.85f, 1);
    b.crash = sounds::glass();
    return b;
}

BreakableLook pot() {
    BreakableLook b;
    b.name = "Pot";
    const std::vector<Vec2> profile = {{0, 0},         {0.26f, 0},    {0.4f, 0.22f}, {0.44f, 0.46f}, {0.38f, 0.66f},
                                       {0.3f, 0.72f},  {0.34f, 0.78f}, {0.34f, 0.84f}, {0, 0.82f}};
    b.mesh = turned(profile, [](float y) {
        // Below the rim the height itself is the blend factor, so the clay lightens upward and
        // gets at most 0.72 of the way to the second colour.
        return y > 0.72f ? Color::hex(0xB8613A) : Color::lerp(Color::hex(0xC7714A), Color::hex(0xD98B5F), y);
    });
    b.size = {0.88f, 0.84f, 0.88f};
    b.material = glazed(Color(0.15f, 0.15f, 0.15f, 1), 12);
    b.chunks = chunksOf(*b.mesh, 10, 41, Color::hex(0xA5532F));
    b.dust = Color::hex(0xD9A07A);
    b.crash = sounds::ceramicCrash();
    return b;
}

BreakableLook crate() {
    BreakableLook b;
    b.name = "Crate";
    b.mesh = meshes::cube({0.8f, 0.8f, 0.8f});
    {
        // Raises the cube by half its height so that it stands on y = 0 like the turned shapes.
        // This has to come before the cut, because the chunks take their positions from this mesh.
        std::vector<Vec3> v = b.mesh->vertices();
        for (Vec3& p : v) p.y += 0.4f;
        b.mesh->setVertices(std::move(v));
        b.mesh->recalculateBounds();
    }
    b.size = {0.8f, 0.8f, 0.8f};
    // Planks with dark gaps, and lighter fresh wood where it splits.
    const int n = 128;
    Image img(n, n);
    ValueNoise noise(12);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Four planks of 32 rows, each starting with 2 dark rows, and a dark edge 6 pixels
            // wide on the left and right.
            const bool gap = y % 32 < 2 || x < 6 || x > n - 7;
            // The noise changes slowly along x and quickly along y, which stretches it into grain
            // running along the planks.
            const float grain = noise.fbm(x * 0.06f, y * 0.5f, 3);
            Color c = Color::lerp(Color::hex(0xC99A62), Color::hex(0xA8763F), grain);
            img.setColor(x, y, gap ? Color::hex(0x6E4A28) : c);
        }
    b.material = Material::lit();
    b.material->texture = kit::textureFromImage(std::move(img), "BreakCrateWood");
    b.material->specular = Color(0.08f, 0.08f, 0.08f, 1);
    b.chunks = chunksOf(*b.mesh, 10, 43, Color::hex(0xE8C99A));
    b.dust = Color::hex(0xC8A47A);
    b.crash = sounds::woodCrack();
    return b;
}

}  // namespace

// The scene picks entries by index. The list is built on the first call and the reference stays
// valid from then on.
const std::vector<BreakableLook>& breakables() {
    static const std::vector<BreakableLook> looks = {vase(), bottle(), pot(), crate()};
    return looks;
}

// One material shared by all callers, so clone it before changing colour or texture scale. The
// texture repeats because the scene tiles it.
MaterialPtr shelfWood() {
    static const MaterialPtr m = [] {
        const int w = 256, h = 32;
        Image img(w, h);
        ValueNoise noise(3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float grain = noise.fbm(x * 0.02f, y * 0.3f, 3);
                img.setColor(x, y, Color::lerp(Color::hex(0x8A5A36), Color::hex(0x6E4428), grain * 0.8f));
            }
        auto mat = Material::lit();
        mat->texture = kit::textureFromImage(std::move(img), "BreakShelfWood", WrapMode::Repeat);
        mat->specular = Color(0.15f, 0.15f, 0.15f, 1);
        return mat;
    }();
    return m;
}

// Black specular leaves the wall without a highlight.
MaterialPtr wallPaint() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit(Color::hex(0xDCD3E6));
        mat->specular = Color::black();
        return mat;
    }();
    return m;
}

}  // namespace Game_21::art
