#pragma once
// The scene's shared effect player: SoundBase::Instance()->Play_Audio_Effect(clip)
// plays a clip once over earlier ones when the overlay's sound switch is on.
#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

namespace engine {
class World;
}

class SoundBase : public VelkKit::Base::DesignPattern::SceneSingleton<SoundBase> {
public:
    engine::Ref<engine::AudioSource> m_audioSource;

    // Nothing plays when the scene has no overlay (MainCanvas) or its sound is off.
    void Play_Audio_Effect(const engine::ClipPtr& clip);
};

SoundBase* addSoundBase(engine::World& world);
