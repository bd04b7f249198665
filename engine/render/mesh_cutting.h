#pragma once
// Cutting meshes by planes: a slice of fruit, a cut through soap, an object broken into
// chunks. The pieces of a closed mesh are closed too: the cut faces are filled from the
// loops the plane draws on the surface (several loops, and holes, as a cup's wall gives).
//
// Cut points closer than a hundred-thousandth of the mesh's size count as one (so seams and
// poles that meshes split stay joined), and a vertex within that distance of the plane
// counts as lying on it: it belongs to the side the normal points to, and a plane through
// vertices or along edges cuts cleanly. A plane lying along a face of a concave mesh may
// leave a paper-thin doubled sheet on one piece; volumes still add up.
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh.h"

namespace engine {

struct CutOptions {
    // The cut faces' vertex colour; when set, a mesh without colours gets white ones for the rest.
    std::optional<Color> capColor;
    float capUvScale = 1.0f;  // cut-face texture coordinates per unit, centred on the plane's point
};

struct MeshCut {
    MeshPtr above;  // the side the plane's normal points to; null when nothing lies there
    MeshPtr below;
    bool cut() const { return above && below; }
};

// Cuts by the plane through `point` with `normal` (both in the mesh's own space). A plane
// that misses gives the whole mesh (a copy) on its side and null on the other; so does a
// zero normal, which counts as a miss above.
MeshCut cutMesh(const Mesh& mesh, Vec3 point, Vec3 normal, const CutOptions& options = {});

// Enclosed volume (meaningful for closed meshes with fronts facing out) and its centre.
float meshVolume(const Mesh& mesh);
Vec3 meshCentroid(const Mesh& mesh);

struct MeshChunk {
    MeshPtr mesh;               // centred on `center`
    Vec3 center;                // where the chunk sits in the original mesh's space
    // The chunk's distinct corner points (relative to `center`): a MeshCollider with
    // setConvex(true) and setMesh(hull, {}) gives it a convex hull collider.
    std::vector<Vec3> hull;
    float volume = 0;
};

// Breaks the mesh into `pieces` chunks (fewer when the mesh is too small to cut) by plane
// cuts through random points near the middle of the biggest piece, at random angles. A
// convex mesh gives convex chunks. The same random state gives the same chunks.
std::vector<MeshChunk> breakMesh(const Mesh& mesh, int pieces, Random& random, const CutOptions& options = {});

}  // namespace engine
