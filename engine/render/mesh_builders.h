#pragma once
// Meshes shaped from a 2D drawing, with normals and texture coordinates: turned on a lathe
// (plates, bulbs, barrels, pens, pencils, cups) or pushed out of an outline (soap bars,
// wedges). Both come out closed when asked to, so they can be cut (mesh_cutting.h).
#include <vector>

#include "engine/render/mesh.h"

namespace engine::meshes {

struct RevolveOptions {
    int segments = 32;         // steps around the axis
    float creaseAngle = 40;    // degrees: the profile bends sharper than this make an edge
    bool closeEnds = true;     // a profile end off the axis gets a flat disc
};

// The profile turned about the y axis. Points are (radius, height); the solid is on the
// axis side of the line, and either running direction works. Where the profile touches
// the axis the surface closes in a point whose normal runs along the axis. Normals are
// smooth except at creases; u runs once around, v along the profile from its first point.
MeshPtr revolve(const std::vector<Vec2>& profile, const RevolveOptions& options = {});

struct ExtrudeOptions {
    float bevel = 0;        // a 45 degree chamfer this wide around both faces
    float smoothAngle = 0;  // degrees: side edges meeting flatter than this are shaded round
};

// The outline (x, y, either winding, no self-crossings; concave is fine) pushed out along
// z, centred: faces at z = -depth/2 (towards a camera looking along +z) and +depth/2,
// flat-shaded sides. Face uvs map the outline's box to [0, 1]; side u runs around the
// outline and v from front to back.
MeshPtr extrude(const std::vector<Vec2>& outline, float depth, const ExtrudeOptions& options = {});

}  // namespace engine::meshes

namespace engine::outlines {
// A rectangle with rounded corners, centred, `segments` steps per corner, counter-clockwise.
std::vector<Vec2> roundedRect(float width, float height, float radius, int segments = 6);
}  // namespace engine::outlines
