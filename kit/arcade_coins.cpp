/*
 * Keeps a coin balance that never drops below zero and draws it as a coin and a number on a canvas
 * of its own. Adding and paying share one path that redraws the number and then passes the new
 * balance to the game's callback, while setting the starting balance only redraws. The builder
 * links the number to the counter before setting that first balance, so the "0" it was made with
 * is replaced at once.
 */
#include "kit/arcade_coins.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/arcade.h"
#include "kit/kit.h"

namespace kit::arcade {

using engine::Color;
using engine::Vec2;

void CoinCounter::reset(int coins) {
    coins_ = coins < 0 ? 0 : coins;
    show();
}

void CoinCounter::add(int n) {
    if (n <= 0) return;
    // Signed overflow is undefined in C++, so the room left is worked out before adding. With room
    // for 5 and n at 10, only 5 are added.
    const int room = std::numeric_limits<int>::max() - coins_;
    coins_ += n < room ? n : room;
    changed();
}

bool CoinCounter::spend(int price) {
    // A negative price is refused here too, since subtracting it would raise the balance. A price
    // of 0 passes and still reports a change.
    if (!canAfford(price)) return false;
    coins_ -= price;
    changed();
    return true;
}

void CoinCounter::show() {
    if (engine::TextView* t = text.get()) t->text = std::to_string(coins_);
}

void CoinCounter::changed() {
    show();
    if (onChanged) onChanged(coins_);
}

void CoinCounter::dumpFields(nlohmann::json& fields) const { fields["coins"] = coins_; }

engine::SpritePtr coinSprite() {
    // Painted on the first call and shared from then on. Layers go back to front; discs of radius
    // 54 and 42 leave a rim of 12.
    static engine::SpritePtr sprite = [] {
        engine::Image img(128, 128, Color(0, 0, 0, 0));
        engine::Shape disc = engine::Shape::circle({64, 64}, 54);
        engine::dropShadow(img, disc, {{0, 4}, 4, 0, engine::palette::shadow, false});
        engine::fillShape(img, disc, Color::hex(0xE8A92E));
        engine::fillShape(img, engine::Shape::circle({64, 64}, 42), Color::hex(0xF7C948));
        engine::strokeShape(img, engine::Shape::circle({64, 64}, 42), 4, Color::hex(0xD08F1F));
        engine::fillShape(img, engine::Shape::star({64, 64}, 24, 11, 5), Color::hex(0xFFE58A));
        engine::fillShape(img, engine::Shape::ellipse({46, 44}, {14, 8}), Color(1, 1, 1, 0.55f));
        return kit::spriteFromImage(std::move(img), "Coin");
    }();
    return sprite;
}

CoinCounter* addCoinCounter(engine::World& world, int coins) {
    engine::Canvas* canvas = engine::createCanvas(world, "ArcadeCoins", 13);
    engine::GameObject* root = canvas->gameObject();
    engine::ImageView* strip = engine::createImage(world, "CoinStrip", root, pillSprite(engine::palette::surface));
    strip->type = engine::ImageView::Type::Sliced;
    strip->raycastTarget = false;
    engine::rectOf(strip)->place({1, 1}, {-40, -200}, {300, 120}, Vec2{1, 1});
    engine::ImageView* icon = engine::createImage(world, "CoinIcon", strip->gameObject(), coinSprite());
    icon->raycastTarget = false;
    engine::rectOf(icon)->place({0, 0.5f}, {24, 2}, {84, 84}, Vec2{0, 0.5f});
    engine::TextView* number = label(world, "CoinText", strip->gameObject(), "0", 60, engine::palette::ink);
    engine::rectOf(number)->place({1, 0.5f}, {-30, 2}, {170, 90}, Vec2{1, 0.5f});
    auto* counter = root->addComponent<CoinCounter>();
    counter->text = number->ref<engine::TextView>();
    counter->reset(coins);
    return counter;
}

}  // namespace kit::arcade
