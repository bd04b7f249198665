#pragma once
// A thumb pad: it appears under a finger (or the mouse) that lands in the play area away
// from any button, its knob follows the finger up to `radius`, and it goes when the
// finger lifts. Distances are in the canvas's reference pixels, so a thumb moved by the
// same share of the screen reads the same at every window size.
//
//   auto* pad = engine::addThumbPad(world, canvasRoot);
//   pad->onPressed = [] { ... };
//   ... pad->value() ...   // -1..1 each way, zero inside the dead zone
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {

class RectTransform;
class World;
class GameObject;

class ThumbPad : public Component {
public:
    float radius = 130;       // how far the knob travels, reference pixels
    float deadZone = 0.12f;   // a share of the radius that reads as no push
    Vec2 referenceResolution{1080, 1920};
    Ref<RectTransform> base, knob;
    std::function<void()> onPressed, onReleased;

    bool held() const { return finger_ >= 0; }
    // The knob from the pad's centre, reference pixels, never beyond `radius`.
    Vec2 offset() const { return offset_; }
    // The offset over the radius; zero inside the dead zone.
    Vec2 value() const;

    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    float scale() const;
    void show(bool shown);
    void release();
    int finger_ = -1;
    Vec2 centre_;  // screen pixels
    Vec2 offset_;
};

// A pad with a soft ring and a knob, drawn on `canvasRoot` (a canvas's object).
ThumbPad* addThumbPad(World& world, GameObject* canvasRoot);

}  // namespace engine
