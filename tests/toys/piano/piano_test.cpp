// The piano driven like a player: fingers on keys in window pixels (top-left origin, the
// same pixels the keyboard lays itself out in), heard through each key's two voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/draw_list_2d.h"
#include "engine/services/preferences.h"
#include "tests/support/harness.h"
#include "toys/piano/PianoTouchScript.h"
#include "toys/piano/scene.h"

namespace {

using Game_17::PianoTouchScript;

// White keys take the low indices from left to right, starting with A0 at 0, so an octave is seven
// apart: D1 is 3, C1 is 2, and C4 is 2 + 3 * 7 = 23.
constexpr int kA4 = 28, kD1 = 3, kC4 = 23, kD4 = 24, kE4 = 25;
// Black keys are numbered after the white ones, five to an octave: C#1 is 53, so C#4 is 53 + 3 * 5
// = 68.
constexpr int kCSharp1 = 53, kDSharp1 = 54, kCSharp4 = 68, kDSharp4 = 69;

// Each test gets its own fixture, and with it a freshly loaded piano scene, so notes, sliders and
// volumes changed by one test don't reach the next.
class PianoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here makes gtest skip the test body, so the tests can use piano without
        // a null check.
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(Game_17::entry().buildIndex));
        h.step();
        piano = h.component<PianoTouchScript>();
        ASSERT_NE(piano, nullptr);
    }

    // A point in the lower (white-only) half of white key k, or the upper half of key k.
    engine::Vec2 lower(int k) const { return centre(piano->playRects[static_cast<size_t>(k)]); }
    engine::Vec2 upper(int k) const {
        return k < Game_17::kWhiteKeyCount ? centre(piano->topRects[static_cast<size_t>(k)])
                                           : centre(piano->playRects[static_cast<size_t>(k)]);
    }
    static engine::Vec2 centre(const engine::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

    // press() and lift() need an h.step() afterwards before the piano reacts. Several presses
    // before one step therefore land in the same frame, which the chord tests rely on. After tap()
    // the tests read the result without a step of their own.
    void press(int finger, engine::Vec2 p) { h.down(finger, p.x, p.y); }
    void lift(int finger, engine::Vec2 p) { h.up(finger, p.x, p.y); }
    void tap(engine::Vec2 p) { h.tap(p.x, p.y); }

    // Moves the keyboard so that white key k sits near the left edge.
    void scrollTo(int k) {
        // W / keys is the width of one white key and the slider counts scrolled pixels: with 10
        // keys across 960 pixels, key 20 needs 20 * 96 = 1920. It reads the current keys, so step
        // once after changing the zoom and before calling this.
        piano->hSliderValue = piano->W / piano->keys * static_cast<float>(k);
        // The key rectangles follow the slider when a frame runs; without this step lower() would
        // still give the old positions.
        h.step();
    }

    // note[k] names the voice that the next strike will use: 1 for this one, 2 for voice2. The
    // voice struck last is therefore the other one.
    engine::AudioSource& voice1(int k) { return *piano->Sounds1[static_cast<size_t>(k)].get(); }
    engine::AudioSource& voice2(int k) { return *piano->Sounds2[static_cast<size_t>(k)].get(); }
    // Strikes so far, as the voice each key would use next tells (one strike flips it).
    std::vector<int> keysPlaying() {
        // Collects the keys with either voice still sounding, at whatever volume, so a damped key
        // counts and a key struck twice appears once. The result is in index order, which puts
        // white keys before black ones.
        std::vector<int> out;
        for (int k = 0; k < Game_17::kKeyCount; ++k)
            if (voice1(k).isPlaying() || voice2(k).isPlaying()) out.push_back(k);
        return out;
    }

    // The harness owns the world that piano points into, so a test that loads the scene again has
    // to look the component up again.
    harness::Harness h;
    PianoTouchScript* piano = nullptr;
};

TEST(PianoTables, EveryKeySoundsOneSemitoneApartFromA0ToC8) {
    // The table follows the key numbering, white keys first, so it must be sorted before
    // neighbouring semitones can be compared.
    std::vector<int> semitones(Game_17::pitches1.begin(), Game_17::pitches1.begin() + Game_17::kKeyCount);
    std::sort(semitones.begin(), semitones.end());
    // The sorted values must run from -24 for A0 to 63 for C8; a duplicate or a gap would shift
    // the entries after it and fail.
    for (int i = 0; i < Game_17::kKeyCount; ++i) EXPECT_EQ(semitones[static_cast<size_t>(i)], i - 24) << i;
    // A4, MIDI 69, is semitone 24.
    EXPECT_EQ(Game_17::pitches1[kA4], 24);
}

TEST_F(PianoTest, LiftingAFingerPrintsNothingOutsideAVerboseRun) {
    const engine::LogCounts before = engine::logCounts();
    press(0, lower(kC4));
    h.step();
    lift(0, lower(kC4));
    h.step();
    press(1, lower(kD4));
    h.step();
    h.world().system<engine::Input>().pointerCancel(1);
    h.step();
    const engine::LogCounts after = engine::logCounts();
    EXPECT_EQ(after.info, before.info);
    EXPECT_EQ(after.debug, before.debug + 2) << "one line for the lift, one for the cancel";
}

TEST_F(PianoTest, SetsUpTwoVoicesPerKeyAndTheMiddleOfTheScroll) {
    EXPECT_EQ(h.world().screen.width, 960);  // landscape
    // The header starts below the overlay's bar.
    EXPECT_GT(piano->movedowntopbar, 0);
    EXPECT_LT(piano->movedowntopbar, 108);
    EXPECT_EQ(piano->yOffset, 540 / 5);
    // What is left for the keys under a header of 540 / 5 = 108 pixels: 432.
    EXPECT_FLOAT_EQ(piano->H, 540.0f - 108.0f);
    EXPECT_FLOAT_EQ(piano->keys, 10.0f);
    // This is 2016 pixels, half of the scroll range of 52 * 96 - 960 = 4032. White key 21 then
    // sits at the left edge, so C4, E4 and A4 can be tapped without scrolling.
    EXPECT_FLOAT_EQ(piano->hSliderValue, 2.1f * 960.0f);
    EXPECT_FLOAT_EQ(piano->CurrentVol, piano->Vol1);
    EXPECT_EQ(piano->OctaveOffset, -22);
    // A set of addresses shows sharing: if two keys used one source, it would hold fewer than 2 *
    // 88 = 176 entries.
    std::set<const engine::AudioSource*> voices;
    for (int k = 0; k < Game_17::kKeyCount; ++k) {
        ASSERT_TRUE(piano->Sounds1[static_cast<size_t>(k)]);
        ASSERT_TRUE(piano->Sounds2[static_cast<size_t>(k)]);
        voices.insert(&voice1(k));
        voices.insert(&voice2(k));
        EXPECT_EQ(voice1(k).clip, piano->Instrument1);
        EXPECT_EQ(piano->note[static_cast<size_t>(k)], 1);
    }
    EXPECT_EQ(voices.size(), 176u);
}

// Every point of the keyboard belongs to exactly one key, at any zoom and scroll.
TEST_F(PianoTest, TouchZonesTileTheKeyboard) {
    for (float zoom : {5.0f, 10.0f, 13.7f, 20.0f}) {
        piano->vSliderValue = zoom;
        // The whole keyboard is 52 white keys of W / zoom pixels, less the one window that is
        // visible. At zoom 10 that is 4992 - 960 = 4032.
        piano->hSliderValue = piano->W * 52.0f / zoom - piano->W;  // the far right end
        h.step();
        for (float x = 0.5f; x < piano->W; x += 7.3f)
            for (float y = static_cast<float>(piano->yOffset + piano->movedowntopbar) + 0.5f; y < 540.0f; y += 11.1f) {
                // Counting the owners catches both faults: 0 is a gap where a touch would be
                // silent, 2 an overlap where one touch would strike two keys.
                int owners = 0;
                for (int k = 0; k < Game_17::kKeyCount; ++k) owners += piano->keyHolds(k, {x, y}) ? 1 : 0;
                ASSERT_EQ(owners, 1) << "zoom " << zoom << " at " << x << ", " << y;
            }
        // Nothing in the header.
        for (int k = 0; k < Game_17::kKeyCount; ++k)
            EXPECT_FALSE(piano->keyHolds(
                k, {piano->W * 0.5f, static_cast<float>(piano->yOffset + piano->movedowntopbar) - 1.0f}));
    }
}

// Row by row: where the black keys end and the white keys' lower zones begin, no pixel
// row strikes two keys (the split is taken at half the bar offset, which stays even).
TEST_F(PianoTest, NoPixelRowBelongsToTwoKeys) {
    EXPECT_EQ(piano->movedowntopbar % 2, 0);
    h.step();
    for (float x = 0.5f; x < piano->W; x += 3.1f)
        for (int row = piano->yOffset + piano->movedowntopbar; row < 540; ++row) {
            // The centre of the pixel row. Each row is visited because the coarser grid of the
            // tiling test could step over an overlap one row high.
            const float y = static_cast<float>(row) + 0.5f;
            int owners = 0;
            for (int k = 0; k < Game_17::kKeyCount; ++k) owners += piano->keyHolds(k, {x, y}) ? 1 : 0;
            ASSERT_EQ(owners, 1) << "at " << x << ", " << y;
        }
}

// The black key's picture is key from side to side: what looks like a black key is one.
TEST_F(PianoTest, TheBlackKeyPictureIsKeyFromSideToSide) {
    const engine::Image& img = piano->BlackKey->image();
    for (int y : {img.height() / 10, img.height() / 2, img.height() * 9 / 10})
        for (int x = 3; x < img.width() - 3; ++x) EXPECT_GT(img.get(x, y).a, 240) << x << ", " << y;
}

// The keys are painted at the pixel size they are drawn, whatever the window and zoom, and
// drawn on whole pixels at that size, so every texel lands on one pixel: sharp at five keys
// across a wide window as at twenty across a small one.
TEST(PianoKeyArt, KeyPicturesAreDrawnTexelForPixelAtEveryZoomAndWindow) {
    struct Case {
        int width, height;
        float zoom;
    };
    for (const Case c : {Case{540, 960, 10}, Case{540, 960, 20}, Case{1920, 1080, 5}, Case{1920, 1080, 13.7f},
                         Case{1280, 720, 7.3f}}) {
        harness::Options o;
        o.width = c.width;
        o.height = c.height;
        harness::Harness h(o);
        ASSERT_TRUE(h.load(Game_17::entry().buildIndex));
        h.step();
        auto* piano = h.component<PianoTouchScript>();
        ASSERT_NE(piano, nullptr);
        piano->vSliderValue = c.zoom;
        h.step(10);
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height) + " zoom " + std::to_string(c.zoom);
        const engine::Rect white = piano->Rects[0], black = piano->playRects[Game_17::kWhiteKeyCount];
        EXPECT_EQ(piano->WhiteKey->width(), static_cast<int>(std::ceil(white.width - 0.001f))) << at;
        EXPECT_EQ(piano->WhiteKey->height(), static_cast<int>(std::lround(white.height))) << at;
        EXPECT_EQ(piano->WhiteKeyDown->width(), piano->WhiteKey->width()) << at;
        // A piano's proportions: a black key about 0.6 of a white one.
        EXPECT_NEAR(piano->BlackKey->width(), white.width * 0.58f, 1.0f) << at;
        EXPECT_EQ(piano->BlackKey->height(), static_cast<int>(std::lround(black.height))) << at;
        EXPECT_EQ(piano->BlackKeyDown->height(), piano->BlackKey->height()) << at;
        int keyQuads = 0;
        for (const engine::DrawItem2D& d : h.world().system<engine::DrawList2D>().items()) {
            if (d.texture != piano->WhiteKey && d.texture != piano->BlackKey) continue;
            ++keyQuads;
            EXPECT_FLOAT_EQ(d.corners[2].x - d.corners[0].x, static_cast<float>(d.texture->width())) << at;
            EXPECT_FLOAT_EQ(d.corners[2].y - d.corners[0].y, static_cast<float>(d.texture->height())) << at;
            EXPECT_FLOAT_EQ(d.corners[0].x, std::round(d.corners[0].x)) << at;
            EXPECT_FLOAT_EQ(d.corners[0].y, std::round(d.corners[0].y)) << at;
        }
        EXPECT_EQ(keyQuads, Game_17::kKeyCount) << at;
        // Each black key is drawn centred on its zone, within a pixel.
        for (const engine::DrawItem2D& d : h.world().system<engine::DrawList2D>().items()) {
            if (d.texture != piano->BlackKey) continue;
            const float centre = (d.corners[0].x + d.corners[2].x) * 0.5f;
            bool onAZone = false;
            for (int k = Game_17::kWhiteKeyCount; k < Game_17::kKeyCount; ++k) {
                const engine::Rect& zone = piano->playRects[static_cast<size_t>(k)];
                onAZone = onAZone || std::fabs(zone.x + zone.width * 0.5f - centre) <= 1.0f;
            }
            EXPECT_TRUE(onAZone) << at << " black key centred at " << centre;
        }
    }
}

// A zoom being dragged is drawn with the keys it has (painting takes milliseconds); once
// the zoom rests, the keys are painted once at the new size.
TEST_F(PianoTest, KeysArePaintedAfreshOnceTheZoomRests) {
    const engine::TexturePtr before = piano->WhiteKey;
    const float thumbY = static_cast<float>(piano->yOffset / 2 - piano->yOffset / 10 + piano->movedowntopbar) + 20.0f;
    const float sliderLeft = piano->W - static_cast<float>(piano->yOffset / 4) - piano->W / 5;
    const float from = sliderLeft + piano->W / 5 * 0.33f;
    h.down(0, from, thumbY);
    h.step();
    std::set<const engine::Texture*> seen;
    for (int i = 1; i <= 20; ++i) {
        h.move(0, from - static_cast<float>(i) * 2.0f, thumbY);
        h.step();
        seen.insert(piano->WhiteKey.get());
    }
    EXPECT_LT(piano->keys, 9.0f);
    EXPECT_EQ(seen, std::set<const engine::Texture*>{before.get()});
    h.step(10);  // the finger rests on the slider
    EXPECT_NE(piano->WhiteKey, before);
    EXPECT_EQ(piano->WhiteKey->width(), static_cast<int>(std::ceil(piano->W / piano->keys - 0.001f)));
    const engine::TexturePtr rested = piano->WhiteKey;
    h.up(0, from - 40.0f, thumbY);
    h.step(10);
    EXPECT_EQ(piano->WhiteKey, rested);
}

// A black key's shadow is soft: strongest under the key's front edge, fading down the white
// key and to both sides to nothing at the picture's edges, with no step on the way.
TEST_F(PianoTest, TheBlackKeyShadowFadesOutWithoutAHardEdge) {
    const engine::Image& shadow = piano->BlackKeyShadow->image();
    const int keyW = piano->BlackKey->width(), keyH = piano->BlackKey->height();
    const int padX = (shadow.width() - keyW) / 2;
    ASSERT_GT(padX, 2);
    ASSERT_GT(shadow.height() - keyH, 2);
    for (int y = 0; y < shadow.height(); ++y) {
        EXPECT_LE(shadow.get(0, y).a, 1) << y;
        EXPECT_LE(shadow.get(shadow.width() - 1, y).a, 1) << y;
    }
    for (int x = 0; x < shadow.width(); ++x) EXPECT_LE(shadow.get(x, shadow.height() - 1).a, 1) << x;
    const int mid = shadow.width() / 2;
    EXPECT_GT(shadow.get(mid, keyH).a, 40);
    int largestStep = 0;
    for (int y = keyH; y + 1 < shadow.height(); ++y) {
        const int a = shadow.get(mid, y).a, below = shadow.get(mid, y + 1).a;
        EXPECT_LE(below, a) << y;
        largestStep = std::max(largestStep, a - below);
    }
    EXPECT_LT(largestStep, shadow.get(mid, keyH).a / 3);
}

TEST_F(PianoTest, A4PlaysAtTheSemitoneRuleForEachInstrument) {
    struct Case {
        int instrument;
        float pitch;
    };
    // The pitch is 2 to the power (semitone + offset) / 12. A4 is semitone 24, so offsets of -22,
    // -12 and -21 leave 2, 12 and 3 semitones; 12 is a full octave, hence 2.0.
    for (const Case& c : {Case{1, std::pow(2.0f, 2.0f / 12.0f)}, Case{2, 2.0f}, Case{3, std::pow(2.0f, 3.0f / 12.0f)}}) {
        piano->inst1 = piano->inst2 = piano->inst3 = false;
        // Offset and volume are set directly, so this checks the pitch rule without depending on
        // the header buttons.
        if (c.instrument == 1) piano->OctaveOffset = piano->Inst1Offset, piano->CurrentVol = piano->Vol1;
        if (c.instrument == 2) piano->OctaveOffset = piano->Inst2Offset, piano->CurrentVol = piano->Vol2;
        if (c.instrument == 3) piano->OctaveOffset = piano->Inst3Offset, piano->CurrentVol = piano->Vol3;
        // Read before the tap, because the strike flips it. Over the three cases A4 uses its
        // first, second and first voice again.
        const int used = piano->note[kA4];
        tap(lower(kA4));
        engine::AudioSource& v = used == 1 ? voice1(kA4) : voice2(kA4);
        EXPECT_NEAR(v.pitch, c.pitch, 1e-5f) << "instrument " << c.instrument;
        EXPECT_FLOAT_EQ(v.volume, piano->CurrentVol);
        EXPECT_TRUE(v.isPlaying());
    }
}

TEST_F(PianoTest, InstrumentButtonsSwapTheClipOffsetAndVolume) {
    const float side = static_cast<float>(piano->yOffset / 2);
    const float top = static_cast<float>(piano->yOffset / 2 - piano->yOffset / 4 + piano->movedowntopbar);
    // Counts quarter-header steps of 27 pixels to the left of the middle, so a negative number
    // lies to the right. With integer division, 5, 2, -1 and -4 give centres at x = 359, 440, 521
    // and 602: sustain, then instruments 1, 2 and 3.
    auto buttonCentre = [&](int a) {
        return engine::Vec2{piano->W * 0.5f - static_cast<float>(a * (piano->yOffset / 4)) -
                                static_cast<float>(piano->yOffset / 8) + side * 0.5f,
                            top + side * 0.5f};
    };
    tap(buttonCentre(-1));
    EXPECT_TRUE(piano->inst2);
    EXPECT_FALSE(piano->inst1);
    EXPECT_EQ(piano->OctaveOffset, -12);
    EXPECT_FLOAT_EQ(piano->CurrentVol, piano->Vol2);
    for (int k : {0, 40, 87}) EXPECT_EQ(voice2(k).clip, piano->Instrument2);
    tap(lower(kA4));
    // Semitone 24 with offset -12 is one octave up, so the pitch doubles. It is A4's first strike,
    // so voice 1 carries it.
    EXPECT_NEAR(voice1(kA4).pitch, 2.0f, 1e-5f);

    tap(buttonCentre(-4));
    EXPECT_TRUE(piano->inst3);
    EXPECT_EQ(piano->OctaveOffset, -21);
    EXPECT_EQ(voice1(10).clip, piano->Instrument3);

    tap(buttonCentre(2));
    EXPECT_TRUE(piano->inst1);
    EXPECT_FALSE(piano->inst3);
    EXPECT_EQ(voice1(10).clip, piano->Instrument1);

    // The sustain button flips sustain; none of these taps struck a key.
    EXPECT_TRUE(piano->sustain);
    tap(buttonCentre(5));
    EXPECT_FALSE(piano->sustain);
    tap(buttonCentre(5));
    EXPECT_TRUE(piano->sustain);
    // A4 comes from the one tap on the keyboard above; it still rings after the later instrument
    // changes.
    EXPECT_EQ(keysPlaying(), std::vector<int>{kA4});
}

TEST_F(PianoTest, TheUpperHalfOfD1BelongsToItsBlackNeighbours) {
    scrollTo(0);
    // The full key, not its touch zone, so that quarters of its width and height can be picked. At
    // the default zoom D1 spans x = 288 to 384 here, and the upper half is split between C#1 and
    // D#1.
    const engine::Rect d1 = piano->Rects[kD1];
    const float upperY = d1.y + d1.height * 0.25f, lowerY = d1.y + d1.height * 0.75f;
    EXPECT_FALSE(piano->keyHolds(kD1, {d1.x + d1.width * 0.25f, upperY}));
    EXPECT_FALSE(piano->keyHolds(kD1, {d1.x + d1.width * 0.75f, upperY}));
    EXPECT_TRUE(piano->keyHolds(kCSharp1, {d1.x + d1.width * 0.25f, upperY}));
    EXPECT_TRUE(piano->keyHolds(kDSharp1, {d1.x + d1.width * 0.75f, upperY}));
    EXPECT_TRUE(piano->keyHolds(kD1, {d1.x + d1.width * 0.5f, lowerY}));

    tap({d1.x + d1.width * 0.25f, upperY});
    EXPECT_EQ(keysPlaying(), std::vector<int>{kCSharp1});
    tap({d1.x + d1.width * 0.5f, lowerY});
    // C#1 is still ringing because sustain starts on, and D1 comes first because white keys have
    // the lower indices.
    EXPECT_EQ(keysPlaying(), (std::vector<int>{kD1, kCSharp1}));
}

TEST_F(PianoTest, SlidingAFingerPlaysEachKeyItEntersOnce) {
    scrollTo(20);
    struct Case {
        const char* name;
        bool upperHalf;
        std::vector<int> keys;
    };
    // D4 is missing from the upper-half list because its upper half belongs to C#4 and D#4.
    for (const Case& c : {Case{"lower half", false, {kC4, kD4, kE4}}, Case{"upper half", true, {kC4, kE4, kCSharp4, kDSharp4}}}) {
        SCOPED_TRACE(c.name);
        const engine::Rect from = piano->Rects[kC4], to = piano->Rects[kE4];
        const float y = c.upperHalf ? from.y + from.height * 0.2f : from.y + from.height * 0.8f;
        // Two pixels inside the outer edges of C4 and E4, so the slide neither starts nor ends on
        // a neighbouring key.
        const float x0 = from.x + 2.0f, x1 = to.x + to.width - 2.0f;
        // A copy from before the drag; a key struck once differs from it, while a key struck twice
        // has flipped back and would be missing from struck.
        std::vector<int> before(piano->note.begin(), piano->note.end());
        h.drag(x0, y, x1, y, 40);
        std::vector<int> struck;
        for (int k = 0; k < Game_17::kKeyCount; ++k) {
            // Each strike flips the key's next voice; once gives 2 from 1.
            if (piano->note[static_cast<size_t>(k)] != before[static_cast<size_t>(k)]) struck.push_back(k);
        }
        std::vector<int> expected = c.keys;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(struck, expected);
        for (int k : struck) EXPECT_EQ(piano->note[static_cast<size_t>(k)], 2) << k;
        // Both cases cross C4 and E4, so the next one must start from 1 again for a single strike
        // to read 2.
        for (int k = 0; k < Game_17::kKeyCount; ++k) piano->note[static_cast<size_t>(k)] = 1;
    }
}

TEST_F(PianoTest, ASecondStrikeTakesTheOtherVoiceAndDampsTheFirst) {
    // A quiet level that is not zero, so a damped voice can be told from a full one and from a
    // silent one.
    piano->NoteOffVol = 0.05f;
    tap(lower(kA4));
    EXPECT_TRUE(voice1(kA4).isPlaying());
    EXPECT_FLOAT_EQ(voice1(kA4).volume, piano->CurrentVol);
    EXPECT_EQ(piano->note[kA4], 2);
    tap(lower(kA4));
    EXPECT_TRUE(voice2(kA4).isPlaying());
    EXPECT_FLOAT_EQ(voice2(kA4).volume, piano->CurrentVol);
    EXPECT_FLOAT_EQ(voice1(kA4).volume, 0.05f);
    EXPECT_EQ(piano->note[kA4], 1);
    // The third strike restarts the first voice at full volume and damps the second.
    tap(lower(kA4));
    EXPECT_FLOAT_EQ(voice1(kA4).volume, piano->CurrentVol);
    // Near zero means that the voice began again from the start of its clip instead of playing on
    // from where it was.
    EXPECT_LT(voice1(kA4).time(), 0.05f);
    EXPECT_FLOAT_EQ(voice2(kA4).volume, 0.05f);
}

TEST_F(PianoTest, SustainDecidesWhetherLiftedNotesRingOn) {
    piano->NoteOffVol = 0.05f;
    for (bool sustain : {true, false}) {
        SCOPED_TRACE(sustain ? "sustain on" : "sustain off");
        piano->sustain = sustain;
        press(0, lower(kC4));
        press(1, lower(kE4));
        h.step();
        EXPECT_TRUE(piano->playedSound[kC4]);
        EXPECT_TRUE(piano->playedSound[kE4]);
        lift(0, lower(kC4));
        lift(1, lower(kE4));
        h.step();
        // Still on the keys in the frame they lift.
        EXPECT_TRUE(piano->playedSound[kC4]);
        // Release is noticed one frame after the lift, when no finger is on the key any more; that
        // is when playedSound clears and, without sustain, the voice is damped.
        h.step();
        EXPECT_FALSE(piano->playedSound[kC4]);
        EXPECT_FALSE(piano->playedSound[kE4]);
        const float expected = sustain ? piano->CurrentVol : 0.05f;
        for (int k : {kC4, kE4}) {
            // Picks the voice struck last. The second pass continues with the same piano, so it
            // checks voice 2 where the first pass checked voice 1.
            engine::AudioSource& v = piano->note[static_cast<size_t>(k)] == 2 ? voice1(k) : voice2(k);
            // Damping lowers the volume and leaves the voice playing, so isPlaying() is true with
            // sustain on or off.
            EXPECT_TRUE(v.isPlaying());
            EXPECT_FLOAT_EQ(v.volume, expected) << k;
        }
    }
}

TEST_F(PianoTest, WithSustainOffASlidingFingerDampsTheKeyItLeaves) {
    piano->sustain = false;
    piano->NoteOffVol = 0.05f;
    press(0, lower(kC4));
    h.step();
    h.move(0, lower(kD4).x, lower(kD4).y);
    h.step();
    // Unlike a lift, a slide releases the old key in the same frame in which it strikes the new
    // one.
    EXPECT_FALSE(piano->playedSound[kC4]);
    EXPECT_FLOAT_EQ(voice1(kC4).volume, 0.05f);
    EXPECT_TRUE(piano->playedSound[kD4]);
    EXPECT_FLOAT_EQ(voice1(kD4).volume, piano->CurrentVol);
    lift(0, lower(kD4));
    // Two frames, as a lifted finger still counts as on its key during the first.
    h.step(2);
}

TEST_F(PianoTest, ElevenFingersAllStrikeButOnlyTenHold) {
    // Twenty keys across make each 48 pixels wide, so eleven white keys take 528 pixels and fit in
    // the window; at the default ten the last would lie outside.
    piano->vSliderValue = 20.0f;
    h.step();
    scrollTo(0);
    for (int f = 0; f < 11; ++f) press(f, lower(f));
    h.step();
    for (int k = 0; k < 11; ++k) EXPECT_EQ(piano->note[static_cast<size_t>(k)], 2) << k;
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(piano->playedSound[static_cast<size_t>(k)]) << k;
    EXPECT_FALSE(piano->playedSound[10]);
    // Sliding the eleventh finger on strikes again, since nothing holds its key.
    h.move(10, lower(10).x + 1.0f, lower(10).y);
    h.step();
    // The second strike flips the voice from 2 back to 1. One pixel of movement is enough, as
    // playedSound was not set for this key.
    EXPECT_EQ(piano->note[10], 1);
    for (int f = 0; f < 11; ++f) lift(f, lower(f));
    h.step(2);
    EXPECT_EQ(std::count(piano->playedSound.begin(), piano->playedSound.end(), true), 0);
}

// Zooming in with the keyboard scrolled to its right end keeps C8 at the right edge.
TEST_F(PianoTest, ZoomingInKeepsTheScrollInsideTheKeyboard) {
    piano->hSliderValue = piano->W * 52.0f / piano->keys - piano->W;  // the right end
    h.step();
    const float thumbY = static_cast<float>(piano->yOffset / 2 - piano->yOffset / 10 + piano->movedowntopbar) + 20.0f;
    const float sliderLeft = piano->W - static_cast<float>(piano->yOffset / 4) - piano->W / 5;
    // Ends 30 pixels beyond the slider's right end, so the zoom must stop at its maximum of 20
    // keys.
    h.drag(sliderLeft + piano->W / 5 * 0.33f, thumbY, sliderLeft + piano->W / 5 + 30.0f, thumbY, 8);
    EXPECT_FLOAT_EQ(piano->keys, 20.0f);
    // The far end moves in as keys get narrower: 2496 - 960 = 1536, down from 4032. Had the old
    // scroll been kept, the view would lie past C8.
    EXPECT_FLOAT_EQ(piano->hSliderValue, piano->W * 52.0f / 20.0f - piano->W);
    const engine::Rect c8 = piano->Rects[Game_17::kWhiteKeyCount - 1];
    EXPECT_FLOAT_EQ(c8.x + c8.width, piano->W);
    EXPECT_TRUE(keysPlaying().empty());
}

TEST_F(PianoTest, TouchesOnTheHeaderStrikeNothing) {
    const float headerBottom = static_cast<float>(piano->yOffset + piano->movedowntopbar);
    tap({piano->W * 0.5f, 4.0f});  // the overlay's bar
    // Two pixels above the keys, to catch a touch zone that reaches into the header.
    tap({piano->W * 0.6f, headerBottom - 2.0f});
    tap({piano->W * 0.02f, headerBottom - 30.0f});
    EXPECT_TRUE(keysPlaying().empty());
}

TEST_F(PianoTest, ThePianoPlaysWithTheAppSoundSwitchOff) {
    engine::preferences().setInt("Key_Sound", 0);
    // Loads the scene again so that the piano starts with the switch already off; the pointer from
    // SetUp belongs to the earlier load and is replaced below.
    ASSERT_TRUE(h.load(Game_17::entry().buildIndex));
    h.step();
    piano = h.component<PianoTouchScript>();
    tap(lower(kA4));
    EXPECT_EQ(keysPlaying(), std::vector<int>{kA4});
}

}  // namespace

namespace {

// A finger resting on a key is reported every frame only in a verbose run.
TEST_F(PianoTest, AFingerRestingOnAKeyIsDetailForAVerboseRunOnly) {
    std::vector<std::string> lines;
    // The sink writes to a local vector by reference, so it must be taken out again before the
    // test returns.
    engine::setLogSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    press(0, lower(kA4));
    h.step(100);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty vector here.
    EXPECT_TRUE(lines.empty()) << lines.size() << " lines, the first: " << lines.front();
    engine::setLogVerbose(true);
    h.step(10);
    // The verbose flag and the sink are global to the log, so both are put back for the tests that
    // follow.
    engine::setLogVerbose(false);
    engine::setLogSink(nullptr);
    // One line for each of the ten verbose frames; the hundred quiet ones before them, including
    // the strike itself, added none.
    EXPECT_EQ(lines.size(), 10u);
    EXPECT_NE(lines.front().find("stationary"), std::string::npos);
}

}  // namespace
