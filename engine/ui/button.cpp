/*
 * Passes clicks on to onClick while the button can take them.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::onPointerClick(const PointerEvent&) {
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

}  // namespace engine
