#pragma once
// A texture a finger paints on. Painting moves pixels towards a target picture (the clean
// look of a wiped pane, say), erasing moves them back towards the starting picture, and
// reset() puts the starting picture back.
//
// While it paints it keeps count of the pixels that still differ from the target, so the
// remaining-difference ratio is ready every frame without looking at the whole picture,
// and it tells the texture which pixels it touched, so the GL back end sends only those.
//
// Positions are texture pixels from the top-left corner (the image's rows); pixelAt()
// turns a mesh's texture coordinates (v up from the bottom) into them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/art/image.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace engine {

class PaintableTexture {
public:
    struct Brush {
        float radius = 32.0f;   // texture pixels
        float hardness = 0.6f;  // share of the radius painted at full strength; the rest fades out
        float strength = 1.0f;  // how far one pass moves a pixel towards the paint, 0 to 1
    };

    // A pixel matches the target when no channel differs by more than `tolerance` (0-255),
    // or when both are all but transparent. A target of another size than the start is
    // cut or padded (transparent) to fit, with a warning.
    PaintableTexture(Image start, Image target, int tolerance = 8, FilterMode filter = FilterMode::Linear);
    PaintableTexture(Image start, Color target, int tolerance = 8, FilterMode filter = FilterMode::Linear);

    // The texture to show (the same object for the painter's whole life).
    const TexturePtr& texture() const { return texture_; }
    int width() const { return start_.width(); }
    int height() const { return start_.height(); }
    Vec2 pixelAt(Vec2 uv) const { return {uv.x * width(), (1.0f - uv.y) * height()}; }

    // A stroke from `from` to `to` (the same point for one dab) towards the target picture.
    void paint(Vec2 from, Vec2 to, const Brush& brush);
    void paint(Vec2 at, const Brush& brush) { paint(at, at, brush); }
    // The same towards the starting picture.
    void erase(Vec2 from, Vec2 to, const Brush& brush);
    void erase(Vec2 at, const Brush& brush) { erase(at, at, brush); }
    // Back to the starting picture.
    void reset();

    // Pixels that differ from the target now, and at the start.
    int differingPixels() const { return differing_; }
    int startingDifferingPixels() const { return startDiffering_; }
    // What is left to wipe against the start: 1 untouched, 0 clean (and 0 when the start
    // already matched the target).
    float remainingRatio() const;

private:
    void setUp(Image start, Image target, FilterMode filter);
    void stroke(Vec2 from, Vec2 to, const Brush& brush, const Image& source);
    bool differs(Rgba8 a, Rgba8 b) const;

    Image start_, target_;
    TexturePtr texture_;
    int tolerance_;
    std::vector<uint8_t> state_, startState_;  // per pixel: 1 while it differs from the target
    int differing_ = 0, startDiffering_ = 0;
};
using PaintableTexturePtr = std::shared_ptr<PaintableTexture>;

}  // namespace engine
