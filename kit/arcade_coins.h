#pragma once
// The arcade games' coin counter: a balance a game keeps (and stores where it likes), shown
// as a coin and a number under the overlay's bar, top right.
//
//   kit::arcade::CoinCounter* coins = kit::arcade::addCoinCounter(world, saved.coins);
//   coins->onChanged = [](int total) { ...store total... };
//   coins->add(1);                    // a coin picked up
//   if (coins->spend(price)) { ... }  // refused, changing nothing, when too few
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace engine {
class TextView;
class World;
}  // namespace engine

namespace kit::arcade {

class CoinCounter : public engine::Component {
public:
    engine::Ref<engine::TextView> text;
    // Called with the new balance after every change (the game stores it).
    std::function<void(int)> onChanged;

    int coins() const { return coins_; }
    // Sets the balance without telling onChanged (the stored value, at a scene's start).
    // A negative balance (a damaged store) counts as none.
    void reset(int coins);
    // Adds `n` (>= 0) coins; the balance stops at the largest int rather than wrapping.
    void add(int n);
    bool canAfford(int price) const { return price >= 0 && coins_ >= price; }
    // Pays `price` if the balance covers it; otherwise changes nothing and says so.
    bool spend(int price);

    void dumpFields(nlohmann::json& fields) const override;

private:
    void show();
    void changed();
    int coins_ = 0;
};

// The coin counter with its display under the bar, top right.
CoinCounter* addCoinCounter(engine::World& world, int coins);

// The shared coin picture: a gold coin with a rim and a shine.
engine::SpritePtr coinSprite();

}  // namespace kit::arcade
