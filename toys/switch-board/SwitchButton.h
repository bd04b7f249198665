#pragma once
// A flat switch: its picture is its state; a press swaps it with a click.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace engine {
class SpriteRenderer;
}

namespace Velk::GameAdd::Game_10 {

class SwitchButton : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::SpritePtr _Sprite_On, _Sprite_Off;
    engine::ClipPtr audioClip;
    // What the switch drives (a row of small lamps, the room light): shown while it is on.
    engine::Ref<engine::GameObject> target;

    SwitchButton();
    void Do_Action();
    bool showsOn() const;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Velk::GameAdd::Game_10
