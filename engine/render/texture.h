#pragma once
// A texture is a CPU image the renderer uploads on first use and again whenever its
// version grows (call markChanged() after painting into image()). A change that names
// the pixels it touched lets the renderer send only those.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/art/image.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"

namespace engine {

enum class FilterMode { Nearest, Linear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    explicit Texture(Image image, FilterMode filter = FilterMode::Linear, WrapMode wrap = WrapMode::Clamp)
        : image_(std::move(image)), filter_(filter), wrap_(wrap) {}
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const Image& image() const { return image_; }
    Image& image() { return image_; }
    void markChanged() { markChanged({0, 0, width(), height()}); }
    void markChanged(const PixelRect& region);
    uint64_t version() const { return version_; }
    // The pixels changed after `version` (empty when none). The last few changes are
    // remembered; for an older version, or after the picture was resized, the whole picture.
    PixelRect changedSince(uint64_t version) const;
    FilterMode filter() const { return filter_; }
    WrapMode wrap() const { return wrap_; }
    std::string name;

private:
    Image image_;
    FilterMode filter_;
    WrapMode wrap_;
    uint64_t version_ = 1;
    static constexpr int kHistory = 16;
    std::array<PixelRect, kHistory> changes_{};  // the region of version v sits at v % kHistory
    uint64_t sizeVersion_ = 1;                    // the version at which the size last changed
    int knownWidth_ = image_.width(), knownHeight_ = image_.height();
};
using TexturePtr = std::shared_ptr<Texture>;

// A picture cut from a texture. `rect` is in texture pixels from the top-left corner;
// `pivot` is in [0, 1] of the rect from the bottom-left; `border` (left, bottom, right,
// top, in pixels) marks the edges that stay unscaled when the sprite is drawn sliced.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vec4 border;

    // Size in world units.
    Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // Builds a sprite covering the whole texture.
    static std::shared_ptr<Sprite> whole(TexturePtr texture, float pixelsPerUnit = 100.0f,
                                         Vec2 pivot = {0.5f, 0.5f});
};
using SpritePtr = std::shared_ptr<Sprite>;

inline void Texture::markChanged(const PixelRect& region) {
    ++version_;
    if (width() != knownWidth_ || height() != knownHeight_) {
        knownWidth_ = width();
        knownHeight_ = height();
        sizeVersion_ = version_;
    }
    changes_[version_ % kHistory] = region.clipped(width(), height());
}

inline PixelRect Texture::changedSince(uint64_t version) const {
    if (version >= version_) return {};
    if (version < sizeVersion_ || version_ - version > kHistory) return {0, 0, width(), height()};
    PixelRect out;
    for (uint64_t v = version + 1; v <= version_; ++v) out = out.united(changes_[v % kHistory]);
    return out;
}

inline std::shared_ptr<Sprite> Sprite::whole(TexturePtr texture, float pixelsPerUnit, Vec2 pivot) {
    auto s = std::make_shared<Sprite>();
    s->name = texture ? texture->name : std::string();
    s->rect = Rect(0, 0, texture ? static_cast<float>(texture->width()) : 0.0f,
                   texture ? static_cast<float>(texture->height()) : 0.0f);
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    s->pivot = pivot;
    return s;
}

}  // namespace engine
