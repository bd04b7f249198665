#pragma once
// The base of widgets a finger works (Button, Toggle, Slider): an interactable flag, and a
// tint on its target graphic for the normal, pressed and disabled looks. Pressed means a
// finger went down on it and is still over it. A canvas group above that is not
// interactable makes it non-interactable too.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normal = Color::white();
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable = true;
    // Tinted by state; the graphic on this object when empty.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool isInteractable() const;
    bool isPressed() const;
    Graphic* graphic() const;

    void lateUpdate() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerEnter(const PointerEvent& e) override;
    void onPointerExit(const PointerEvent& e) override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    // Puts the current state's tint on the target graphic.
    void applyTint();

private:
    std::vector<int> pressing_, inside_;
};

}  // namespace engine
