#pragma once
// Triangles covering a flat polygon, for the caps of extruded and cut meshes.
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

// Ear clipping of a simple polygon with simple holes inside it (either winding for each).
// Points are numbered outline first, then each hole in turn; the triangles come back three
// indices each, counter-clockwise (x right, y up). Every edge of the outline and the holes
// ends up in exactly one triangle, so a cap made this way closes the rim it is built on;
// a polygon that crosses itself still gets that many triangles, some of them overlapping.
std::vector<uint32_t> triangulatePolygon(const std::vector<Vec2>& outline,
                                         const std::vector<std::vector<Vec2>>& holes = {});

// Twice the signed area: positive when the points run counter-clockwise.
double signedArea2(const std::vector<Vec2>& polygon);

// Whether p lies inside the polygon (even-odd rule).
bool insidePolygon(const std::vector<Vec2>& polygon, Vec2 p);

}  // namespace engine
