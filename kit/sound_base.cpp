/*
 * Plays one-shot effects through one AudioSource per scene, asking the overlay's sound switch at
 * each call.
 */
#include "kit/sound_base.h"

#include "engine/core/world.h"
#include "kit/main_canvas.h"

void SoundBase::Play_Audio_Effect(const engine::ClipPtr& clip) {
    MainCanvas* overlay = MainCanvas::Instance();
    if (!overlay || !overlay->isSound) return;
    if (engine::AudioSource* source = m_audioSource.get()) source->playOneShot(clip);
}

SoundBase* addSoundBase(engine::World& world) {
    engine::GameObject* o = world.createObject("SoundBase");
    auto* source = o->addComponent<engine::AudioSource>();
    // The source has no clip of its own to start with; it serves playOneShot.
    source->playOnAwake = false;
    auto* sound = o->addComponent<SoundBase>();
    sound->m_audioSource = source->ref<engine::AudioSource>();
    return sound;
}
