#pragma once
// One square of the grid: a finger landing on it asks the game whether it is the odd one.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"

namespace Game_8 {

class Game;

class ColorSquare : public engine::Component, public engine::PointerDownHandler {
public:
    engine::Ref<Game> game;
    void onPointerDown(const engine::PointerEvent& e) override;
};

}  // namespace Game_8
