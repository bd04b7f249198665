/*
 * Generates the basic meshes and puts them on new objects. Each builder lays down vertices with
 * their normals and texture coordinates, mostly row by row, and grid() joins neighbouring rows
 * into triangles, so the vertex loops and the counts given to grid() must agree. Round shapes
 * repeat their first column at the end, because the two copies need different texture coordinates.
 * primitiveMesh() keeps one default mesh per type, which createPrimitive() shares between objects.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_collector.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// The primitives' collector, with the grid their faces are made of.
struct Builder : detail::MeshCollector {
    // A (cols+1) x (rows+1) grid of vertices starting at `first`, row by row.
    void grid(uint32_t first, int cols, int rows) {
        // With cols 2 and first 0 a row holds 3 vertices, so the first cell has corners 0, 1, 3, 4
        // and gives triangles 0 3 4 and 0 4 1.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                uint32_t i0 = first + static_cast<uint32_t>(r * (cols + 1) + c);
                uint32_t i1 = i0 + 1, i2 = i0 + static_cast<uint32_t>(cols + 1), i3 = i2 + 1;
                triangle(i0, i2, i3);
                triangle(i0, i3, i1);
            }
    }
};

// The six faces of a box as (normal, u axis, v axis).
struct Face {
    Vec3 normal, u, v;
};
// In each entry the cross product of v and u, in that order, is the normal: y cross x is -z for
// the first. Keep this when changing an axis, since grid() orders its corners by u and v.
constexpr Face kFaces[6] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

float axisOf(Vec3 size, Vec3 axis) { return std::fabs(Vec3::dot(size, axis)); }

}  // namespace

namespace meshes {

// Faces share no vertices: a corner needs three different normals, so there are 24 vertices, not
// 8.
MeshPtr cube(Vec3 size) {
    Builder b;
    Vec3 h = size * 0.5f;
    for (const Face& f : kFaces) {
        Vec3 c = Vec3::scale(f.normal, h);
        Vec3 u = Vec3::scale(f.u, h), v = Vec3::scale(f.v, h);
        uint32_t first = static_cast<uint32_t>(b.v.size());
        b.vertex(c - u - v, f.normal, {0, 0});
        b.vertex(c + u - v, f.normal, {1, 0});
        b.vertex(c - u + v, f.normal, {0, 1});
        b.vertex(c + u + v, f.normal, {1, 1});
        b.grid(first, 1, 1);
    }
    return b.finish("Cube");
}

// Samples each face flat, then moves the samples onto the rounded surface: the nearest point of a
// box shrunk by the radius, plus the radius along the direction from there. Samples in the flat
// middle stay put.
MeshPtr roundedBox(Vec3 size, float radius, int segments) {
    segments = std::max(1, segments);
    Vec3 h = size * 0.5f;
    // A radius above the smallest half-size would turn the shrunken box inside out and give
    // std::clamp below a low bound above its high one.
    float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    Builder b;
    // Sample positions along one axis of half-size `half`: the rounded edge zones get
    // `segments` steps evenly spaced in angle, the flat middle none.
    auto samples = [&](float half) {
        std::vector<float> s;
        float inner = half - r;
        // A sample r * tan(a) past the inner edge lies at angle a from it, hence the even angles.
        // With 2 segments the offsets are 0, 0.414 r and r.
        for (int k = segments; k >= 0; --k) s.push_back(-inner - r * std::tan(kPi / 4 * k / segments));
        for (int k = 0; k <= segments; ++k) s.push_back(inner + r * std::tan(kPi / 4 * k / segments));
        return s;
    };
    for (const Face& f : kFaces) {
        float hu = axisOf(h, f.u), hv = axisOf(h, f.v), hn = axisOf(h, f.normal);
        std::vector<float> su = samples(hu), sv = samples(hv);
        uint32_t first = static_cast<uint32_t>(b.v.size());
        for (float y : sv)
            for (float x : su) {
                Vec3 p = f.u * x + f.v * y + f.normal * hn;
                Vec3 inner{std::clamp(p.x, -h.x + r, h.x - r), std::clamp(p.y, -h.y + r, h.y - r),
                           std::clamp(p.z, -h.z + r, h.z - r)};
                // In a unit box with radius 0.15, the corner sample (0.5, 0.5, 0.5) has its inner
                // point at 0.35 on each axis and ends near 0.437.
                Vec3 dir = (p - inner).normalized();
                // With radius 0 a sample is its own nearest point and has no direction, so the
                // face normal is used.
                if (dir.sqrLength() == 0) dir = f.normal;
                Vec3 pos = r > 0 ? inner + dir * r : p;
                b.vertex(pos, dir, {(x / hu + 1) * 0.5f, (y / hv + 1) * 0.5f});
            }
        b.grid(first, static_cast<int>(su.size()) - 1, static_cast<int>(sv.size()) - 1);
    }
    return b.finish("RoundedBox");
}

MeshPtr sphere(float radius, int longitude, int latitude) {
    longitude = std::max(3, longitude);
    latitude = std::max(2, latitude);
    Builder b;
    // The first and last rows each gather at a pole, but their vertices keep separate u values.
    // The defaults make 17 rows of 33 vertices.
    for (int la = 0; la <= latitude; ++la) {
        float theta = kPi * la / latitude;  // 0 at the top
        for (int lo = 0; lo <= longitude; ++lo) {
            float phi = 2 * kPi * lo / longitude;
            Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            b.vertex(n * radius, n, {static_cast<float>(lo) / longitude, 1.0f - static_cast<float>(la) / latitude});
        }
    }
    b.grid(0, longitude, latitude);
    return b.finish("Sphere");
}

MeshPtr cylinder(float radius, float height, int segments) {
    segments = std::max(3, segments);
    Builder b;
    float hh = height * 0.5f;
    // Side: two rings with outward normals.
    uint32_t side = 0;
    for (int row = 0; row < 2; ++row)
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * s / segments;
            Vec3 n{std::cos(a), 0, std::sin(a)};
            b.vertex(Vec3{n.x * radius, row == 0 ? -hh : hh, n.z * radius}, n,
                     {static_cast<float>(s) / segments, static_cast<float>(row)});
        }
    b.grid(side, segments, 1);
    // Caps: a centre and a ring each.
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap == 0 ? -hh : hh;
        Vec3 n{0, cap == 0 ? -1.0f : 1.0f, 0};
        // The ring follows its centre directly, so ring vertex s has index centre + 1 + s. The
        // repeated last one closes the disc without wrapping the index.
        uint32_t centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * s / segments;
            b.vertex({std::cos(a) * radius, y, std::sin(a) * radius}, n,
                     {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        }
        for (int s = 0; s < segments; ++s)
            b.triangle(centre, centre + 1 + static_cast<uint32_t>(s), centre + 2 + static_cast<uint32_t>(s));
    }
    return b.finish("Cylinder");
}

MeshPtr capsule(float radius, float height, int segments, int capRings) {
    segments = std::max(3, segments);
    capRings = std::max(1, capRings);
    // Half the length of the straight part, 0.5 for the defaults. A height under twice the radius
    // gives 0, which leaves a sphere.
    float straight = std::max(0.0f, height * 0.5f - radius);
    Builder b;
    // Rings from the top pole down; the equator is repeated so the straight part has its own band.
    int rows = 0;
    for (int half = 0; half < 2; ++half)
        for (int k = 0; k <= capRings; ++k) {
            float theta = (half == 0 ? 0.0f : kPi / 2) + (kPi / 2) * k / capRings;
            float yOffset = half == 0 ? straight : -straight;
            for (int s = 0; s <= segments; ++s) {
                float phi = 2 * kPi * s / segments;
                Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
                Vec3 p = n * radius + Vec3{0, yOffset, 0};
                // v follows the height, not the ring number, so the texture spreads evenly along
                // the axis: the upper equator at y 0.5 gets 0.75 when the height is 2.
                float v = height > 0 ? 0.5f + p.y / height : 0.5f;
                b.vertex(p, n, {static_cast<float>(s) / segments, v});
            }
            ++rows;
        }
    // By default the two halves give 18 rows and so 17 bands, the middle one being the straight
    // wall.
    b.grid(0, segments, rows - 1);
    return b.finish("Capsule");
}

MeshPtr torus(float majorRadius, float minorRadius, int segments, int sides) {
    segments = std::max(3, segments);
    sides = std::max(3, sides);
    Builder b;
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * kPi * i / segments;
        Vec3 ringDir{std::cos(a), 0, std::sin(a)};
        for (int j = 0; j <= sides; ++j) {
            float c = 2 * kPi * j / sides;
            // The tube starts at the outer rim: with the defaults c = 0 lies 0.65 from the y axis,
            // and half a turn later 0.35.
            Vec3 n = ringDir * std::cos(c) + Vec3{0, std::sin(c), 0};
            b.vertex(ringDir * majorRadius + n * minorRadius, n,
                     {static_cast<float>(i) / segments, static_cast<float>(j) / sides});
        }
    }
    // The inner loop ran around the tube, so `sides` is the column count.
    b.grid(0, sides, segments);
    return b.finish("Torus");
}

// Texture coordinates run with +x and +z. The default has 11 x 11 vertices and 200 triangles.
MeshPtr plane(float size, int subdivisions) {
    subdivisions = std::max(1, subdivisions);
    Builder b;
    for (int r = 0; r <= subdivisions; ++r)
        for (int c = 0; c <= subdivisions; ++c) {
            float u = static_cast<float>(c) / subdivisions, v = static_cast<float>(r) / subdivisions;
            b.vertex({(u - 0.5f) * size, 0, (v - 0.5f) * size}, Vec3::up(), {u, v});
        }
    b.grid(0, subdivisions, subdivisions);
    return b.finish("Plane");
}

// The lower two corners come first, then the upper two, matching the rows grid() expects.
MeshPtr quad(float width, float height) {
    Builder b;
    float hw = width * 0.5f, hh = height * 0.5f;
    b.vertex({-hw, -hh, 0}, Vec3::back(), {0, 0});
    b.vertex({hw, -hh, 0}, Vec3::back(), {1, 0});
    b.vertex({-hw, hh, 0}, Vec3::back(), {0, 1});
    b.vertex({hw, hh, 0}, Vec3::back(), {1, 1});
    b.grid(0, 1, 1);
    return b.finish("Quad");
}

}  // namespace meshes

MeshPtr primitiveMesh(PrimitiveType type) {
    // Indexed by the enum's value, so a new PrimitiveType needs a larger array and its own case
    // below.
    static MeshPtr cache[8];
    auto& slot = cache[static_cast<int>(type)];
    if (slot) return slot;
    switch (type) {
        case PrimitiveType::Cube: slot = meshes::cube(); break;
        case PrimitiveType::RoundedBox: slot = meshes::roundedBox(); break;
        case PrimitiveType::Sphere: slot = meshes::sphere(); break;
        case PrimitiveType::Cylinder: slot = meshes::cylinder(); break;
        case PrimitiveType::Capsule: slot = meshes::capsule(); break;
        case PrimitiveType::Torus: slot = meshes::torus(); break;
        case PrimitiveType::Plane: slot = meshes::plane(); break;
        case PrimitiveType::Quad: slot = meshes::quad(); break;
    }
    return slot;
}

GameObject* createPrimitive(World& world, PrimitiveType type, std::string name, GameObject* parent) {
    MeshPtr mesh = primitiveMesh(type);
    // An unnamed object takes the mesh's name, such as "RoundedBox".
    GameObject* o = world.createObject(name.empty() ? mesh->name : std::move(name), parent);
    auto* r = o->addComponent<MeshRenderer>();
    r->mesh = mesh;
    r->material = Material::lit();
    return o;
}

}  // namespace engine
