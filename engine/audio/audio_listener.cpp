/*
 * Reads and sets the master volume of the current world; with no world, reading gives 1 and
 * setting does nothing.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace engine {

float AudioListener::volume() {
    World* w = World::current();
    return w ? w->system<AudioSystem>().masterVolume() : 1.0f;
}

void AudioListener::setVolume(float volume) {
    if (World* w = World::current()) w->system<AudioSystem>().setMasterVolume(volume);
}

}  // namespace engine
