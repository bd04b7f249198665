#pragma once
// Private to engine_physics2d: splits a polygon into the convex pieces Box2D accepts.
#include <vector>

#include "engine/math/vec.h"

namespace engine::detail {

// Pieces of at most `maxVertices` vertices, counter-clockwise, each with an area above
// `minArea`. Points closer than `weld` merge; concave outlines are ear-clipped; an outline
// that crosses itself falls back to its convex hull.
std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> points, int maxVertices, float weld,
                                            float minArea);

float signedArea(const std::vector<Vec2>& points);
std::vector<Vec2> convexHull(std::vector<Vec2> points);

}  // namespace engine::detail
