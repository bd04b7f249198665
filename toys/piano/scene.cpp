#include "toys/piano/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/piano/PianoTouchScript.h"
#include "toys/piano/art.h"
#include "toys/piano/key_art.h"

namespace Game_17 {

void buildPianoScene(engine::World& world) {
    kit::addMainCamera(world, {0, 0, 0}, engine::Color::hex(0x17141C));

    const art::Textures& t = art::textures();
    const art::Instruments& sounds = art::instruments();
    engine::GameObject* pianoObject = world.createObject("Piano");
    auto* piano = pianoObject->addComponent<PianoTouchScript>();
    piano->Instrument1 = sounds.piano;
    piano->Instrument2 = sounds.electricPiano;
    piano->Instrument3 = sounds.harp;
    piano->NoteOffVol = 0.0f;
    piano->Header = t.header;
    piano->paintKeys = art::keyArt;
    piano->SustainButton_1 = t.sustainOn;
    piano->SustainButton_2 = t.sustainOff;
    piano->Inst1Button_1 = t.pianoOn;
    piano->Inst1Button_2 = t.pianoOff;
    piano->Inst2Button_1 = t.electricOn;
    piano->Inst2Button_2 = t.electricOff;
    piano->Inst3Button_1 = t.harpOn;
    piano->Inst3Button_2 = t.harpOff;
    piano->style = t.sliderThumb;

    // The overlay's bar sits across the top: the header and the keys start below it, with
    // a small gap. Kept even, so the black keys' zones and the white keys' lower zones
    // (split at half of it) tile without a shared pixel row.
    kit::addOverlay(world);
    const int below = kit::barBottomPixels(world) + 2;
    piano->movedowntopbar = below + below % 2;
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
