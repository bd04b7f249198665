#include "games/colour-squares/ColorSquare.h"

#include "games/colour-squares/Game.h"

namespace Game_8 {

// On the finger's landing, not its lift: in time-rush a fraction of a second counts.
void ColorSquare::onPointerDown(const engine::PointerEvent&) {
    if (Game* g = game.get()) g->CheckSquare(gameObject());
}

}  // namespace Game_8
