#pragma once
// The mixer's loops, pictures and channel list, made in code once and kept.
#include <array>
#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace Game_16::art {

inline constexpr int kChannels = 7;

struct Channel {
    const char* label;
    engine::Color color;
    float startVolume;
};
// Sea, rain, fire, river, bird, star (the night's insects), keyboard.
const std::array<Channel, kChannels>& channels();

// How far all seven together at full volume may reach: about 3 dB under full scale.
inline constexpr float kMixPeak = 0.7f;
// How long the crossfade where a loop wraps lasts, at most.
inline constexpr double kCrossfadeSeconds = 0.5;

// Makes interleaved audio loop without a seam: its tail is faded into its head with equal
// power over `fadeFrames` (at most a quarter of it), and the tail is dropped, so the last
// frame runs on into the first as it did into the tail.
std::vector<float> crossfadeWrap(const std::vector<float>& samples, int channels, int fadeFrames);

// The seven loops in channel order, crossfaded at the wrap and scaled together so that
// all seven at full volume stay under kMixPeak.
const std::vector<engine::ClipPtr>& loops();

struct Looks {
    engine::SpritePtr backdrop, card, track, handle;
    std::array<engine::SpritePtr, kChannels> icons;
};
const Looks& looks();

void paintIcon(engine::Image& img);

}  // namespace Game_16::art
