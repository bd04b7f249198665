// The ambient mixer: seven looping channels, one slider each, and what they sound like.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "kit/main_canvas.h"
#include "tests/support/harness.h"
#include "toys/ambient-mixer/AmbientRelaxingController.h"
#include "toys/ambient-mixer/art.h"
#include "toys/ambient-mixer/scene.h"

namespace {

using Game_16::AmbientRelaxingController;
using engine::AudioSource;
using engine::Ref;
using engine::Slider;

// Pointers to members, not to objects: one index finds the slider and the audio source of the same
// channel, and nothing is bound until a test applies them to the loaded controller.
struct Channel {
    Ref<Slider> AmbientRelaxingController::*slider;
    Ref<AudioSource> AmbientRelaxingController::*audio;
};
// Row i must describe the same channel as entry i of art::channels(), since the start volumes are
// compared by index. Row 0 must stay the sea, which the dragging test moves. The loops below count
// to a literal 7, so a new row needs those changed too.
const Channel kChannels[] = {
    {&AmbientRelaxingController::slider_Sea, &AmbientRelaxingController::audio_Sea},
    {&AmbientRelaxingController::slider_Rain, &AmbientRelaxingController::audio_Rain},
    {&AmbientRelaxingController::slider_Fire, &AmbientRelaxingController::audio_Fire},
    {&AmbientRelaxingController::slider_River, &AmbientRelaxingController::audio_River},
    {&AmbientRelaxingController::slider_Bird, &AmbientRelaxingController::audio_Bird},
    {&AmbientRelaxingController::slider_Star, &AmbientRelaxingController::audio_Star},
    {&AmbientRelaxingController::slider_Keyboard, &AmbientRelaxingController::audio_Keyboard},
};

class AmbientMixerTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, which is why the tests use mixer
    // without checking it again.
    void SetUp() override {
        ASSERT_TRUE(h.load(Game_16::entry().buildIndex));
        h.step();
        mixer = h.component<AmbientRelaxingController>();
        ASSERT_NE(mixer, nullptr);
    }
    // Applies the row's member pointer to mixer and hands out the raw pointer. Only the first test
    // checks these for null; the others take the wiring for granted.
    Slider* slider(int i) { return (mixer->*kChannels[i].slider).get(); }
    AudioSource* audio(int i) { return (mixer->*kChannels[i].audio).get(); }

    harness::Harness h;
    AmbientRelaxingController* mixer = nullptr;
};

TEST_F(AmbientMixerTest, AllSevenPlayLoopedFromTheStartAtTheScenesVolumes) {
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(audio(i), nullptr);
        ASSERT_NE(slider(i), nullptr);
        EXPECT_TRUE(audio(i)->isPlaying()) << i;
        EXPECT_TRUE(audio(i)->loop) << i;
        EXPECT_FLOAT_EQ(audio(i)->volume, Game_16::art::channels()[static_cast<size_t>(i)].startVolume) << i;
        // The slider has to start where the volume does, or the first touch would make the sound
        // jump.
        EXPECT_FLOAT_EQ(slider(i)->value(), audio(i)->volume) << i;
    }
}

// Each slider goes to a value of its own that no channel starts at, so a slider driving
// another channel, or reading another slider, shows; then each is silenced in turn.
TEST_F(AmbientMixerTest, EachSliderSetsOnlyItsOwnChannel) {
    for (int i = 0; i < 7; ++i)
        for (int moved = 0; moved < 7; ++moved)
            ASSERT_NE(Game_16::art::channels()[static_cast<size_t>(i)].startVolume, 0.12f + 0.11f * moved);
    for (float silenced : {-1.0f, 0.0f}) {
        for (int moved = 0; moved < 7; ++moved) {
            std::vector<float> before;
            for (int i = 0; i < 7; ++i) before.push_back(audio(i)->volume);
            const float target = silenced < 0 ? 0.12f + 0.11f * static_cast<float>(moved) : silenced;
            slider(moved)->setValue(target);
            for (int i = 0; i < 7; ++i)
                EXPECT_FLOAT_EQ(audio(i)->volume, i == moved ? target : before[static_cast<size_t>(i)])
                    << moved << " " << i;
            for (int i = 0; i < 7; ++i) EXPECT_TRUE(audio(i)->isPlaying()) << "a silenced channel plays on";
        }
    }
}

// Each channel's disc shows its part in the mix: its own colour at full volume, grey when
// silenced, in between as the slider goes.
TEST_F(AmbientMixerTest, EachDiscGreysAsItsChannelIsTurnedDown) {
    auto disc = [&](int i) { return slider(i)->gameObject()->parent()->find("Disc")->getComponent<engine::ImageView>(); };
    auto distance = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    };
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(disc(i), nullptr) << i;
        const engine::Color own = Game_16::art::channels()[static_cast<size_t>(i)].color;
        float last = -1;
        for (float v : {1.0f, 0.5f, 0.0f}) {
            slider(i)->setValue(v);
            const float away = distance(disc(i)->color, own);
            if (v == 1.0f) {
                EXPECT_LT(away, 1e-4f) << i;
            }
            EXPECT_GT(away, last) << i << " " << v;
            last = away;
        }
        // The disc turned down before stays as it was left.
        if (i > 0) {
            EXPECT_GT(distance(disc(i - 1)->color, Game_16::art::channels()[static_cast<size_t>(i - 1)].color), 0.05f);
        }
    }
}

TEST_F(AmbientMixerTest, DraggingASliderChangesTheVolumeInTheSameFrameAllTheWay) {
    Slider* sea = slider(0);
    engine::GameObject* track = sea->gameObject();
    // Both points are read before the press, since the handle travels with the drag and later
    // offsets are measured from where it began.
    const engine::Vec2 at = *h.screenPoint(sea->handleRect->gameObject());
    const engine::Vec2 mid = *h.screenPoint(track);
    h.down(0, at.x, at.y);
    h.step();
    // Read after the press, so a small shift caused by the press itself does not count as the
    // first move.
    float last = audio(0)->volume;
    // Offsets run 15, 30 and so on to 90 pixels from the starting point. Each must raise the
    // volume strictly, so the sea has to start low enough that the handle does not reach the right
    // end within 90 pixels.
    for (int i = 1; i <= 6; ++i) {
        h.move(0, at.x + 15.0f * i, at.y);
        h.step();
        EXPECT_GT(audio(0)->volume, last) << i;
        EXPECT_FLOAT_EQ(audio(0)->volume, sea->value());
        last = audio(0)->volume;
    }
    h.move(0, mid.x - 2000, at.y);  // far past the left end
    h.step();
    // Exactly zero, not merely near it: a drag past the end must clamp.
    EXPECT_EQ(audio(0)->volume, 0.0f);
    h.up(0, mid.x - 2000, at.y);
    h.step();
}

TEST_F(AmbientMixerTest, ItPlaysOnWhateverTheSoundSwitchSays) {
    EXPECT_TRUE(Game_16::entry().ignoresSoundSwitch);
    MainCanvas::Instance()->SoundBtn();
    // One frame passes so that anything reacting to the switch has had its chance to stop a
    // source.
    h.step();
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(audio(i)->isPlaying()) << i;
}

// The largest step between neighbouring samples of one channel, over a range of frames.
float largestStep(const std::vector<float>& s, size_t from, size_t to, int channel) {
    // Samples are interleaved in pairs, so frame f of a channel lies at f * 2 + channel and its
    // neighbour two floats away. The range excludes `to`, and fewer than two frames give 0.
    float step = 0;
    for (size_t f = from + 1; f < to; ++f) step = std::max(step, std::fabs(s[f * 2 + channel] - s[(f - 1) * 2 + channel]));
    return step;
}
TEST(AmbientLoops, TheCrossfadeJoinsTheTailIntoTheHead) {
    // A rising ramp jumps from its top back to its bottom where it wraps; faded, the last
    // frame runs on into the first.
    const int frames = 1000, fade = 100;
    std::vector<float> ramp;
    // Each value goes in twice, once per channel, making 2000 floats that rise from 0 to 0.999.
    for (int i = 0; i < frames; ++i) ramp.insert(ramp.end(), 2, static_cast<float>(i) / frames);
    const std::vector<float> out = Game_16::art::crossfadeWrap(ramp, 2, fade);
    // The fade shortens the sound by its own length: 1000 - 100 leaves 900 frames, or 1800 floats.
    // By the same sum the 5000 below is cut to 250 and leaves 750 frames.
    ASSERT_EQ(out.size(), static_cast<size_t>(2 * (frames - fade)));
    // Compares the first channel of the first frame with that of the last, at index 1798.
    // Neighbouring ramp frames differ by 0.001, while an unfaded wrap would jump by 0.999.
    EXPECT_LT(std::fabs(out.front() - out[out.size() - 2]), 0.01f);
    // A fade longer than a quarter of the sound is cut to a quarter; nothing to fade, as is.
    EXPECT_EQ(Game_16::art::crossfadeWrap(ramp, 2, 5000).size(), static_cast<size_t>(2 * (frames - frames / 4)));
    EXPECT_EQ(Game_16::art::crossfadeWrap(ramp, 2, 0).size(), ramp.size());
    EXPECT_TRUE(Game_16::art::crossfadeWrap({}, 2, 100).empty());
}

TEST(AmbientLoops, NoLoopHasASeamWhereItWraps) {
    const auto& loops = Game_16::art::loops();
    ASSERT_EQ(loops.size(), 7u);
    for (const auto& clip : loops) {
        ASSERT_NE(clip, nullptr);
        ASSERT_EQ(clip->channels, 2);
        const std::vector<float>& s = clip->samples;
        const size_t n = s.size() / 2;
        // This must be fatal: with no frames, n - 1 below would wrap round to a huge unsigned
        // index.
        ASSERT_GT(n, 48000u) << clip->name;
        for (int c = 0; c < 2; ++c) {
            // The step across the wrap is no larger than the sound's own steps.
            const float wrapStep = std::fabs(s[c] - s[(n - 1) * 2 + c]);
            // The limit comes from the clip itself, so a crackling loop may step further at its
            // wrap than a smooth one.
            EXPECT_LE(wrapStep, largestStep(s, 0, n, c)) << clip->name;
        }
    }
}

TEST(AmbientLoops, AcrossTheWrapEachPlaysOnAsTheSoundItWasMadeFrom) {
    // The faded loop's last frames and first frames are, within a hair, the unbroken run
    // of the sound it was cut from: nothing changes at the wrap but the place in the file.
    using engine::synth::Ambience;
    for (Ambience kind : {Ambience::Sea, Ambience::Rain, Ambience::Fire, Ambience::River, Ambience::Birds,
                          Ambience::NightInsects, Ambience::KeyboardTyping}) {
        const engine::ClipPtr raw = engine::synth::ambientLoop(kind);
        ASSERT_NE(raw, nullptr);
        // The fade is counted in frames at the clip's own rate, the unit crossfadeWrap takes.
        const int fade = static_cast<int>(Game_16::art::kCrossfadeSeconds * raw->sampleRate);
        const std::vector<float> looped = Game_16::art::crossfadeWrap(raw->samples, 2, fade);
        const long n = static_cast<long>(looped.size() / 2);
        const long cut = n;  // where the faded loop's wrap sits in the original
        float worst = 0;
        for (long k = -200; k < 200; ++k) {
            // Adding n first keeps the remainder from going negative: k = -200 reads looped frame
            // n - 200, -1 reads n - 1 and 0 reads frame 0. The raw index runs straight on from n -
            // 200 to n + 199, so the raw sound needs at least 200 frames beyond n.
            const long at = (k + n) % n;
            for (int c = 0; c < 2; ++c)
                worst = std::max(worst, std::fabs(looped[static_cast<size_t>(at * 2 + c)] -
                                                  raw->samples[static_cast<size_t>((cut + k) * 2 + c)]));
        }
        EXPECT_LT(worst, 0.015f) << raw->name;
    }
}

TEST_F(AmbientMixerTest, AllSevenAtFullVolumeNeverClip) {
    for (int i = 0; i < 7; ++i) slider(i)->setValue(1.0f);
    h.step();
    engine::Mixer& m = h.world().system<engine::AudioSystem>().mixer();
    // Longer than the longest loop, so every channel wraps at least once.
    double longest = 0;
    for (const auto& clip : Game_16::art::loops()) longest = std::max(longest, clip->length());
    const int frames = static_cast<int>((longest + 2.0) * engine::Mixer::kSampleRate);
    // Room for 4800 frames of two channels, the amount each render call below fills.
    std::vector<float> block(2 * 4800);
    float peak = 0;
    double sum = 0;
    for (int done = 0; done < frames; done += 4800) {
        m.render(block.data(), 4800);
        for (float v : block) {
            peak = std::max(peak, std::fabs(v));
            // Summed in double, because adding millions of tiny squares to a float would lose the
            // late ones.
            sum += static_cast<double>(v) * v;
        }
    }
    // The root mean square over both channels, hence two samples for each frame. Peak and level
    // together rule out a mix that avoids clipping just by being nearly silent.
    const double level = std::sqrt(sum / (2.0 * frames));
    EXPECT_LT(peak, 0.8f) << "about 2 dB under full scale, without the master limiter's help";
    EXPECT_GT(level, 0.03) << "and still clearly heard";
}

}  // namespace
