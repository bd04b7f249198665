/*
 * Plays a clip on two clocks: timer counts up to waitTime while loopTime counts down to zero, and
 * update plays when both are met.
 */
#include "kit/sound_play_time.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

void SoundPlayTime::start() {
    loopTime = loopWaitTime;
    if (auto* source = getComponent<engine::AudioSource>()) audioSource = source->ref<engine::AudioSource>();
    engine::AudioSource* source = audioSource.get();
    if (!source) {
        engine::logError("SoundPlayTime on '" + gameObject()->name + "' has no AudioSource beside it");
        return;
    }
    source->playOnAwake = playOnAwake;
    if (!source->playOnAwake) {
        // Zero leaves the first play to waitTime alone.
        loopTime = 0;
        return;
    }
    playOnce();
}

void SoundPlayTime::update() {
    loopTime -= time().deltaTime;
    timer += time().deltaTime;
    // With waitTime 1, loopWaitTime 3 and loopCheck on, a timed sound plays at about 1, 4 and 7
    // seconds; with playOnAwake, at 0, 3 and 6.
    if (timer >= waitTime && loopTime <= 0) {
        playOnce();
        loopTime = loopWaitTime;
    }
}

void SoundPlayTime::playOnce() {
    if (engine::AudioSource* source = audioSource.get()) {
        source->clip = sound01;
        source->play();
    }
    if (!loopCheck) world().destroy(this);
}

void SoundPlayTime::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["playOnAwake"] = playOnAwake;
    fields["loopCheck"] = loopCheck;
    fields["timer"] = timer;
    fields["waitTime"] = waitTime;
    fields["loopTime"] = loopTime;
    fields["loopWaitTime"] = loopWaitTime;
}
