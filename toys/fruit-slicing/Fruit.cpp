/*
 * Drops a fruit's slices one at a time and tells the knife when the last has gone. With three
 * slices, successive calls return the second, the third, then null.
 */
#include "toys/fruit-slicing/Fruit.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics3d/rigidbody.h"
#include "toys/fruit-slicing/KnifeController.h"

namespace Game_41 {

engine::GameObject* Fruit::Slice() {
    if (finished()) return nullptr;
    if (engine::GameObject* slice = pieceTran[static_cast<size_t>(nowNumber)].get())
        if (auto* body = slice->getComponent<engine::Rigidbody>()) {
            body->setKinematic(false);
            body->addForce(force);
        }
    // Advances even if the slice's object has gone, so a missing piece cannot stall the fruit.
    ++nowNumber;
    if (!finished()) return pieceTran[static_cast<size_t>(nowNumber)].get();
    if (KnifeController* knife = KnifeController::Instance()) knife->FruitFinished();
    return nullptr;
}

void Fruit::dumpFields(nlohmann::json& fields) const {
    fields["nowNumber"] = nowNumber;
    fields["slices"] = pieceTran.size();
    fields["force"] = {force.x, force.y, force.z};
}

}  // namespace Game_41
