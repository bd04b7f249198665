/*
 * Turns one finger into a floating joystick. Each update either follows the finger that holds the
 * pad or looks for a newly landed one to claim; the finger id, press centre and offset carry the
 * state between frames. Touches arrive in screen pixels, and scale() converts them to the
 * reference units in which the offset and images are placed. The factory at the end paints the
 * sprites and wires the base and knob.
 */
#include "engine/ui/thumb_pad.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"

namespace engine {

// The smaller ratio wins: a 540x1200 area against 1080x1920 gives min(0.5, 0.625) = 0.5 pixels per
// unit. The floor keeps the divisions in update() finite for an empty area.
float ThumbPad::scale() const {
    const Rect area = world().playArea();
    return std::max(1e-3f, std::min(area.width / referenceResolution.x, area.height / referenceResolution.y));
}

// With radius 130, an offset of 13 gives 0.1 and reads as zero; 26 gives 0.2, passed on without
// rescaling past the dead zone.
Vec2 ThumbPad::value() const {
    if (radius <= 0) return {};
    const Vec2 v = offset_ * (1.0f / radius);
    return v.length() < deadZone ? Vec2{} : v;
}

void ThumbPad::start() { show(false); }

void ThumbPad::show(bool shown) {
    if (RectTransform* b = base.get()) b->gameObject()->setActive(shown);
}

// State is cleared before the callback, so onReleased already sees held() false and a zero offset.
void ThumbPad::release() {
    finger_ = -1;
    offset_ = {};
    show(false);
    if (onReleased) onReleased();
}

void ThumbPad::update() {
    const auto& touches = world().system<Input>().touches();
    if (finger_ >= 0) {
        const Touch* t = nullptr;
        for (const Touch& c : touches)
            if (c.fingerId == finger_) t = &c;
        // A finger gone from the list counts as lifted, so the pad can't stay held.
        if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
            release();
            return;
        }
        Vec2 d = (t->position - centre_) * (1.0f / scale());
        if (d.length() > radius) d = d * (radius / d.length());
        offset_ = d;
        if (RectTransform* k = knob.get()) k->place({0.5f, 0.5f}, offset_, k->sizeDelta);
        return;
    }
    const Rect area = world().playArea();
    const UISystem* ui = world().findSystem<UISystem>();
    for (const Touch& t : touches) {
        if (t.phase != TouchPhase::Began || !area.contains(t.position)) continue;
        if (ui && ui->pressStartedOnUI(t.fingerId)) continue;
        finger_ = t.fingerId;
        centre_ = t.position;
        offset_ = {};
        if (RectTransform* b = base.get()) {
            const Vec2 at = (centre_ - Vec2{area.x, area.y}) * (1.0f / scale());
            b->place({0, 0}, at, b->sizeDelta, Vec2{0.5f, 0.5f});
        }
        // Releasing leaves the knob where it was, so it is recentred before showing.
        if (RectTransform* k = knob.get()) k->place({0.5f, 0.5f}, {}, k->sizeDelta);
        show(true);
        if (onPressed) onPressed();
        return;
    }
}

void ThumbPad::dumpFields(nlohmann::json& fields) const {
    fields["held"] = held();
    fields["offset"] = {offset_.x, offset_.y};
}

namespace {
SpritePtr padSprite(bool knobLook) {
    const int n = knobLook ? 128 : 256;
    Image img(n, n);
    const float h = static_cast<float>(n) / 2;
    if (knobLook) {
        fillShape(img, Shape::circle({h, h + 3}, h - 8), Color(0, 0, 0.1f, 0.25f), 0, 4);
        fillShape(img, Shape::circle({h, h}, h - 10), Color(1, 1, 1, 0.92f));
    } else {
        fillShape(img, Shape::circle({h, h}, h - 4), Color(1, 1, 1, 0.22f));
        strokeShape(img, Shape::circle({h, h}, h - 8), 6, Color(1, 1, 1, 0.7f));
    }
    auto texture = std::make_shared<Texture>(std::move(img), FilterMode::Linear, WrapMode::Clamp);
    texture->name = knobLook ? "thumb-pad-knob" : "thumb-pad-ring";
    return Sprite::whole(texture, 100);
}
}  // namespace

ThumbPad* addThumbPad(World& world, GameObject* canvasRoot) {
    // Painted on the first call, then shared by every pad.
    static SpritePtr ring = padSprite(false), knobLook = padSprite(true);
    GameObject* o = world.createObject("ThumbPad", canvasRoot);
    auto* pad = o->addComponent<ThumbPad>();
    ImageView* b = createImage(world, "PadBase", o, ring);
    b->raycastTarget = false;
    // Sized once from the radius at creation: 130 * 2 + 60 = 320.
    rectOf(b)->place({0, 0}, {}, {pad->radius * 2 + 60, pad->radius * 2 + 60});
    ImageView* k = createImage(world, "PadKnob", b->gameObject(), knobLook);
    k->raycastTarget = false;
    rectOf(k)->place({0.5f, 0.5f}, {}, {130, 130});
    pad->base = rectOf(b)->ref<RectTransform>();
    pad->knob = rectOf(k)->ref<RectTransform>();
    return pad;
}

}  // namespace engine
