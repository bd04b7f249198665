#include "toys/piano/PianoTouchScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/imgui.h"

namespace Game_17 {

namespace {

std::string positionText(engine::Vec2 p) {
    // snprintf cuts the text to the buffer and still ends it with a null, so an extreme coordinate
    // cannot overrun it.
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

constexpr float kDamperSeconds = 0.06f;
// Frames a new key size must hold before the keys are painted at it: a zoom being dragged
// is drawn with the last keys stretched, then painted sharp once it rests.
constexpr int kSettleFrames = 6;

// Whole pixels, so that a key picture painted at the drawn size lands texel on pixel.
engine::Rect onPixels(const engine::Rect& r, const Game_17::art::KeySize& size, int height) {
    return engine::Rect(std::round(r.x), std::round(r.y), static_cast<float>(size.width), static_cast<float>(height));
}

// A black key is drawn centred on its touch zone, which spans two half white keys.
engine::Rect blackOnPixels(const engine::Rect& zone, const Game_17::art::KeySize& size) {
    const float x = zone.x + (zone.width - static_cast<float>(size.blackWidth)) * 0.5f;
    return engine::Rect(std::round(x), std::round(zone.y), static_cast<float>(size.blackWidth),
                        static_cast<float>(size.blackHeight));
}

}  // namespace

void PianoTouchScript::start() {
    for (int k = 0; k < kKeyCount; ++k) {
        for (int voice = 1; voice <= 2; ++voice) {
            engine::GameObject* o =
                world().createObject("Sounds" + std::to_string(voice) + "_" + std::to_string(k), gameObject());
            auto* source = o->addComponent<engine::AudioSource>();
            source->playOnAwake = false;
            source->clip = Instrument1;
            // A key let go is damped as a felt damper stops a string: quickly, not at once.
            source->volumeGlide = kDamperSeconds;
            (voice == 1 ? Sounds1 : Sounds2)[static_cast<size_t>(k)] = source->ref<engine::AudioSource>();
        }
        playedSound[static_cast<size_t>(k)] = false;
        note[static_cast<size_t>(k)] = 1;
    }
    CurrentVol = Vol1;
    OctaveOffset = Inst1Offset;
    TransposeOffset = 0;
    measureScreen();
    keys = vSliderValue;
    // With the default ten keys this puts the scroll in the middle of its range.
    hSliderValue = W * 62.0f / keys * 0.5f - W;
    layoutKeys();
    refreshKeyArt(true);
}

// Set from the screen at start; measured again if the screen changes size afterwards (a
// window that turns to landscape a frame late), keeping the scroll inside its range.
void PianoTouchScript::measureScreen() {
    const engine::Screen& screen = world().screen;
    // The header takes a fifth of the height and the keys the rest: 1080 gives 216 and 864.
    yOffset = screen.height / 5;
    H = static_cast<float>(screen.height - yOffset);
    W = static_cast<float>(screen.width);
}

void PianoTouchScript::update() {
    const engine::Screen& screen = world().screen;
    // The same sum as in measureScreen, with the same rounding; if they differed, the layout would
    // be redone every frame.
    if (static_cast<float>(screen.width) != W || static_cast<float>(screen.height - screen.height / 5) != H) {
        measureScreen();
        // The range is the width of all 52 white keys less one screen. Only the upper end is held
        // here; OnGUI clamps both ends.
        hSliderValue = std::fmin(hSliderValue, W * 52.0f / keys - W);
        layoutKeys();
    }
    handleTouches();
    OnGUI();
}

// A white key is touched through two areas, its full-width lower half and a strip in the upper
// half. A black key has only its playRect, as layoutKeys sets no topRect for it.
bool PianoTouchScript::keyHolds(int k, engine::Vec2 point) const {
    return playRects[static_cast<size_t>(k)].contains(point) || topRects[static_cast<size_t>(k)].contains(point);
}

// Runs every frame without a touch. The key flags are cleared even under sustain, so keys look
// released while their notes ring on. Sources are turned down rather than stopped, which lets
// volumeGlide fade them.
void PianoTouchScript::MouseUpMethod() {
    for (int k = 0; k < kKeyCount; ++k) {
        playedSound[static_cast<size_t>(k)] = false;
        if (!sustain) {
            if (auto* s = Sounds1[static_cast<size_t>(k)].get()) s->volume = NoteOffVol;
            if (auto* s = Sounds2[static_cast<size_t>(k)].get()) s->volume = NoteOffVol;
        }
    }
}

void PianoTouchScript::handleTouches() {
    const engine::Input& input = world().system<engine::Input>();
    const int count = input.touchCount();
    if (count == 0) {
        MouseUpMethod();
        return;
    }
    const float screenHeight = static_cast<float>(world().screen.height);
    auto turnedOver = [&](const engine::Touch& t) { return engine::Vec2{t.position.x, screenHeight - t.position.y}; };

    for (int i = 0; i < count; ++i) {
        const engine::Touch& t = input.touch(i);
        const engine::Vec2 p = turnedOver(t);
        switch (t.phase) {
            case engine::TouchPhase::Began:
                for (int k = 0; k < kKeyCount; ++k)
                    if (keyHolds(k, p)) strike(k);
                break;
            case engine::TouchPhase::Moved:
                for (int k = 0; k < kKeyCount; ++k)
                    if (keyHolds(k, p) && !playedSound[static_cast<size_t>(k)]) strike(k);
                break;
            case engine::TouchPhase::Stationary:
                // Every frame a finger rests: detail for a verbose run only.
                if (engine::logVerbose())
                    engine::logDebug("Touch index " + std::to_string(t.fingerId) + " is stationary at position " +
                                     positionText(p));
                break;
            case engine::TouchPhase::Ended:
                engine::logDebug("Touch index " + std::to_string(t.fingerId) + " ended at position " +
                                positionText(p));
                break;
            case engine::TouchPhase::Canceled:
                engine::logDebug("Touch index " + std::to_string(t.fingerId) + " cancelled");
                break;
        }
    }

    // Only the first ten fingers hold keys; empty slots repeat the first finger.
    for (int f = 0; f < kFingers; ++f)
        fingerPos[static_cast<size_t>(f)] = turnedOver(input.touch(f < count ? f : 0));
    for (int k = 0; k < kKeyCount; ++k) {
        bool held = false;
        for (const engine::Vec2& p : fingerPos)
            if (keyHolds(k, p)) {
                held = true;
                break;
            }
        if (held) continue;
        playedSound[static_cast<size_t>(k)] = false;
        if (!sustain) damp(k);
    }
}

// Fades whichever of the key's voices is sounding. Neither is stopped; a later strike sets the
// volume again.
void PianoTouchScript::damp(int k) {
    for (auto* voices : {&Sounds1, &Sounds2})
        if (auto* s = (*voices)[static_cast<size_t>(k)].get(); s && s->isPlaying()) s->volume = NoteOffVol;
}

// Starts the key on the voice whose turn it is and hands the next turn to the other. Three quick
// strikes use voices 1, 2 and 1 again, so the third has to stop what is left of the first.
void PianoTouchScript::strike(int k) {
    const size_t i = static_cast<size_t>(k);
    const bool first = note[i] == 1;
    engine::AudioSource* v = (first ? Sounds1 : Sounds2)[i].get();
    engine::AudioSource* o = (first ? Sounds2 : Sounds1)[i].get();
    // Checked before anything changes, so a key missing a voice keeps its turn and its flag.
    if (!v || !o) return;
    if (v->isPlaying()) v->stop();
    // One clip serves all keys by changing its playing speed. Twelve semitones double it: a sum of
    // 0 gives 1.0, 12 gives 2.0, -12 gives 0.5 and 7 about 1.5.
    v->pitch = std::pow(2.0f, static_cast<float>(OctaveOffset + pitches1[i] + TransposeOffset) / 12.0f);
    v->volume = CurrentVol;
    // The key's previous strike, still ringing on the other voice, is damped.
    o->volume = NoteOffVol;
    v->play();
    playedSound[i] = true;
    note[i] = first ? 2 : 1;
}

// Gives both voices of every key the new clip. Offset and volume are only stored here and read by
// strike, so they take effect from the next note.
void PianoTouchScript::selectInstrument(int which) {
    inst1 = which == 1;
    inst2 = which == 2;
    inst3 = which == 3;
    OctaveOffset = which == 1 ? Inst1Offset : which == 2 ? Inst2Offset : Inst3Offset;
    const engine::ClipPtr& clip = which == 1 ? Instrument1 : which == 2 ? Instrument2 : Instrument3;
    for (int k = 0; k < kKeyCount; ++k) {
        if (auto* s = Sounds1[static_cast<size_t>(k)].get()) s->clip = clip;
        if (auto* s = Sounds2[static_cast<size_t>(k)].get()) s->clip = clip;
    }
    CurrentVol = which == 1 ? Vol1 : which == 2 ? Vol2 : Vol3;
}

void PianoTouchScript::layoutKeys() {
    // y is the header's height and m an extra shift downwards for header and key tops; the keys'
    // feet stay at the bottom of the screen.
    const int y = yOffset, m = movedowntopbar;
    const float fy = static_cast<float>(y), fm = static_cast<float>(m), halfM = static_cast<float>(m / 2);
    // Every key's place is its place on the full keyboard less the scroll, so keys out of view get
    // rectangles off the screen.
    const float w = W / keys, s = hSliderValue;
    RectHead = engine::Rect(0, fm, W, fy);
    for (int k = 0; k < kKeyCount; ++k) {
        const size_t i = static_cast<size_t>(k);
        if (k < kWhiteKeyCount) {
            const float left = w * static_cast<float>(k) - s;
            // With a width of 1000, ten keys, a header of 100, H of 400 and no shift or scroll,
            // key 0 is drawn at y 100 to 500; its touch areas are the top strip, 100 to 300, and
            // this lower half, 300 to 500.
            playRects[i] = engine::Rect(left, H * 0.5f + fy + halfM, w, H * 0.5f - halfM);
            Rects[i] = engine::Rect(left, fy + fm, w, H - fm);
            // The strip is half a key wide to leave room for the black keys. The last white key,
            // C8, has no black key after it and takes its full width.
            topRects[i] = engine::Rect(w * values2[i] - s, fy + fm, k == kWhiteKeyCount - 1 ? w : w * 0.5f,
                                       H * 0.5f - halfM);
        } else {
            // values1 names the white key to the left. With keys 100 wide, a value of 0 puts the
            // black key at 50 to 150, astride the boundary at 100.
            const float left = w * static_cast<float>(values1[i - kWhiteKeyCount]) + w * 0.5f - s;
            playRects[i] = engine::Rect(left, fy + fm, w, H * 0.5f - halfM);
        }
    }
}

void PianoTouchScript::OnGUI() {
    namespace gui = engine::gui;
    const int y = yOffset, m = movedowntopbar;
    const float fy = static_cast<float>(y), fm = static_cast<float>(m);

    gui::drawTexture(engine::Rect(0, fm, W, fy), Header);
    gui::skin().sliderThumb = style;

    const float sliderTop = static_cast<float>(y / 2 - y / 10 + m);
    // Held inside its range, so zooming in at the right end does not scroll past C8.
    const float maxScroll = W * 52.0f / keys - W;
    const engine::Rect scrollRect(static_cast<float>(y / 4), sliderTop, W / 5, 40);
    // The scroll slider runs along a miniature keyboard that marks the keys in view.
    drawMiniature(scrollRect);
    const engine::GuiSkin plain = gui::skin();
    gui::skin().trackColor = engine::Color(0, 0, 0, 0);
    gui::skin().thumbWidth = scrollRect.height * 0.5f;  // narrow, so the lit keys show beside it
    hSliderValue = std::clamp(gui::horizontalSlider(scrollRect, hSliderValue, 0, maxScroll), 0.0f, maxScroll);
    gui::skin() = plain;
    vSliderValue = gui::horizontalSlider(
        engine::Rect(W - static_cast<float>(y / 4) - W / 5, sliderTop, W / 5, 40), vSliderValue, 5, 20);
    keys = vSliderValue;

    const float side = static_cast<float>(y / 2);
    const float top = static_cast<float>(y / 2 - y / 4 + m);
    auto buttonRect = [&](int a) {
        return engine::Rect(W * 0.5f - static_cast<float>(a * (y / 4)) - static_cast<float>(y / 8), top, side, side);
    };
    const engine::Rect sustainRect = buttonRect(5), inst1Rect = buttonRect(2), inst2Rect = buttonRect(-1),
                       inst3Rect = buttonRect(-4);
    if (!hidesustain) {
        gui::drawTexture(sustainRect, sustain ? SustainButton_1 : SustainButton_2);
        if (gui::button(sustainRect)) sustain = !sustain;
    }
    if (inst1 || inst2 || inst3) {
        gui::drawTexture(inst1Rect, inst1 ? Inst1Button_1 : Inst1Button_2);
        gui::drawTexture(inst2Rect, inst2 ? Inst2Button_1 : Inst2Button_2);
        gui::drawTexture(inst3Rect, inst3 ? Inst3Button_1 : Inst3Button_2);
    }
    if (gui::button(inst1Rect)) selectInstrument(1);
    if (gui::button(inst2Rect)) selectInstrument(2);
    if (gui::button(inst3Rect)) selectInstrument(3);

    layoutKeys();
    refreshKeyArt(false);
    drawKeys();
    drawOctaveLabels();
}

// A white key is as wide as its zone (rounded up to whole pixels, so neighbours overlap
// by at most a pixel and never leave a gap); a black key is drawn at a piano's proportion
// of it, centred on its zone (the zone itself stays two half keys wide).
art::KeySize PianoTouchScript::drawnKeySize() const {
    art::KeySize size;
    size.width = std::max(1, static_cast<int>(std::ceil(Rects[0].width - 0.001f)));
    size.blackWidth = std::max(1, static_cast<int>(std::lround(Rects[0].width * kBlackKeyShare)));
    size.whiteHeight = std::max(1, static_cast<int>(std::lround(Rects[0].height)));
    size.blackHeight = std::max(1, static_cast<int>(std::lround(playRects[kWhiteKeyCount].height)));
    return size;
}

void PianoTouchScript::refreshKeyArt(bool now) {
    if (!paintKeys) return;
    const art::KeySize want = drawnKeySize();
    if (want == paintedSize_) {
        settlingFrames_ = 0;
        return;
    }
    if (!(want == settlingSize_)) {
        settlingSize_ = want;
        settlingFrames_ = 0;
    }
    if (!now && ++settlingFrames_ < kSettleFrames) return;
    const art::KeyArt a = paintKeys(want);
    WhiteKey = a.whiteKey;
    WhiteKeyDown = a.whiteKeyDown;
    BlackKey = a.blackKey;
    BlackKeyDown = a.blackKeyDown;
    BlackKeyShadow = a.blackShadow;
    paintedSize_ = want;
    settlingFrames_ = 0;
}

// White keys, then every black key's shadow, then the black keys, so no shadow falls on a
// black key. A pressed black key sits lower and casts less.
void PianoTouchScript::drawKeys() {
    namespace gui = engine::gui;
    const art::KeySize size = drawnKeySize();
    for (int k = 0; k < kWhiteKeyCount; ++k) {
        const size_t i = static_cast<size_t>(k);
        gui::drawTexture(onPixels(Rects[i], size, size.whiteHeight), playedSound[i] ? WhiteKeyDown : WhiteKey);
    }
    if (BlackKeyShadow && BlackKey) {
        // The shadow's margins, in screen pixels even while the keys are stretched.
        const float sx = static_cast<float>(size.blackWidth) / static_cast<float>(BlackKey->width());
        const float sy = static_cast<float>(size.blackHeight) / static_cast<float>(BlackKey->height());
        const float padX = static_cast<float>(BlackKeyShadow->width() - BlackKey->width()) * 0.5f * sx;
        const float padBottom = static_cast<float>(BlackKeyShadow->height() - BlackKey->height()) * sy;
        for (int k = kWhiteKeyCount; k < kKeyCount; ++k) {
            const size_t i = static_cast<size_t>(k);
            const engine::Rect key = blackOnPixels(playRects[i], size);
            const engine::Rect shade(key.x - padX, key.y, key.width + 2.0f * padX, key.height + padBottom);
            if (shade.xMax() < 0 || shade.x > W) continue;
            gui::drawTexture(shade, BlackKeyShadow, engine::Color(1, 1, 1, playedSound[i] ? 0.6f : 1.0f));
        }
    }
    for (int k = kWhiteKeyCount; k < kKeyCount; ++k) {
        const size_t i = static_cast<size_t>(k);
        gui::drawTexture(blackOnPixels(playRects[i], size), playedSound[i] ? BlackKeyDown : BlackKey);
    }
}

// Each C, small and quiet at the foot of its white key, tells which octave is in view.
void PianoTouchScript::drawOctaveLabels() {
    namespace gui = engine::gui;
    engine::GuiSkin& skin = gui::skin();
    // The skin is shared by the whole interface, so size and colour are saved here and restored at
    // the end.
    const float size = skin.fontSize;
    const engine::Color color = skin.textColor;
    const float keyWidth = Rects[0].width;
    // Scales with the zoom but stays readable: keys 100 wide give 26, while 200 would give 52 and
    // is held at 30.
    skin.fontSize = std::clamp(keyWidth * 0.26f, 11.0f, 30.0f);
    skin.textColor = engine::Color(0.42f, 0.40f, 0.48f, 0.85f);
    for (int octave = 1; octave <= 8; ++octave) {
        // The white keys begin with A0 and B0, so C1 has index 2 and each further C is seven
        // later, up to C8 at 51, the last one.
        const engine::Rect& key = Rects[static_cast<size_t>(2 + 7 * (octave - 1))];
        if (key.xMax() < 0 || key.x > W) continue;
        const float h = skin.fontSize * 1.5f;
        gui::label(engine::Rect(key.x, key.yMax() - h - skin.fontSize * 0.6f, key.width, h), "C" + std::to_string(octave),
                   engine::TextAnchor::MiddleCenter);
    }
    skin.fontSize = size;
    skin.textColor = color;
}

// All 88 keys in a strip the slider's size, with the keys in view lit.
void PianoTouchScript::drawMiniature(const engine::Rect& rect) {
    namespace gui = engine::gui;
    // The strip takes the middle 60% of the slider's height. It is drawn before the slider is
    // read, so a drag moves the lit part one frame later.
    const float height = rect.height * 0.6f, top = rect.y + (rect.height - height) * 0.5f;
    const float key = rect.width / static_cast<float>(kWhiteKeyCount);
    gui::drawRect(engine::Rect(rect.x - 1, top - 1, rect.width + 2, height + 2), engine::Color(0.05f, 0.04f, 0.07f, 0.9f));
    for (int i = 0; i < kWhiteKeyCount; ++i)
        gui::drawRect(engine::Rect(rect.x + key * static_cast<float>(i) + 0.5f, top, std::max(key - 1.0f, 1.0f), height),
                      engine::Color(0.80f, 0.78f, 0.84f, 1));
    // Each black key covers 0.7 to 1.3 of a key past the left edge of its white neighbour, centred
    // on the same boundary as on the large keyboard.
    for (int b = 0; b < kBlackKeyCount; ++b)
        gui::drawRect(engine::Rect(rect.x + key * (static_cast<float>(values1[static_cast<size_t>(b)]) + 0.7f), top, key * 0.6f,
                                   height * 0.6f),
                      engine::Color(0.12f, 0.11f, 0.15f, 1));
    const float whiteWidth = keys > 0 ? W / keys : W;
    // Converts the scroll from pixels to white keys: 2100 at 100 a key lights the strip from key
    // 21, ten keys wide. The guards avoid dividing by zero when keys or width is not yet set.
    const float first = whiteWidth > 0 ? hSliderValue / whiteWidth : 0;
    const engine::Rect view(rect.x + key * first, top, key * std::min(keys, static_cast<float>(kWhiteKeyCount)), height);
    gui::drawRect(view, engine::Color(0.35f, 0.85f, 0.80f, 0.5f));
    gui::drawRect(engine::Rect(view.x, top + height - 2, view.width, 2), engine::Color(0.35f, 0.85f, 0.80f, 0.95f));
}

void PianoTouchScript::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["movedowntopbar"] = movedowntopbar;
    fields["H"] = H;
    fields["W"] = W;
    fields["keys"] = keys;
    fields["yOffset"] = yOffset;
    fields["hidesustain"] = hidesustain;
    fields["sustain"] = sustain;
    fields["OctaveOffset"] = OctaveOffset;
    fields["TransposeOffset"] = TransposeOffset;
    fields["hSliderValue"] = hSliderValue;
    fields["vSliderValue"] = vSliderValue;
    fields["CurrentVol"] = CurrentVol;
    fields["NoteOffVol"] = NoteOffVol;
    fields["inst1"] = inst1;
    fields["inst2"] = inst2;
    fields["inst3"] = inst3;
    for (int f = 0; f < kFingers; ++f) {
        // Without touches handleTouches returns early, so these are the last positions known, not
        // necessarily fingers still down. The names count from 1, the array from 0.
        const engine::Vec2 p = fingerPos[static_cast<size_t>(f)];
        fields["fingerPos" + std::to_string(f + 1)] = {p.x, p.y};
    }
    fields["playedSound"] = playedSound;
    fields["note"] = note;
}

}  // namespace Game_17
