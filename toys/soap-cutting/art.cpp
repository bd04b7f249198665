/*
 * Builds the soap's geometry and the procedural textures for the table and the blade. One extruded
 * bar is sliced along x, then z, then y, and the resulting cubes are handed out as meshes centred
 * on themselves together with the place each held in the bar. The cutting sizes come from the
 * constants in the header, which the scene also uses to place colliders and the knife. Shared
 * results sit in function statics, built on first use and returned again afterwards; the soap
 * material is the exception and is built at each call.
 */
#include "toys/soap-cutting/art.h"

#include <cmath>

#include "engine/art/noise.h"
#include "engine/art/palette.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_cutting.h"
#include "kit/kit.h"

namespace Game_44::art {

using namespace engine;

namespace {

// Cuts `mesh` at each of `at` along `axis`, lowest first; the pieces in order.
std::vector<MeshPtr> slab(const MeshPtr& mesh, Vec3 axis, const std::vector<float>& at, const CutOptions& cut) {
    // What lies below each plane is finished and kept, and what lies above is cut again, so the
    // positions must rise. If nothing is left above a plane, the later ones have nothing to cut
    // and the list ends early.
    std::vector<MeshPtr> out;
    MeshPtr rest = mesh;
    for (float a : at) {
        MeshCut c = cutMesh(*rest, axis * a, axis, cut);
        if (c.below) out.push_back(c.below);
        if (!c.above) return out;
        rest = c.above;
    }
    out.push_back(rest);
    return out;
}

// Gives the inner boundaries only, one fewer than the pieces wanted. For the 8 rows, starting from
// -1.2, that is seven cuts from -0.9 to 0.9.
std::vector<float> lines(int count, float from) {
    std::vector<float> out;
    for (int i = 1; i < count; ++i) out.push_back(from + kCube * static_cast<float>(i));
    return out;
}

// Works on a copy moved so that `c` becomes its origin; a piece then turns about its own middle
// when its object rotates. Normals carry over unchanged because the move is a pure shift.
MeshPtr centred(const Mesh& m, Vec3 c) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vec3> v = m.vertices();
    for (Vec3& p : v) p = p - c;
    mesh->setVertices(std::move(v));
    mesh->setNormals(m.normals());
    mesh->setUVs(m.uvs());
    mesh->setColors(m.colors());
    mesh->setTriangles(m.triangles());
    mesh->recalculateBounds();
    return mesh;
}

}  // namespace

// Gives 8 rows of 4 columns of 2 cubes, 64 pieces in all. Within a row the order is column by
// column along z, lower cube first.
const std::vector<std::vector<Piece>>& pieces() {
    static const std::vector<std::vector<Piece>> rows = [] {
        // The bar: a rounded rectangle (its length and height) pushed out across its depth.
        meshes::ExtrudeOptions o;
        o.bevel = 0.05f;
        MeshPtr bar = meshes::extrude(outlines::roundedRect(kLength, kHeight, 0.12f, 5), kDepth, o);
        {
            std::vector<Vec3> v = bar->vertices();
            // Lifts the bar by half its height, so it stands on y = 0. The layer cut at 0.3 counts
            // on this: on a bar still centred on 0 it would fall at the top face instead of the
            // middle.
            for (Vec3& p : v) p.y += kHeight * 0.5f;
            bar->setVertices(std::move(v));
            // Only the skin is darkened here, before any cutting; the faces made by the cuts take
            // the white cap colour below.
            bar->setColors(std::vector<Color>(bar->vertices().size(), Color(0.86f, 0.86f, 0.86f, 1)));
        }
        CutOptions cut;
        cut.capColor = Color::white();
        std::vector<std::vector<Piece>> out;
        for (const MeshPtr& r : slab(bar, {1, 0, 0}, lines(kRows, -kLength * 0.5f), cut)) {
            std::vector<Piece> row;
            for (const MeshPtr& col : slab(r, {0, 0, 1}, lines(kAcross, -kDepth * 0.5f), cut))
                for (const MeshPtr& cube : slab(col, {0, 1, 0}, lines(kLayers, 0.0f), cut)) {
                    // The centre is read before the mesh is moved and stored beside it, so placing
                    // the piece at that point puts it back where it sat in the bar.
                    const Vec3 c = cube->bounds().center;
                    row.push_back({centred(*cube, c), c});
                }
            out.push_back(std::move(row));
        }
        return out;
    }();
    return rows;
}

const std::vector<Color>& soapColors() {
    static const std::vector<Color> colors = {Color::hex(0xC9B6F0), Color::hex(0x9EE0C0), Color::hex(0xF6B3C2),
                                              Color::hex(0xF8DE96)};
    return colors;
}

// Not kept in a static like the other materials here, so recolouring the result does not reach
// into a shared one.
MaterialPtr soapMaterial() {
    auto mat = Material::lit(soapColors().front());
    mat->specular = Color(0.22f, 0.22f, 0.22f, 1);
    mat->shininess = 14;
    return mat;
}

MaterialPtr tableWood() {
    static const MaterialPtr m = [] {
        const int n = 128;
        Image img(n, n);
        ValueNoise noise(17);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // The 128 pixel rows make four planks of 32. The plank number shifts the noise so
                // the grain breaks at each joint, and odd planks lean a further 0.1 towards the
                // darker brown.
                const int plank = y / 32;
                const float grain = noise.fbm(x * 0.5f, y * 0.06f + plank * 5.0f, 3);
                Color c = Color::lerp(Color::hex(0x9C6A45), Color::hex(0x7E5236), grain * 0.7f + 0.1f * (plank % 2));
                // The first two pixel rows of each plank form the dark seam.
                if (y % 32 < 2) c = palette::darken(c, 0.25f);
                img.setColor(x, y, c);
            }
        auto mat = Material::lit();
        mat->texture = kit::textureFromImage(std::move(img), "SoapTableWood", WrapMode::Repeat);
        mat->specular = Color(0.1f, 0.1f, 0.1f, 1);
        return mat;
    }();
    return m;
}

// With the cutting edge on y = 0, the height of the object carrying the blade is the height of the
// edge itself. At 2 units long it outreaches the bar's depth of 1.2.
MeshPtr bladeMesh() {
    static const MeshPtr mesh = [] {
        // A straight cutter: the edge along y = 0, its far end square, a bolster at the handle.
        std::vector<Vec2> outline = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.95f}, {-0.9f, 0.95f}, {-1.0f, 0.85f}};
        meshes::ExtrudeOptions o;
        o.bevel = 0.01f;
        return meshes::extrude(outline, 0.04f, o);
    }();
    return mesh;
}

MaterialPtr steel() {
    static const MaterialPtr m = [] {
        // Brushed steel, streaked along the blade, its edge ground brighter.
        const int w = 128, h = 64;
        Image img(w, h);
        ValueNoise noise(23);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float v = static_cast<float>(y) / h;
                // The noise moves slowly in x and fast in y, which draws it out into streaks along
                // the blade.
                Color c = Color::lerp(Color::hex(0xB4BCC8), Color::hex(0xEEF1F5), noise.fbm(x * 0.02f, y * 0.8f, 2) * 0.6f + v * 0.25f);
                // Fades from the bright edge colour at v = 0 to the brushed steel at 0.1; at v =
                // 0.05 the two are mixed half and half. It covers the lowest 7 of the 64 rows.
                if (v < 0.1f) c = Color::lerp(Color::hex(0xF6F8FB), c, v / 0.1f);
                img.setColor(x, y, c);
            }
        auto mat = Material::lit();
        mat->texture = kit::textureFromImage(std::move(img), "SoapKnifeSteel");
        mat->specular = Color(0.95f, 0.95f, 0.95f, 1);
        mat->shininess = 90;
        return mat;
    }();
    return m;
}

MaterialPtr handle() {
    static const MaterialPtr m = [] {
        auto mat = Material::lit(Color::hex(0x3E4A5C));
        mat->specular = Color(0.4f, 0.4f, 0.4f, 1);
        mat->shininess = 40;
        return mat;
    }();
    return m;
}

}  // namespace Game_44::art
