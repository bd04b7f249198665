#pragma once
// A floor tile: its shrink hides it when it ends, and a hidden tile carries nothing.
#include "engine/core/component.h"

namespace Game_6 {

class GroundController : public engine::Component {
public:
    bool shown = true;

    void awake() override;
    // Plays "ScaleSmaller" or "ScaleBigger" on the tile.
    void Play(const char* state);
    // Back in view and solid again (before it grows back).
    void Show();
    void dumpFields(nlohmann::json& fields) const override;

private:
    void Hide();
};

}  // namespace Game_6
