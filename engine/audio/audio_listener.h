#pragma once
// The listener's global volume, as the games know it: AudioListener::setVolume(0) mutes
// the whole app, 1 is full. It belongs to the current world's audio system and lasts
// across scene loads.
namespace engine {

class AudioListener {
public:
    static float volume();
    static void setVolume(float volume);
};

}  // namespace engine
