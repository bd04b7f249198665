/*
 * Keeps one gallery picture active by switching the old one off before moving the index and
 * switching the new one on. Past either end it jumps to the opposite one: with seven pictures, 6 +
 * 1 gives 0 and 0 - 1 gives 6.
 */
#include "toys/illusion/AoAnhController.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "kit/kit.h"

namespace Game_43 {

void AoAnhController::ChangeImage(int number) {
    if (images.empty()) return;
    const int count = static_cast<int>(images.size());
    show(numberNow, false);
    numberNow += number;
    if (numberNow >= count) numberNow = 0;
    if (numberNow < 0) numberNow = count - 1;
    show(numberNow, true);
    kit::playEffect(stepClip);
    kit::vibrate(world());
}

// Ignores an index out of range or a picture that no longer resolves.
void AoAnhController::show(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(images.size())) return;
    if (engine::GameObject* picture = images[static_cast<size_t>(index)].get()) picture->setActive(active);
}

void AoAnhController::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["numberNow"] = numberNow;
    fields["images"] = images.size();
}

}  // namespace Game_43
