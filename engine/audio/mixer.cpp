#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kSlotBits = 16;
constexpr VoiceId kSlotMask = (VoiceId{1} << kSlotBits) - 1;
// A gain moves by at most this much per frame: a full swing takes 5 ms.
constexpr float kGainRamp = 1.0f / 240.0f;
// The limiter holds peaks near this level; the soft knee above it bends them towards the
// ceiling, which stays below full scale, so that no sample is ever clipped, in float or in
// a 16-bit capture.
constexpr float kLimitThreshold = 0.89f;
constexpr float kCeiling = 0.98f;
// A clip that begins or ends away from a zero crossing is faded over this long, so that it
// does not click; one that starts at silence keeps its attack untouched.
constexpr double kEdgeSeconds = 0.002;
constexpr float kEdgeLevel = 0.01f;
// The gain comes down over the look-ahead window, so it is there before the peak is.
const float kLimiterAttack = 1.0f - std::exp(-4.0f / Mixer::kLookAheadFrames);
const float kLimiterRelease = 1.0f - std::exp(-1.0f / (0.15f * kAudioSampleRate));

float sanitizeGain(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }
float sanitizePitch(float v) { return std::isfinite(v) && v > 0.0f ? std::min(v, Mixer::kMaxPitch) : 0.0f; }
float sanitizePan(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }

float panLeft(float pan) { return pan <= 0.0f ? 1.0f : 1.0f - pan; }
float panRight(float pan) { return pan >= 0.0f ? 1.0f : 1.0f + pan; }

float approach(float gain, float target, float ramp) {
    float d = target - gain;
    if (d > ramp) return gain + ramp;
    if (d < -ramp) return gain - ramp;
    return target;
}

float softKnee(float x) {
    float a = std::fabs(x);
    if (a <= kLimitThreshold) return x;
    float over = (a - kLimitThreshold) / (kCeiling - kLimitThreshold);
    float y = kLimitThreshold + (kCeiling - kLimitThreshold) * std::tanh(over);
    return x < 0 ? -y : y;
}

// 4-point Hermite interpolation between x0 and x1.
float hermite(float xm1, float x0, float x1, float x2, float t) {
    float c1 = 0.5f * (x1 - xm1);
    float c2 = xm1 - 2.5f * x0 + 2.0f * x1 - 0.5f * x2;
    float c3 = 0.5f * (x2 - xm1) + 1.5f * (x0 - x1);
    return ((c3 * t + c2) * t + c1) * t + x0;
}

struct Source {
    const float* data;
    long frames;
    int channels;
    bool wrap;

    float at(long i, int channel) const {
        if (i < 0 || i >= frames) {
            if (!wrap) return 0.0f;
            i %= frames;
            if (i < 0) i += frames;
        }
        return data[i * channels + channel];
    }
    float read(long i, float t, int channel) const {
        if (i >= 1 && i + 2 < frames) {  // the common case: all four taps inside the clip
            const float* p = data + (i - 1) * channels + channel;
            return hermite(p[0], p[channels], p[2 * channels], p[3 * channels], t);
        }
        return hermite(at(i - 1, channel), at(i, channel), at(i + 1, channel), at(i + 2, channel), t);
    }
};

}  // namespace

Mixer::Mixer(int maxVoices) : voices_(static_cast<size_t>(std::clamp(maxVoices, 1, 1 << kSlotBits))) {
    needed_.fill(1.0f);
}

Mixer::Voice* Mixer::find(VoiceId id) {
    if (id == kNoVoice) return nullptr;
    size_t slot = static_cast<size_t>(id & kSlotMask);
    if (slot >= voices_.size()) return nullptr;
    Voice& v = voices_[slot];
    return v.id == id ? &v : nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const { return const_cast<Mixer*>(this)->find(id); }

int Mixer::freeSlot() const {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].state == State::Free) return static_cast<int>(i);
    return -1;
}

VoiceId Mixer::play(ClipPtr clip, float volume, float pitch, bool loop, float pan) {
    if (!clip || clip->frames() == 0) return kNoVoice;
    ClipPtr discarded;  // released after the lock, not under it
    std::lock_guard<std::mutex> lock(mutex_);
    int slot = freeSlot();
    if (slot < 0) {
        // Cut the oldest voice that is fading out, else the oldest one-shot.
        for (int pass = 0; pass < 2 && slot < 0; ++pass) {
            std::uint64_t oldest = UINT64_MAX;
            for (size_t i = 0; i < voices_.size(); ++i) {
                const Voice& v = voices_[i];
                bool candidate = pass == 0 ? v.state == State::FadingOut : !v.loop;
                if (candidate && v.order < oldest) {
                    oldest = v.order;
                    slot = static_cast<int>(i);
                }
            }
        }
        if (slot < 0) return kNoVoice;
    }
    Voice& v = voices_[static_cast<size_t>(slot)];
    discarded = std::move(v.clip);
    v.clip = std::move(clip);
    v.id = (++serial_ << kSlotBits) | static_cast<VoiceId>(slot);
    v.state = State::Playing;
    v.loop = loop;
    v.position = 0;
    v.volume = sanitizeGain(volume);
    v.pitch = sanitizePitch(pitch);
    v.pan = sanitizePan(pan);
    // A clip starting at its beginning starts at full gain, keeping its attack crisp; the edge
    // fades below take care of clips that start or end on a step.
    v.gainLeft = v.volume * panLeft(v.pan);
    v.gainRight = v.volume * panRight(v.pan);
    v.ramp = kGainRamp;
    const AudioClip& c = *v.clip;
    const int last = c.channels * (c.frames() - 1);
    v.fadeIn = std::fabs(c.samples.front()) > kEdgeLevel || std::fabs(c.samples[c.channels - 1]) > kEdgeLevel;
    v.fadeOut = std::fabs(c.samples[last]) > kEdgeLevel || std::fabs(c.samples[last + c.channels - 1]) > kEdgeLevel;
    v.order = serial_;
    return v.id;
}

void Mixer::fadeOutCopy(const Voice& voice) {
    if (voice.gainLeft == 0.0f && voice.gainRight == 0.0f) return;
    int slot = freeSlot();
    if (slot < 0) return;
    Voice& copy = voices_[static_cast<size_t>(slot)];
    copy = voice;
    copy.id = kNoVoice;
    copy.state = State::FadingOut;
    copy.order = ++serial_;
}

void Mixer::stop(VoiceId id, float releaseSeconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = find(id);
    if (!v) return;
    if (std::isfinite(releaseSeconds) && releaseSeconds > 0.0f) {
        float ramp = std::max(v->gainLeft, v->gainRight) / (releaseSeconds * kSampleRate);
        if (ramp > 0.0f) v->ramp = std::min(kGainRamp, ramp);
    }
    v->id = kNoVoice;
    v->state = v->state == State::Playing ? State::FadingOut : State::Free;
}

void Mixer::pause(VoiceId id) {
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = find(id);
    if (!v || v->state != State::Playing) return;
    fadeOutCopy(*v);
    v->state = State::Paused;
    v->gainLeft = v->gainRight = 0.0f;
}

void Mixer::resume(VoiceId id) {
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = find(id);
    if (v && v->state == State::Paused) v->state = State::Playing;
}

void Mixer::stopAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) {
        v.id = kNoVoice;
        if (v.state == State::Playing) v.state = State::FadingOut;
        else if (v.state == State::Paused) v.state = State::Free;
    }
}

void Mixer::setVolume(VoiceId id, float volume, float glideSeconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = find(id);
    if (!v) return;
    v->volume = sanitizeGain(volume);
    v->ramp = kGainRamp;
    if (std::isfinite(glideSeconds) && glideSeconds > 0.0f) {
        float swing = std::max(std::fabs(v->gainLeft - v->volume * panLeft(v->pan)),
                               std::fabs(v->gainRight - v->volume * panRight(v->pan)));
        float ramp = swing / (glideSeconds * kSampleRate);
        if (ramp > 0.0f) v->ramp = std::min(kGainRamp, ramp);
    }
}

void Mixer::setPitch(VoiceId id, float pitch) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = find(id)) v->pitch = sanitizePitch(pitch);
}

void Mixer::setLoop(VoiceId id, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = find(id)) v->loop = loop;
}

void Mixer::setPan(VoiceId id, float pan) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = find(id)) v->pan = sanitizePan(pan);
}

void Mixer::seek(VoiceId id, double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = find(id);
    if (!v) return;
    const double frames = v->clip->frames();
    double target = std::isfinite(seconds) ? seconds * v->clip->sampleRate : 0.0;
    target = std::clamp(target, 0.0, std::nextafter(frames, 0.0));
    if (v->state == State::Playing) {
        fadeOutCopy(*v);
        v->gainLeft = v->gainRight = 0.0f;
    }
    v->position = target;
}

bool Mixer::isPlaying(VoiceId id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Voice* v = find(id);
    return v && v->state == State::Playing;
}

bool Mixer::isPaused(VoiceId id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Voice* v = find(id);
    return v && v->state == State::Paused;
}

double Mixer::time(VoiceId id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Voice* v = find(id);
    return v ? v->position / v->clip->sampleRate : 0.0;
}

void Mixer::setMasterVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    master_ = sanitizeGain(volume);
}

float Mixer::masterVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return master_;
}

int Mixer::voicesInUse() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const Voice& v : voices_) n += v.state != State::Free;
    return n;
}

int Mixer::endingVoices() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const Voice& v : voices_) n += v.state == State::FadingOut || (v.state == State::Playing && !v.loop);
    return n;
}

void Mixer::releaseFinished() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_.reserve(voices_.size());
        for (Voice& v : voices_)
            if (v.state == State::Free && v.clip) released_.push_back(std::move(v.clip));
    }
    released_.clear();
}

void Mixer::render(float* out, int frames) {
    if (!out) return;
    while (frames > 0) {
        const int n = std::min(frames, kBlockFrames);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            std::fill(block_.begin(), block_.begin() + n * kChannels, 0.0f);
            for (Voice& v : voices_)
                if (v.state == State::Playing || v.state == State::FadingOut) mixVoice(v, block_.data(), n);
            finishBlock(block_.data(), out, n);
        }
        out += n * kChannels;
        frames -= n;
    }
}

void Mixer::advance(int frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_)
        if (v.state == State::Playing || v.state == State::FadingOut) mixVoice(v, nullptr, frames);
}

// With no block, the voice only moves on: position, gain ramps and endings step exactly
// as they do when heard, so playback state is the same either way.
void Mixer::mixVoice(Voice& v, float* block, int n) {
    const AudioClip& clip = *v.clip;
    const bool fading = v.state == State::FadingOut;
    const float targetLeft = fading ? 0.0f : v.volume * panLeft(v.pan);
    const float targetRight = fading ? 0.0f : v.volume * panRight(v.pan);
    const double step = static_cast<double>(v.pitch) * clip.sampleRate / kSampleRate;
    const double frames = clip.frames();

    // An octave up or more is read from the clip's band-limited copy for that octave (not
    // for loops: the copies are not circular). Copy k runs at 1 / 2^(k-1) of the clip's rate.
    int level = 0;
    if (!v.loop && !clip.octaves.empty() && step >= 2.0) {
        level = std::min(static_cast<int>(std::floor(std::log2(step))), static_cast<int>(clip.octaves.size()));
    }
    const std::vector<float>& data = level == 0 ? clip.samples : clip.octaves[static_cast<size_t>(level - 1)];
    const Source src{data.data(), static_cast<long>(data.size()) / clip.channels, clip.channels, v.loop};
    const double scale = level == 0 ? 1.0 : std::ldexp(1.0, -(level - 1));
    const bool stereo = clip.channels == 2;
    const double edge = kEdgeSeconds * clip.sampleRate;

    for (int i = 0; i < n; ++i) {
        v.gainLeft = approach(v.gainLeft, targetLeft, v.ramp);
        v.gainRight = approach(v.gainRight, targetRight, v.ramp);
        float envelope = 1.0f;
        if (v.fadeIn) {
            if (v.position < edge) envelope = static_cast<float>(v.position / edge);
            else v.fadeIn = false;  // once: a loop's later passes run on unfaded
        }
        if (v.fadeOut && !v.loop && frames - v.position < edge)
            envelope = std::min(envelope, static_cast<float>((frames - v.position) / edge));
        if (block) {
            const double p = v.position * scale;
            const long index = static_cast<long>(p);
            const float t = static_cast<float>(p - static_cast<double>(index));
            const float left = src.read(index, t, 0);
            const float right = stereo ? src.read(index, t, 1) : left;
            block[2 * i] += left * v.gainLeft * envelope;
            block[2 * i + 1] += right * v.gainRight * envelope;
        }

        if (fading && v.gainLeft == 0.0f && v.gainRight == 0.0f) {
            v.state = State::Free;
            return;
        }
        v.position += step;
        if (v.position >= frames) {
            if (!v.loop) {
                v.state = State::Free;
                v.id = kNoVoice;
                return;
            }
            v.position = std::fmod(v.position, frames);
        }
    }
}

// A look-ahead limiter: each frame waits kLookAheadFrames in the delay line while the gain
// glides down to what the loudest frame of the window needs, so a peak arrives already
// turned down instead of being squared off. It recovers over 150 ms; a single voice below
// the threshold is never touched. The soft knee catches the little the glide leaves over.
void Mixer::finishBlock(const float* block, float* out, int n) {
    for (int i = 0; i < n; ++i) {
        float left = block[2 * i] * master_;
        float right = block[2 * i + 1] * master_;
        float peak = std::max(std::fabs(left), std::fabs(right));
        float& need = needed_[static_cast<size_t>(neededPos_)];
        limitedFrames_ -= need < 1.0f;
        need = peak > kLimitThreshold ? kLimitThreshold / peak : 1.0f;
        limitedFrames_ += need < 1.0f;
        neededPos_ = (neededPos_ + 1) % static_cast<int>(needed_.size());
        // The window is scanned only while it holds a frame over the threshold.
        float target = limitedFrames_ > 0 ? *std::min_element(needed_.begin(), needed_.end()) : 1.0f;
        limiterGain_ += (target - limiterGain_) * (target < limiterGain_ ? kLimiterAttack : kLimiterRelease);
        if (limiterGain_ > 0.999999f) limiterGain_ = 1.0f;  // back to exactly unity once recovered

        float* slot = &delay_[static_cast<size_t>(2 * delayPos_)];
        out[2 * i] = softKnee(slot[0] * limiterGain_);
        out[2 * i + 1] = softKnee(slot[1] * limiterGain_);
        slot[0] = left;
        slot[1] = right;
        delayPos_ = (delayPos_ + 1) % kLookAheadFrames;
    }
}

}  // namespace engine
