#pragma once
// Separable blurs. Images are blurred on premultiplied values so transparent
// neighbours do not darken the edges of a shape.
#include "engine/art/image.h"
#include "engine/art/mask.h"

namespace engine {

// What the blur sees beyond the border.
enum class BlurEdge {
    Transparent,  // nothing: sprites on a clear background (keeps the total while content stays inside)
    Clamp,        // the edge pixel repeated: backgrounds that fill the image
    Wrap,         // the opposite edge: tiling textures (always keeps the total)
};

// Box blur of the given radius (a window of 2 * radius + 1 pixels); `passes`
// repeated boxes approach a gaussian.
void boxBlur(Mask& mask, int radius, int passes = 1, BlurEdge edge = BlurEdge::Transparent);
void boxBlur(Image& img, int radius, int passes = 1, BlurEdge edge = BlurEdge::Transparent);

// Gaussian blur with standard deviation `sigma` in pixels: the kernel cut at 3 sigma,
// or three matched box passes from sigma 2 up (the same look, cost independent of sigma).
void gaussianBlur(Mask& mask, float sigma, BlurEdge edge = BlurEdge::Transparent);
void gaussianBlur(Image& img, float sigma, BlurEdge edge = BlurEdge::Transparent);

}  // namespace engine
