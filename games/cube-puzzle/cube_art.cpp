/*
 * Builds the cube's meshes, materials, click sounds and ground shadow in code. The sticker plate
 * is generated point by point: an outline of four rounded corners is swept into a flat top, a
 * bevel and a wall, and MeshBuilder gathers the vertices and fixes the winding. Each accessor
 * keeps its result in a function-local static, so the work is done on the first call and later
 * calls hand back the same shared objects. A change made through one of those pointers therefore
 * shows wherever the object is used.
 */
#include "games/cube-puzzle/cube_art.h"

#include <cmath>
#include <cstdint>

#include "engine/art/paint.h"
#include "engine/audio/synth.h"
#include "engine/render/primitives.h"

namespace Game_25 {
namespace {

// Vertices, normals and uvs are parallel arrays, so they must grow together. Adding points through
// add() keeps them in step, and the indices it returns are what triangle() and quad() expect.
struct MeshBuilder {
    std::vector<engine::Vec3> vertices, normals;
    std::vector<engine::Vec2> uvs;
    std::vector<uint32_t> triangles;

    // The uv is the point's x and z shifted by half a unit. On a plate 0.84 wide, x runs from
    // -0.42 to 0.42 and u from 0.08 to 0.92. Wall points at different heights share the same uv.
    uint32_t add(engine::Vec3 p, engine::Vec3 n) {
        vertices.push_back(p);
        normals.push_back(n.normalized());
        uvs.push_back({p.x + 0.5f, p.z + 0.5f});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    // Fronts run clockwise seen from outside; the winding follows the vertex normals.
    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        // The cross product gives the side the corners face as listed, and the summed normals give
        // the side they should face. For the top fan the outline runs from +x towards +z, so the
        // cross product points down while the normals point up; the dot product is negative and b
        // and c are swapped. Callers can thus list corners in either direction, provided the
        // normals are right.
        engine::Vec3 face = engine::Vec3::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        engine::Vec3 outward = normals[a] + normals[b] + normals[c];
        if (engine::Vec3::dot(face, outward) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // The corners must follow the edge of the quad in order, since it is split along the diagonal
    // from a to c.
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
};

engine::MaterialPtr stickerMaterial(engine::Color color) {
    auto m = engine::Material::lit(color);
    m->specular = {0.35f, 0.35f, 0.35f, 1};
    m->shininess = 60.0f;
    m->rim = 0.5f;
    return m;
}

}  // namespace

// The underside is left open, because the plate is meant to rest on a surface. A vertex in the
// middle joins the top outline as a fan, and two rings of quads below it form the bevel and the
// wall.
engine::MeshPtr roundedStickerMesh(float size, float cornerRadius, float thickness, float bevel, int segments) {
    float h = size * 0.5f;
    float r = std::fmin(cornerRadius, h);
    // Limiting the bevel to 0.9 of the radius keeps the inner outline's corners round, and
    // limiting it to the thickness keeps its lower edge from going below y = 0. With radius 0.13,
    // thickness 0.022 and bevel 0.012, neither limit applies.
    float b = std::fmin(bevel, std::fmin(r * 0.9f, thickness));
    // The outline, corner by corner, with its outward directions.
    std::vector<engine::Vec3> centres, dirs;
    // The order matches the angles below: corner 0 sweeps 0 to 90 degrees in the +x +z quadrant,
    // corner 1 sweeps 90 to 180 in -x +z, and so on.
    const float corners[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int c = 0; c < 4; ++c) {
        engine::Vec3 centre{corners[c][0] * (h - r), 0, corners[c][1] * (h - r)};
        // Both ends of the arc are included, so 6 segments give 7 points a corner and 28 in all.
        // The straight sides appear when the last point of one corner is joined to the first of
        // the next. The count must be at least 1, as it is a divisor.
        for (int s = 0; s <= segments; ++s) {
            float a = (static_cast<float>(c) + static_cast<float>(s) / static_cast<float>(segments)) * engine::kPi * 0.5f;
            centres.push_back(centre);
            dirs.push_back({std::cos(a), 0, std::sin(a)});
        }
    }
    MeshBuilder m;
    size_t n = centres.size();
    const engine::Vec3 up = engine::Vec3::up();
    uint32_t middle = m.add({0, thickness, 0}, up);
    std::vector<uint32_t> top(n), bevelTop(n), bevelBottom(n), wallTop(n), wallBottom(n);
    for (size_t i = 0; i < n; ++i) {
        engine::Vec3 inner = centres[i] + dirs[i] * (r - b);
        engine::Vec3 outer = centres[i] + dirs[i] * r;
        // Positions are repeated with different normals, so the flat top, the bevel and the wall
        // are shaded separately instead of blending across their shared edges.
        top[i] = m.add(inner + up * thickness, up);
        bevelTop[i] = m.add(inner + up * thickness, up + dirs[i] * 0.6f);
        bevelBottom[i] = m.add(outer + up * (thickness - b), dirs[i] + up * 0.6f);
        wallTop[i] = m.add(outer + up * (thickness - b), dirs[i]);
        wallBottom[i] = m.add(outer, dirs[i]);
    }
    for (size_t i = 0; i < n; ++i) {
        // The wrap joins the last outline point to the first and closes the ring.
        size_t j = (i + 1) % n;
        m.triangle(middle, top[i], top[j]);
        m.quad(bevelTop[i], bevelTop[j], bevelBottom[j], bevelBottom[i]);
        m.quad(wallTop[i], wallTop[j], wallBottom[j], wallBottom[i]);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "CubeSticker";
    mesh->setVertices(std::move(m.vertices));
    mesh->setNormals(std::move(m.normals));
    mesh->setUVs(std::move(m.uvs));
    mesh->setTriangles(std::move(m.triangles));
    return mesh;
}

const CubeArt& cubeArt() {
    static const CubeArt art = [] {
        CubeArt a;
        a.body = engine::meshes::roundedBox({kBodySize, kBodySize, kBodySize}, 0.09f, 4);
        a.body->name = "CubeBody";
        a.sticker = roundedStickerMesh(kStickerSize, 0.13f, kStickerThickness, 0.012f, 6);
        a.bodyMaterial = engine::Material::lit(engine::Color::hex(0x141416));
        a.bodyMaterial->name = "CubeBody";
        a.bodyMaterial->specular = {0.22f, 0.22f, 0.24f, 1};
        a.bodyMaterial->shininess = 30.0f;
        // The order must match CubeletColors, and black must stay last because hidden stickers
        // take the last material.
        const uint32_t colours[] = {0xF8F7F2, 0xF7CC3B, 0x2DA866, 0x2C6BD0, 0xF3822B, 0xD93838, 0x101012};
        const char* names[] = {"White", "Yellow", "Green", "Blue", "Orange", "Red", "Black"};
        for (int i = 0; i < 7; ++i) {
            auto m = stickerMaterial(engine::Color::hex(colours[i]));
            m->name = names[i];
            a.stickerMaterials.push_back(m);
        }
        // Black gets a weaker highlight than the 0.35 of the coloured stickers.
        a.stickerMaterials.back()->specular = {0.1f, 0.1f, 0.1f, 1};
        return a;
    }();
    return art;
}

}  // namespace Game_25

namespace Game_25 {

const std::vector<engine::ClipPtr>& turnSounds() {
    static const std::vector<engine::ClipPtr> clips = [] {
        std::vector<engine::ClipPtr> c;
        for (std::uint32_t take = 0; take < 4; ++take) c.push_back(engine::synth::click(engine::synth::ClickStyle::PushButton, take));
        return c;
    }();
    return clips;
}

}  // namespace Game_25

namespace Game_25 {

engine::MeshPtr shadowQuad() {
    static const engine::MeshPtr mesh = engine::meshes::quad(1, 1);
    return mesh;
}

engine::MaterialPtr shadowMaterial() {
    static const engine::MaterialPtr material = [] {
        const int size = 128;
        engine::Image image(size, size, engine::Color::clear());
        const engine::Color shade(0.16f, 0.20f, 0.30f, 0.36f);
        // The alpha falls from 0.36 at the centre to 0.25 at 45% of the radius and to 0 at 64
        // pixels, where the circle meets the image's edge, so the shadow ends without a visible
        // rim.
        engine::fillImage(image, engine::Paint::radial({size * 0.5f, size * 0.5f}, size * 0.5f,
                                                       engine::Gradient({{0.0f, shade},
                                                                         {0.45f, shade.withAlpha(0.25f)},
                                                                         {1.0f, shade.withAlpha(0.0f)}})));
        auto texture = std::make_shared<engine::Texture>(std::move(image));
        texture->name = "CubeShadow";
        auto m = engine::Material::unlit(engine::Color::white(), texture);
        m->blend = engine::BlendMode::Transparent;
        m->name = "CubeShadow";
        return m;
    }();
    return material;
}

}  // namespace Game_25
