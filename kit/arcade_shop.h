#pragma once
// The arcade games' shop page: one item on show at a time (its picture, name, and a lock
// while it is not owned), arrows to the neighbours (no wrap-around), and one button that
// reads "Select", "Selected" or the price ("150 Coins"). Buying pays from the game's coin
// counter and is refused, changing nothing, when the coins do not cover the price.
//
//   kit::arcade::ShopPage* shop = kit::arcade::addShopPage(world, items, selected, coins);
//   shop->onBought = [](int i) { ...store that item i is owned... };
//   shop->onSelected = [](int i) { ...store and show item i... };
//   shop->open();
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace engine {
class GameObject;
class ImageView;
class TextView;
class World;
}  // namespace engine

namespace kit::arcade {

class CoinCounter;

struct ShopItem {
    std::string name;
    int price = 0;
    engine::SpritePtr picture;
    bool owned = false;
};

// `index` when it names an owned item, else the first owned one (0 when none is).
int ownedOrFirst(const std::vector<bool>& owned, int index);

class ShopPage : public engine::Component {
public:
    enum class Choice { Selected, Bought, AlreadyInUse, TooFewCoins };

    std::vector<ShopItem> items;
    int shown = 0;     // the item on show
    int selected = 0;  // the item in use
    engine::Ref<CoinCounter> coins;
    // After paying for item i (it is owned from now on); onSelected follows.
    std::function<void(int)> onBought;
    // Item i is now the one in use.
    std::function<void(int)> onSelected;
    // Item i was not bought: too few coins.
    std::function<void(int)> onRefused;

    engine::Ref<engine::GameObject> panel, lock;
    engine::Ref<engine::ImageView> picture;
    engine::Ref<engine::TextView> nameText, buttonText, coinText;

    bool isOpen() const;
    // Shows the page on the item in use.
    void open();
    void close();
    void next();
    void previous();
    // The button: select an owned item, or buy the one on show and select it.
    Choice choose();
    // "Select", "Selected" or "<price> Coins" for the item on show.
    std::string buttonLabel() const;
    void refresh();
    std::vector<bool> owned() const;

    void dumpFields(nlohmann::json& fields) const override;
};

// The page (hidden until opened) over everything but the overlay; `accent` colours the
// buy/select button. `selected` is clamped to an owned item.
ShopPage* addShopPage(engine::World& world, std::vector<ShopItem> items, int selected, CoinCounter* coins,
                      engine::Color accent);

}  // namespace kit::arcade
