#pragma once
// The whole piano: an 88-key keyboard under a header bar (scroll and zoom sliders, sustain,
// three instruments), drawn with the immediate-mode pass and played with up to ten fingers.
// Every key has two voices that take turns, so a repeated key damps its previous strike.
// Screen coordinates here are pixels from the top left, y down.
#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"
#include "toys/piano/piano_keys.h"

namespace Game_17 {

class PianoTouchScript : public engine::Component {
public:
    static constexpr int kFingers = 10;

    int movedowntopbar = 0;
    float H = 0;
    float W = 0;
    float keys = 0;
    int yOffset = 0;
    bool hidesustain = false;
    bool sustain = true;
    int OctaveOffset = 0;
    int TransposeOffset = 0;
    engine::ClipPtr Instrument1, Instrument2, Instrument3;
    int Inst1Offset = -22, Inst2Offset = -12, Inst3Offset = -21;
    float Vol1 = 0.4f, Vol2 = 0.5f, Vol3 = 0.5f;
    // fingerPos1 ... fingerPos10
    std::array<engine::Vec2, kFingers> fingerPos{};
    float hSliderValue = 0;
    float vSliderValue = 10;
    float CurrentVol = 0;
    float NoteOffVol = 0;
    bool inst1 = true, inst2 = false, inst3 = false;

    engine::TexturePtr Header, WhiteKey, WhiteKeyDown, BlackKey, BlackKeyDown;
    engine::TexturePtr SustainButton_1, SustainButton_2;
    engine::TexturePtr Inst1Button_1, Inst1Button_2, Inst2Button_1, Inst2Button_2, Inst3Button_1, Inst3Button_2;
    // The slider thumb.
    engine::TexturePtr style;

    std::array<engine::Ref<engine::AudioSource>, kKeyCount> Sounds1, Sounds2;
    std::array<engine::Rect, kWhiteKeyCount> Rects{};
    std::array<engine::Rect, kKeyCount> topRects{};
    std::array<engine::Rect, kKeyCount> playRects{};
    std::array<bool, kKeyCount> playedSound{};
    std::array<int, kKeyCount> note{};
    engine::Rect RectHead;

    void start() override;
    // Touches first, then the immediate-mode pass, like a frame call followed by a GUI call.
    void update() override;
    void OnGUI();
    // Releases every key, as the frame does when no finger is down.
    void MouseUpMethod();

    // Whether a point (top-left pixels) lies in one of key k's touch zones.
    bool keyHolds(int k, engine::Vec2 point) const;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void handleTouches();
    void strike(int k);
    void damp(int k);
    void selectInstrument(int which);
    void measureScreen();
    void layoutKeys();
    void drawOctaveLabels();
    void drawMiniature(const engine::Rect& rect);
};

}  // namespace Game_17
