#pragma once
// The smear a fast spinner leaves: faint copies of its frame trailing behind the turn,
// stronger as it speeds up, gone as it slows to a walk. Only looks; the controller's rules
// never see it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "toys/spinner/SpinnerController.h"

namespace Game_12 {

class SpinBlur : public engine::Component {
public:
    engine::Ref<SpinnerController> spinner;
    // The copies, nearest the frame first; they lie over its own place under the frame.
    std::vector<engine::Ref<engine::SpriteRenderer>> ghosts;
    float fromSpeed = 240;   // degrees a second where the smear begins
    float fullSpeed = 1100;  // and where it is at its strongest
    float maxAlpha = 0.26f;  // of the nearest copy; further ones fade

    void lateUpdate() override;
};

}  // namespace Game_12
