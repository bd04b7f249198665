#pragma once
// One swatch of the row. Dragged, it floats above the row under the finger while an empty
// placeholder keeps its slot open where it would land; let go, it takes the placeholder's
// slot and the controller checks the order.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image_view.h"
#include "engine/ui/pointer_events.h"

namespace Game_40 {

class ColorItem : public engine::Component,
                  public engine::PointerDownHandler,
                  public engine::PointerUpHandler,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
public:
    static constexpr float kLiftScale = 1.08f;

    engine::Ref<engine::GameObject> parentPlace;  // the row
    engine::Ref<engine::GameObject> placeHolder;  // only during a drag
    engine::Ref<engine::GameObject> thisTrans;
    engine::Ref<engine::ImageView> _imageColor;
    engine::ClipPtr liftClip, dropClip;

    void onEnable() override;
    // Shows `color`.
    void OnReset(engine::Color color);
    bool dragging() const { return static_cast<bool>(placeHolder.get()); }

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void onBeginDrag(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onEndDrag(const engine::PointerEvent& e) override;

    void dumpFields(nlohmann::json& fields) const override;

private:
    void follow(engine::Vec2 screen);
    engine::Vec2 size_;
};

}  // namespace Game_40
