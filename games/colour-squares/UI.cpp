/*
 * Copies the game's score and clock into the labels each frame, writing a label only when its text
 * differs.
 */
#include "games/colour-squares/UI.h"

#include <cmath>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/ui/text_view.h"
#include "games/colour-squares/Game.h"

namespace Game_8 {

std::string UI::TimeLeftText(float limit, float spent) {
    std::ostringstream out;
    // Only the spent time is truncated: with a limit of 5, 0.9 spent gives 5 and 4.2 gives 1. The
    // stream prints "5" where std::to_string would give "5.000000".
    out << (limit - std::trunc(spent));
    return "Time Left: " + out.str();
}

void UI::start() {
    const Game* g = game.get();
    // Reads the mode that Game::awake sets, so it relies on that having run.
    if (engine::TextView* t = timer.get()) t->gameObject()->setActive(g && g->gameMode == GameMode::TIME_RUSH);
}

void UI::update() {
    const Game* g = game.get();
    if (!g) return;
    if (engine::TextView* t = score.get()) {
        std::string text = std::to_string(g->score);
        if (t->text != text) t->text = std::move(text);
    }
    if (g->gameMode != GameMode::TIME_RUSH) return;
    if (engine::TextView* t = timer.get()) {
        std::string text = TimeLeftText(g->eliminationTime, g->timer);
        if (t->text != text) t->text = std::move(text);
    }
}

}  // namespace Game_8
