#include "toys/piano/scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "hub/kit/main_canvas.h"
#include "toys/piano/PianoTouchScript.h"
#include "toys/piano/art.h"

namespace Game_17 {

namespace {

// How far down the overlay's bar reaches on the landscape screen, in pixels. The canvas
// scales its portrait reference layout by the smaller of the two ratios.
int pixelsBelowBar(const engine::World& world, const MainCanvas& overlay) {
    const engine::GameObject* bar = overlay.gameObject()->find("Bar");
    const engine::RectTransform* rect = bar ? engine::rectOf(bar) : nullptr;
    const auto* canvas = overlay.getComponent<engine::Canvas>();
    if (!rect || !canvas) return 0;
    const float wide = static_cast<float>(std::max(world.screen.width, world.screen.height));
    const float tall = static_cast<float>(std::min(world.screen.width, world.screen.height));
    const float scale = std::min(wide / canvas->referenceResolution.x, tall / canvas->referenceResolution.y);
    const float bottom = -rect->anchoredPosition.y + rect->sizeDelta.y * rect->pivot.y;
    return static_cast<int>(std::ceil(bottom * scale)) + 2;
}

}  // namespace

void buildPianoScene(engine::World& world) {
    engine::GameObject* cameraObject = world.createObject("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::hex(0x17141C);

    const art::Textures& t = art::textures();
    const art::Instruments& sounds = art::instruments();
    engine::GameObject* pianoObject = world.createObject("Piano");
    auto* piano = pianoObject->addComponent<PianoTouchScript>();
    piano->Instrument1 = sounds.piano;
    piano->Instrument2 = sounds.electricPiano;
    piano->Instrument3 = sounds.harp;
    piano->NoteOffVol = 0.0f;
    piano->Header = t.header;
    piano->WhiteKey = t.whiteKey;
    piano->WhiteKeyDown = t.whiteKeyDown;
    piano->BlackKey = t.blackKey;
    piano->BlackKeyDown = t.blackKeyDown;
    piano->SustainButton_1 = t.sustainOn;
    piano->SustainButton_2 = t.sustainOff;
    piano->Inst1Button_1 = t.pianoOn;
    piano->Inst1Button_2 = t.pianoOff;
    piano->Inst2Button_1 = t.electricOn;
    piano->Inst2Button_2 = t.electricOff;
    piano->Inst3Button_1 = t.harpOn;
    piano->Inst3Button_2 = t.harpOff;
    piano->style = t.sliderThumb;

    // The overlay's bar sits across the top: the header and the keys start below it.
    MainCanvas* overlay = addMainCanvas(world);
    piano->movedowntopbar = pixelsBelowBar(world, *overlay);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 8;
    e.name = "Piano";
    e.displayName = "Piano";
    e.build = buildPianoScene;
    e.orientation = engine::Orientation::Landscape;
    e.paintIcon = art::paintIcon;
    // Its notes are the toy itself: they play whatever the overlay's switch says.
    e.ignoresSoundSwitch = true;
    return e;
}

}  // namespace Game_17
