#pragma once
// The table's sounds on three sources: the menu's buttons, the flippers, and the ball's
// hits (bumpers and stars). A new sound on a source cuts off the one it was playing.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace Game_49 {

class MusicManager : public engine::Component {
public:
    static MusicManager* Instance;

    engine::Ref<engine::AudioSource> audioSourceMenu, audioSourceFlipper, audioSourceBall;
    engine::ClipPtr audioClipMenuButton, audioClipGameFlipper, audioClipGameBumper, audioClipGameBallSpawn,
        audioClipGameStarSpawn, audioClipGameStarCollect;
    // The ball falling into the drain.
    engine::ClipPtr audioClipGameDrain;

    void awake() override { Instance = this; }
    void onDestroy() override;

    void PlayFlipperUp();
    void PlayBumper();
    void PlayStarCollect();
    void PlayMenuButtonPressed();
    void PlayDrain();

private:
    static void playOn(engine::Ref<engine::AudioSource>& source, const engine::ClipPtr& clip);
};

}  // namespace Game_49
