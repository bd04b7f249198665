/*
 * Turns the coin by two degrees about its own y axis at each update.
 */
#include "games/arena-dodger/Coins.h"

#include "engine/core/transform.h"

namespace Game_5 {

void Coins::update() { transform().setLocalRotation(transform().localRotation() * engine::Quat::euler({0, 2, 0})); }

}  // namespace Game_5
