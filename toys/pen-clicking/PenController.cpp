/*
 * Turns a new touch into one short tween of the pen's moving part and keeps the open state and the
 * count in step with it. Click() raises isChange, which shuts out further clicks until the tween's
 * completion callback lowers it. That callback also flips isOpen, so during a snap isOpen still
 * holds the state being left.
 */
#include "toys/pen-clicking/PenController.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"

namespace Game_36 {

void PenController::update() {
    for (const engine::Touch& touch : kit::sceneTouches(world()))
        if (touch.phase == engine::TouchPhase::Began) {
            Click();
            return;  // one click a frame, however many fingers land
        }
}

void PenController::Click() {
    engine::GameObject* part = tran.get();
    // Tested before isChange goes up: with no part there would be no tween to lower it again.
    if (isChange || !part) return;
    isChange = true;
    // The callback runs later, when the controller may be gone, so it goes through a Ref instead
    // of a captured this.
    engine::Ref<PenController> self = ref<PenController>();
    if (isOpen) {
        engine::tween::moveTo(part, kClosed, kSnapSeconds).setEase(engine::Ease::OutCubic).onComplete([self] {
            if (PenController* pen = self.get()) {
                pen->isOpen = false;
                pen->isChange = false;
            }
        });
    } else {
        engine::tween::moveTo(part, kOpen, kSnapSeconds).setEase(engine::Ease::OutCubic).onComplete([self] {
            if (PenController* pen = self.get()) {
                ++pen->number;
                if (auto* text = pen->_txtNumber.get()) text->text = std::to_string(pen->number);
                pen->isOpen = true;
                pen->isChange = false;
            }
        });
    }
    // Heard and felt at the tap, not when the snap ends.
    if (auto* source = _audioSource.get()) kit::playOneShot(*source, isOpen ? audioClipIn : audioClip);
    kit::vibrate(world());
}

void PenController::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["number"] = number;
    fields["isOpen"] = isOpen;
    fields["isChange"] = isChange;
}

}  // namespace Game_36
