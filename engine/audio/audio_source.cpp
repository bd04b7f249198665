/*
 * Turns a component's plain fields into calls on the world's mixer. Starting a sound hands over
 * the field values of that moment; later edits reach the mixer through sync(), which compares them
 * with the values last sent. The mixer owns the playback state and the source keeps voice ids, so
 * it learns that a clip has run out by asking about its id.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// The world's audio system lives as long as the world, which outlives its objects.
Mixer& AudioSource::mixer() const { return world().system<AudioSystem>().mixer(); }

void AudioSource::onEnable() {
    world().system<AudioSystem>().add(this);
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
    // The audio system holds a raw pointer and calls sync() through it every frame, so a source
    // must leave the list before it goes away.
    world().system<AudioSystem>().remove(this);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        logWarning("Can not play a disabled audio source");
        return;
    }
    world().system<AudioSystem>().add(this);  // playing from awake, before onEnable
    Mixer& m = mixer();
    // paused_ alone is not enough: pause() sets it even when no clip is sounding, and play() then
    // has nothing to resume and starts afresh.
    if (paused_ && m.isPaused(voice_)) {
        unPause();
        return;
    }
    m.stop(voice_);
    paused_ = false;
    voice_ = kNoVoice;
    if (!clip) return;
    voice_ = m.play(clip, heardVolume(), pitch, loop, panStereo);
    if (startTime_ > 0) m.seek(voice_, startTime_);
    startTime_ = 0;
    pushed_ = {heardVolume(), pitch, panStereo, loop};
}

void AudioSource::stop(float releaseSeconds) {
    paused_ = false;
    Mixer& m = mixer();
    m.stop(voice_, releaseSeconds);
    voice_ = kNoVoice;
    // One-shots do not get the release; they end with the mixer's short fade.
    for (const OneShot& s : oneShots_) m.stop(s.voice);
    oneShots_.clear();
}

void AudioSource::pause() {
    Mixer& m = mixer();
    paused_ = true;
    m.pause(voice_);
    for (const OneShot& s : oneShots_) m.pause(s.voice);
}

void AudioSource::unPause() {
    Mixer& m = mixer();
    paused_ = false;
    m.resume(voice_);
    for (const OneShot& s : oneShots_) m.resume(s.voice);
}

void AudioSource::playOneShot(ClipPtr oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        logWarning("Can not play a disabled audio source");
        return;
    }
    if (!oneShot) return;
    world().system<AudioSystem>().add(this);
    Mixer& m = mixer();
    // Ended one-shots are forgotten here as well as in sync(), so that a burst of them
    // within one frame does not pile up.
    forgetEndedOneShots(m);
    VoiceId v = m.play(std::move(oneShot), heardVolume() * volumeScale, pitch, false, panStereo);
    // The scale is kept beside the voice so that sync() can work out its volume again; kNoVoice
    // means nothing started.
    if (v != kNoVoice) oneShots_.push_back({v, volumeScale});
}

// Paused one-shots count as alive, or unPause() could not bring them back.
void AudioSource::forgetEndedOneShots(Mixer& m) {
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](const OneShot& s) { return !m.isPlaying(s.voice) && !m.isPaused(s.voice); }),
                    oneShots_.end());
}

bool AudioSource::isPlaying() const { return mixer().isPlaying(voice_); }

float AudioSource::time() const {
    const Mixer& m = mixer();
    if (m.isPlaying(voice_) || m.isPaused(voice_)) return static_cast<float>(m.time(voice_));
    return startTime_;
}

// With no live voice the time waits for the next play(): after setTime(2.5) on a stopped source,
// time() gives 2.5 and play() begins there.
void AudioSource::setTime(float seconds) {
    Mixer& m = mixer();
    if (m.isPlaying(voice_) || m.isPaused(voice_)) {
        m.seek(voice_, seconds);
        return;
    }
    startTime_ = std::max(0.0f, seconds);
}

void AudioSource::sync(Mixer& m) {
    const float heard = heardVolume();
    const bool changed =
        heard != pushed_.volume || pitch != pushed_.pitch || panStereo != pushed_.pan || loop != pushed_.loop;
    forgetEndedOneShots(m);
    if (!changed) return;
    m.setVolume(voice_, heard, volumeGlide);
    m.setPitch(voice_, pitch);
    m.setPan(voice_, panStereo);
    m.setLoop(voice_, loop);
    // A volume of 0.5 and a scale of 0.4 give 0.2 here, and mute gives 0. Loop is left out, since
    // one-shots are started without it.
    for (const OneShot& s : oneShots_) {
        m.setVolume(s.voice, heard * s.scale, volumeGlide);
        m.setPitch(s.voice, pitch);
        m.setPan(s.voice, panStereo);
    }
    pushed_ = {heard, pitch, panStereo, loop};
}

void AudioSource::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["clip"] = clip ? clip->name : "";
    fields["volume"] = volume;
    fields["pitch"] = pitch;
    fields["loop"] = loop;
    fields["playOnAwake"] = playOnAwake;
    fields["mute"] = mute;
    fields["isPlaying"] = isPlaying();
    fields["time"] = time();
}

}  // namespace engine
