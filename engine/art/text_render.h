#pragma once
// Text drawn straight into an image (labels and icons baked into textures), from
// the same layout the renderer uses, rasterised at the exact size and position.
#include <string_view>

#include "engine/art/image.h"
#include "engine/art/text_layout.h"

namespace engine {

// Draws a finished layout with its box's top-left corner at `origin` (image pixels).
void renderText(Image& img, const Font& font, const TextLayout& layout, Vec2 origin, Color color);
// Lays out and draws in one go; `box` is in image pixels (left, top, width, height).
// Returns the layout so callers can place things around the text.
TextLayout renderText(Image& img, const Font& font, std::string_view utf8, const TextStyle& style, Rect box,
                      Color color);

}  // namespace engine
