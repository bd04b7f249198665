#include "toys/piano/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "toys/piano/PianoTouchScript.h"
#include "toys/piano/art.h"

namespace Game_17 {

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
}

}  // namespace Game_17
