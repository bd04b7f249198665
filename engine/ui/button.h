#pragma once
// A press target: onClick runs when a finger that went down on the button lifts over it,
// unless the button is not interactable or the finger started dragging a scroll view.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    UIEvent<> onClick;
    void onPointerClick(const PointerEvent& e) override;
};

}  // namespace engine
