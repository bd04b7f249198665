#pragma once
// The music switch, stored under "music" (0 on, 1 off), and the settings panel.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace Game_5 {

class Settings : public engine::Component {
public:
    engine::Ref<engine::GameObject> settings, on, off;
    engine::Ref<engine::AudioSource> music;

    void start() override;
    void update() override;
    void MusicSwitch();
    void Close();
    void dumpFields(nlohmann::json& fields) const override;

private:
    void show(bool musicOn);
};

}  // namespace Game_5
