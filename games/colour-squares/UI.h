#pragma once
// The play scene's labels: the score, and in time-rush the seconds left in the round.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class TextView;
}

namespace Game_8 {

class Game;

class UI : public engine::Component {
public:
    engine::Ref<Game> game;
    engine::Ref<engine::TextView> score;
    engine::Ref<engine::TextView> timer;

    // "Time Left: " and the whole seconds left of `limit` after `spent` (5, then 4, ...).
    static std::string TimeLeftText(float limit, float spent);

    void start() override;
    void update() override;
};

}  // namespace Game_8
