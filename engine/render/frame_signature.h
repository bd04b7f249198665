#pragma once
// A 64-bit fingerprint of everything that decides how a prepared frame looks: the
// draw lists, the geometry, the materials and the versions of the meshes and textures
// they use. Two frames with the same signature draw the same picture, so a window can
// keep the last one on screen instead of drawing it again.
#include <cstdint>

#include "engine/render/render_frame.h"

namespace engine {

uint64_t frameSignature(const RenderFrame& frame);

// Whether the frame's look depends on the clock by itself (an effect reading uTime),
// so that it must be drawn every frame even when nothing else moved.
bool frameIsAnimated(const RenderFrame& frame);

}  // namespace engine
