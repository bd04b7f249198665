#pragma once
// A texture is a CPU image the renderer uploads on first use and again whenever its
// version grows (call markChanged() after painting into image()).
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
    void markChanged() { ++version_; }
    uint64_t version() const { return version_; }
    FilterMode filter() const { return filter_; }
    WrapMode wrap() const { return wrap_; }
    std::string name;

private:
    Image image_;
    FilterMode filter_;
    WrapMode wrap_;
    uint64_t version_ = 1;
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
