/*
 * Makes the slime's mesh, materials, shadow texture and sound in code. The blob starts as an even
 * sphere of unit directions, which is trimmed of its underside, reshaped into a dome and shaded by
 * height. Mesh and materials are new objects on each call, so a caller may deform or recolour its
 * own. The table grain, the shadow and the squish clip are built on first use and shared from then
 * on.
 */
#include "toys/slime/art.h"
#include "toys/slime/sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "engine/art/gradient.h"
#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "engine/audio/synth.h"

namespace Game_20::art {

namespace {

using engine::Color;
using engine::Vec3;

// A unit sphere as shared corner directions and index triples into them; the blob's shape is
// applied later, by moving each direction.
struct Geodesic {
    std::vector<Vec3> directions;
    std::vector<uint32_t> triangles;
};

// Every icosahedron face cut into f x f small triangles, corners pushed out to the unit
// sphere; vertices on shared edges are merged so the surface is one piece.
Geodesic geodesic(int f) {
    // The golden ratio: with it, the twelve corners below are all the same distance apart along
    // the icosahedron's edges.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    const std::array<Vec3, 12> ico = {Vec3{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                      {0, -1, -t},    {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    const int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                              {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                              {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    Geodesic g;
    std::map<std::tuple<long, long, long>, uint32_t> index;
    auto vertex = [&](Vec3 p) {
        Vec3 d = p.normalized();
        // Neighbouring faces compute the same edge point with slightly different rounding, so
        // points are matched to five decimals: 0.7071068 becomes 70711 from either side. Without
        // the merge the surface would split along face edges once vertices move.
        auto key = std::make_tuple(std::lround(d.x * 1e5), std::lround(d.y * 1e5), std::lround(d.z * 1e5));
        auto it = index.find(key);
        if (it != index.end()) return it->second;
        const uint32_t i = static_cast<uint32_t>(g.directions.size());
        g.directions.push_back(d);
        index.emplace(key, i);
        return i;
    };
    auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        // Front faces run clockwise seen from outside, which makes this cross product point out.
        const Vec3 n = Vec3::cross(g.directions[b] - g.directions[a], g.directions[c] - g.directions[a]);
        // The sum of the corners points away from the centre, so a negative dot product means the
        // triangle faces inward and two corners are swapped.
        if (Vec3::dot(n, g.directions[a] + g.directions[b] + g.directions[c]) < 0) std::swap(b, c);
        g.triangles.insert(g.triangles.end(), {a, b, c});
    };
    for (const auto& face : faces) {
        const Vec3 a = ico[static_cast<size_t>(face[0])], b = ico[static_cast<size_t>(face[1])],
                   c = ico[static_cast<size_t>(face[2])];
        // Row i holds f + 1 - i points, so at(x, y) is valid only while x + y <= f. For f = 2 the
        // rows hold 3, 2 and 1 points. f must be at least 1, as it is also the divisor below.
        std::vector<std::vector<uint32_t>> grid(static_cast<size_t>(f + 1));
        for (int i = 0; i <= f; ++i)
            for (int j = 0; i + j <= f; ++j)
                grid[static_cast<size_t>(i)].push_back(
                    vertex(a + (b - a) * (static_cast<float>(i) / f) + (c - a) * (static_cast<float>(j) / f)));
        for (int i = 0; i < f; ++i)
            for (int j = 0; i + j < f; ++j) {
                const auto at = [&](int x, int y) { return grid[static_cast<size_t>(x)][static_cast<size_t>(y)]; };
                triangle(at(i, j), at(i + 1, j), at(i, j + 1));
                // The upside-down triangle between two upright ones needs the point (i + 1, j +
                // 1), which the last diagonal does not have. With f = 2 this gives three upright
                // and one inverted, f * f in total.
                if (i + j < f - 1) triangle(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
            }
    }
    return g;
}

// Eases from 0 to 1 with zero slope at both ends, so shapes blended with it join without a crease;
// input outside that range is clamped.
float smooth01(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

engine::MeshPtr blobMesh(int frequency) {
    const Geodesic g = geodesic(frequency);
    const engine::ValueNoise lumps(5);
    // The underside lies flat on the table and is never seen: it is left out.
    const float hiddenBelow = -0.3f;
    std::vector<bool> used(g.directions.size(), false);
    for (size_t t = 0; t + 2 < g.triangles.size(); t += 3) {
        const uint32_t a = g.triangles[t], b = g.triangles[t + 1], c = g.triangles[t + 2];
        // A triangle goes only when its highest corner is below the cut, so those crossing it stay
        // whole and the rim dips a little under -0.3.
        if (std::max({g.directions[a].y, g.directions[b].y, g.directions[c].y}) < hiddenBelow) continue;
        used[a] = used[b] = used[c] = true;
    }
    // Old index to new, with -1 for dropped vertices. The second triangle pass must repeat the
    // same cut test, or a -1 would be cast to a huge index.
    std::vector<int> remap(g.directions.size(), -1);
    std::vector<Vec3> vertices;
    std::vector<Color> colors;
    const float foot = 0.06f;
    for (size_t i = 0; i < g.directions.size(); ++i) {
        const Vec3 d = g.directions[i];
        if (!used[i]) continue;
        // A slumped dome: a low round top, sides that bulge out near the table, a flat foot
        // that the low side blends into over a band, so the surface has no crease.
        const float lump = 1.0f + 0.035f * (lumps.at(d.x * 2.2f + 3.0f, d.z * 2.2f + d.y * 1.3f + 3.0f) - 0.5f);
        // Widest around the middle: at d.y = 0 the factor is 1.10, at the top it is 1.0.
        const float sag = 1.0f + 0.10f * (1.0f - std::fabs(d.y)) * (0.6f + 0.4f * smooth01((0.45f - d.y) / 0.3f));
        const float flat = smooth01(-d.y / 0.45f);
        // The top, d.y = 1, gets 0.34, and adding foot puts it at about 0.40. Going down, flat
        // rises from 0 at the middle to 0.74 at d.y = -0.3, which squeezes the low side towards
        // the table.
        const float height = d.y * (0.34f * (1.0f - flat) + foot * flat);
        Vec3 p{d.x * 0.5f * sag * lump, height * lump + foot, d.z * 0.5f * sag * lump};
        remap[i] = static_cast<int>(vertices.size());
        vertices.push_back(p);
        // Deeper colour near the table, as light travels further through the slime.
        const float shade = 0.72f + 0.28f * smooth01((p.y - foot) / 0.34f);
        colors.push_back(Color(shade, shade, shade, 1));
    }
    std::vector<uint32_t> triangles;
    for (size_t t = 0; t + 2 < g.triangles.size(); t += 3) {
        const uint32_t a = g.triangles[t], b = g.triangles[t + 1], c = g.triangles[t + 2];
        if (std::max({g.directions[a].y, g.directions[b].y, g.directions[c].y}) < hiddenBelow) continue;
        triangles.insert(triangles.end(), {static_cast<uint32_t>(remap[a]), static_cast<uint32_t>(remap[b]),
                                           static_cast<uint32_t>(remap[c])});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Slime";
    mesh->setVertices(std::move(vertices));
    mesh->setColors(std::move(colors));
    mesh->setTriangles(std::move(triangles));
    // Normals are worked out from the positions and triangles, so both must be set before this.
    mesh->recalculateNormals();
    return mesh;
}

engine::MaterialPtr slimeMaterial(Color tint) {
    // Goes three quarters of the way to a darker tint that loses most red and least blue: white
    // becomes about (0.63, 0.72, 0.89).
    const Color deep = Color::lerp(tint, Color(tint.r * 0.5f, tint.g * 0.62f, tint.b * 0.85f, 1), 0.75f);
    auto m = engine::Material::transparentLit(deep.withAlpha(0.84f));
    m->name = "Slime";
    m->specular = Color(1.0f, 0.98f, 1.0f, 1);
    m->shininess = 180;
    m->rim = 2.2f;
    m->emission = Color(tint.r * 0.2f, tint.g * 0.2f, tint.b * 0.2f, 1);
    return m;
}

engine::MaterialPtr tableMaterial() {
    // A faint grain, a level or two of brightness either way: it breaks the light's smooth
    // fall-off across the table into dither instead of one straight band edge (a "seam").
    static const engine::TexturePtr grain = [] {
        const int size = 128;
        engine::Image img(size, size);
        // A fixed non-zero start makes the grain the same on every run; this shift-and-xor
        // sequence would stay at zero if it began there.
        uint32_t h = 0x9E3779B9u;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                h ^= h << 13;
                h ^= h >> 17;
                h ^= h << 5;
                // v stays between 0.988 and 1, about three steps of an 8-bit channel.
                const float v = 1.0f - 0.012f * static_cast<float>(h % 1000u) / 1000.0f;
                img.set(x, y, engine::Rgba8::from(Color(v, v, v, 1)));
            }
        auto tex = std::make_shared<engine::Texture>(std::move(img), engine::FilterMode::Linear,
                                                     engine::WrapMode::Repeat);
        tex->name = "TableGrain";
        return tex;
    }();
    auto m = engine::Material::lit(Color::hex(0xF3E6D6));
    m->texture = grain;
    // Forty repeats across the table rely on the texture's Repeat wrap; clamping would smear its
    // edge pixels instead.
    m->textureScale = {40, 40};
    m->name = "Table";
    m->specular = Color(0.08f, 0.08f, 0.08f, 1);
    m->shininess = 12;
    m->rim = 0.0f;
    return m;
}

engine::TexturePtr contactShadow() {
    static const engine::TexturePtr t = [] {
        const int size = 128;
        engine::Image img(size, size);
        const float c = static_cast<float>(size) * 0.5f;
        // The colour is the same at each stop and only alpha falls, reaching zero where the circle
        // meets the image's edge, so the quad's border does not show.
        engine::Gradient fade({{0.0f, Color(0.14f, 0.26f, 0.20f, 0.55f)},
                               {0.55f, Color(0.14f, 0.26f, 0.20f, 0.30f)},
                               {1.0f, Color(0.14f, 0.26f, 0.20f, 0.0f)}});
        fillShape(img, engine::Shape::circle({c, c}, c), engine::Paint::radial({c, c}, c, fade));
        auto tex = std::make_shared<engine::Texture>(std::move(img));
        tex->name = "SlimeShadow";
        return tex;
    }();
    return t;
}

engine::ClipPtr squishSound() {
    // Callers share this one clip, so a change made to it would reach all of them.
    static const engine::ClipPtr clip = sounds::squishLoop();
    return clip;
}

}  // namespace Game_20::art
