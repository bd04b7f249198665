/*
 * Runs a shop card that shows one item at a time and lets the player buy it with coins or put an
 * owned one to use. Two indexes drive it: the item being looked at, moved by the arrows, and the
 * item in use, changed only by a successful choice or when the page is built or opened. Actions
 * change this state first and then call one refresh that rewrites the picture, name, lock, button
 * and balance from it. Payment goes through the coin counter, which may refuse it. The builder
 * creates the widgets, wires the buttons, hands over the items and leaves the page hidden.
 */
#include "kit/arcade_shop.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/arcade.h"
#include "kit/arcade_coins.h"
#include "kit/kit.h"

namespace kit::arcade {

using engine::Color;
using engine::Vec2;
namespace palette = engine::palette;
using engine::synth::ArcadeSound;

// Guards against a stored index that is out of range or points at a locked item. With owned
// {false, true, true}, index 2 stays 2, while 0, -1 and 7 all give 1. With nothing owned, or an
// empty list, the result is 0, so a caller can't take it as proof of ownership.
int ownedOrFirst(const std::vector<bool>& owned, int index) {
    if (index >= 0 && static_cast<size_t>(index) < owned.size() && owned[static_cast<size_t>(index)]) return index;
    const auto first = std::find(owned.begin(), owned.end(), true);
    return first == owned.end() ? 0 : static_cast<int>(first - owned.begin());
}

bool ShopPage::isOpen() const {
    const engine::GameObject* p = panel.get();
    return p && p->activeSelf();
}

void ShopPage::open() {
    // The item in use is checked again because the items may have changed since the last visit.
    // Browsing then restarts from it, and the refresh picks up coins earned while the page was
    // closed.
    selected = ownedOrFirst(owned(), selected);
    shown = selected;
    if (engine::GameObject* p = panel.get()) p->setActive(true);
    refresh();
}

void ShopPage::close() {
    if (engine::GameObject* p = panel.get()) p->setActive(false);
}

void ShopPage::next() {
    // Browsing stops at the last item instead of wrapping: with 3 items, 2 stays 2. The refresh
    // runs even then, which also clears the refusal colour from the button.
    if (shown + 1 < static_cast<int>(items.size())) ++shown;
    refresh();
}

void ShopPage::previous() {
    if (shown > 0) --shown;
    refresh();
}

// Handles the one button for both buying and selecting. A locked item is paid for, marked as owned
// and then selected in the same press; an owned one is just selected.
ShopPage::Choice ShopPage::choose() {
    // Also covers an empty list, where index 0 is already past the end.
    if (shown < 0 || shown >= static_cast<int>(items.size())) return Choice::AlreadyInUse;
    ShopItem& item = items[static_cast<size_t>(shown)];
    Choice result = Choice::Selected;
    if (!item.owned) {
        CoinCounter* c = coins.get();
        // A missing counter counts as too few coins. The payment comes before the item is
        // unlocked, so a refusal leaves the item and the selection as they were.
        if (!c || !c->spend(item.price)) {
            // No refresh follows on this path, because it would set the text back to its normal
            // colour. The coral stays until the next refresh, such as an arrow press.
            if (engine::TextView* t = buttonText.get()) t->color = palette::coral;
            playEffect(engine::synth::arcadeSound(ArcadeSound::Hit));
            if (onRefused) onRefused(shown);
            return Choice::TooFewCoins;
        }
        item.owned = true;
        result = Choice::Bought;
        if (onBought) onBought(shown);
    } else if (shown == selected) {
        return Choice::AlreadyInUse;
    }
    // For a purchase, onBought has already run while `selected` still held the former item;
    // onSelected runs after the change, with the same index.
    selected = shown;
    if (onSelected) onSelected(shown);
    playEffect(engine::synth::arcadeSound(result == Choice::Bought ? ArcadeSound::Coin : ArcadeSound::Blip, 5));
    refresh();
    return result;
}

std::string ShopPage::buttonLabel() const {
    if (shown < 0 || shown >= static_cast<int>(items.size())) return {};
    const ShopItem& item = items[static_cast<size_t>(shown)];
    // Ownership is tested before selection: when nothing is owned, item 0 is both selected and
    // locked, and it must show its price.
    if (!item.owned) return std::to_string(item.price) + " Coins";
    return shown == selected ? "Selected" : "Select";
}

void ShopPage::refresh() {
    // std::clamp needs its lower bound to be no greater than its upper one, and an empty list
    // would give 0 and -1.
    if (items.empty()) return;
    shown = std::clamp(shown, 0, static_cast<int>(items.size()) - 1);
    const ShopItem& item = items[static_cast<size_t>(shown)];
    if (engine::ImageView* p = picture.get()) {
        p->sprite = item.picture;
        // A locked item shows as a dimmed silhouette under its lock.
        p->color = item.owned ? Color::white() : Color(0.55f, 0.55f, 0.62f, 1);
    }
    if (engine::TextView* t = nameText.get()) t->text = item.name;
    if (engine::GameObject* l = lock.get()) l->setActive(!item.owned);
    if (engine::TextView* t = buttonText.get()) {
        t->text = buttonLabel();
        t->color = palette::inkLight;
    }
    if (engine::TextView* t = coinText.get())
        if (const CoinCounter* c = coins.get()) t->text = std::to_string(c->coins());
}

std::vector<bool> ShopPage::owned() const {
    // A fresh copy in item order, so a purchase made later doesn't alter a list already handed
    // out.
    std::vector<bool> v;
    v.reserve(items.size());
    for (const ShopItem& i : items) v.push_back(i.owned);
    return v;
}

void ShopPage::dumpFields(nlohmann::json& fields) const {
    fields["shown"] = shown;
    fields["selected"] = selected;
    fields["open"] = isOpen();
}

namespace {

engine::SpritePtr arrowGlyph(bool right) {
    static engine::SpritePtr sprites[2];
    // A reference into the static array, so the assignment below fills the cache and each
    // direction is painted once.
    engine::SpritePtr& s = sprites[right ? 1 : 0];
    if (!s) {
        engine::Image img(128, 128, Color(0, 0, 0, 0));
        std::vector<Vec2> pts = {{48, 28}, {92, 64}, {48, 100}, {38, 88}, {68, 64}, {38, 40}};
        if (!right)
            for (Vec2& p : pts) p.x = 128 - p.x;
        engine::fillShape(img, engine::Shape::polygon(pts), palette::ink);
        s = kit::spriteFromImage(std::move(img), right ? "Arrow Right" : "Arrow Left");
    }
    return s;
}

engine::SpritePtr lockGlyph() {
    static engine::SpritePtr sprite = [] {
        engine::Image img(128, 128, Color(0, 0, 0, 0));
        // Cutting the inner shape out leaves a band 12 wide at the top and sides, open at the
        // bottom. The body starts at y 56 and is painted later, so it covers the open ends, which
        // reach down to 78.
        engine::Shape shackle = engine::Shape::roundedRect({36, 14, 56, 64}, 28).subtract(
            engine::Shape::roundedRect({48, 26, 32, 52}, 16));
        engine::fillShape(img, shackle, Color::hex(0x8A8FA3));
        engine::Shape body = engine::Shape::roundedRect({24, 56, 80, 62}, 12);
        engine::dropShadow(img, body, {{0, 4}, 4, 0, palette::shadow, false});
        engine::fillShape(img, body, Color::hex(0xF2B33D));
        engine::fillShape(img, engine::Shape::circle({64, 82}, 9), Color::hex(0x6B4A12));
        engine::fillShape(img, engine::Shape::roundedRect({60, 84, 8, 20}, 3), Color::hex(0x6B4A12));
        return kit::spriteFromImage(std::move(img), "Lock");
    }();
    return sprite;
}

engine::Button* roundButton(engine::World& world, const std::string& name, engine::GameObject* parent,
                            engine::SpritePtr glyph, float size) {
    engine::Button* b = engine::createButton(world, name, parent, kit::roundButtonSprite());
    engine::rectOf(b)->sizeDelta = {size, size};
    engine::ImageView* icon = engine::createImage(world, "Icon", b->gameObject(), std::move(glyph));
    icon->raycastTarget = false;
    // Insets the glyph by 18% on each side: a 140 button leaves 25.2 around a glyph of 89.6.
    engine::rectOf(icon)->stretch({size * 0.18f, size * 0.18f}, {-size * 0.18f, -size * 0.18f});
    return b;
}

}  // namespace

ShopPage* addShopPage(engine::World& world, std::vector<ShopItem> items, int selected, CoinCounter* coins,
                      Color accent) {
    engine::Canvas* canvas = engine::createCanvas(world, "ArcadeShop", 38);
    canvas->spansWindow = true;
    engine::GameObject* view = world.createObject("ShopPanel", canvas->gameObject());
    view->addComponent<engine::RectTransform>()->stretch();
    engine::ImageView* dim = engine::createImage(world, "Dim", view, Color(0.11f, 0.12f, 0.22f, 0.55f));
    engine::rectOf(dim)->stretch();
    engine::ImageView* cardImage = engine::createImage(world, "Card", view, panelSprite());
    cardImage->type = engine::ImageView::Type::Sliced;
    engine::rectOf(cardImage)->place({0.5f, 0.5f}, {0, -40}, {900, 1300});
    engine::GameObject* card = cardImage->gameObject();

    engine::rectOf(label(world, "Caption", card, "SHOP", 84, palette::ink))->place({0.5f, 1}, {0, -110}, {600, 110});
    engine::ImageView* coinIcon = engine::createImage(world, "ShopCoinIcon", card, coinSprite());
    coinIcon->raycastTarget = false;
    engine::rectOf(coinIcon)->place({0.5f, 1}, {-70, -215}, {70, 70});
    engine::TextView* coinText = label(world, "ShopCoinText", card, "0", 56, palette::ink);
    engine::rectOf(coinText)->place({0.5f, 1}, {60, -215}, {200, 80});

    engine::ImageView* halo = engine::createImage(world, "PictureBack", card, pillSprite(Color::hex(0xEAF3FA)));
    halo->type = engine::ImageView::Type::Sliced;
    halo->raycastTarget = false;
    engine::rectOf(halo)->place({0.5f, 0.5f}, {0, 110}, {520, 520});
    engine::ImageView* picture = engine::createImage(world, "ItemPicture", card, engine::SpritePtr{});
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    engine::rectOf(picture)->place({0.5f, 0.5f}, {0, 110}, {420, 420});
    engine::ImageView* lock = engine::createImage(world, "Lock", card, lockGlyph());
    lock->raycastTarget = false;
    // The picture's box reaches 210 to the right and up to 320, so this centre puts the lock over
    // its upper right corner.
    engine::rectOf(lock)->place({0.5f, 0.5f}, {170, 300}, {130, 130});
    engine::TextView* name = label(world, "ItemName", card, "", 64, palette::ink);
    engine::rectOf(name)->place({0.5f, 0.5f}, {0, -220}, {700, 90});

    // The component sits on the canvas object and not on the panel it hides, so closing the page
    // deactivates only the view below it.
    auto* shop = canvas->gameObject()->addComponent<ShopPage>();
    // The listeners hold this reference instead of a raw pointer and test it on each click, so a
    // press does nothing once the component is gone.
    engine::Ref<ShopPage> self = shop->ref<ShopPage>();
    engine::Button* prev = roundButton(world, "PreviousBtn", card, arrowGlyph(false), 140);
    engine::rectOf(prev)->place({0.5f, 0.5f}, {-360, 110}, {140, 140});
    prev->onClick.addListener([self] { if (ShopPage* s = self.get()) s->previous(); });
    engine::Button* nextBtn = roundButton(world, "NextBtn", card, arrowGlyph(true), 140);
    engine::rectOf(nextBtn)->place({0.5f, 0.5f}, {360, 110}, {140, 140});
    nextBtn->onClick.addListener([self] { if (ShopPage* s = self.get()) s->next(); });

    engine::Button* select = engine::createButton(world, "SelectBtn", card, pillSprite(accent));
    select->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
    engine::TextView* selectText = label(world, "Text", select->gameObject(), "", 60, palette::inkLight);
    engine::rectOf(selectText)->stretch({0, 6}, {0, 0});
    // Stands above the BACK button, which spans 70 to 210 from the card's bottom edge; starting at
    // 230 leaves a gap of 20.
    engine::rectOf(select)->place({0.5f, 0}, {0, 230}, {600, 160}, Vec2{0.5f, 0});
    select->onClick.addListener([self] { if (ShopPage* s = self.get()) s->choose(); });

    engine::Button* closeBtn = engine::createButton(world, "CloseShopBtn", card, pillSprite(palette::coral));
    closeBtn->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
    engine::rectOf(label(world, "Text", closeBtn->gameObject(), "BACK", 56, palette::inkLight))->stretch({0, 6}, {0, 0});
    engine::rectOf(closeBtn)->place({0.5f, 0}, {0, 70}, {600, 140}, Vec2{0.5f, 0});
    closeBtn->onClick.addListener([self] { if (ShopPage* s = self.get()) s->close(); });

    shop->items = std::move(items);
    // Needs the items in place first, since owned() reads them. A saved index of a locked item
    // falls back to the first owned one.
    shop->selected = ownedOrFirst(shop->owned(), selected);
    shop->shown = shop->selected;
    shop->coins = coins ? coins->ref<CoinCounter>() : engine::Ref<CoinCounter>{};
    shop->panel = view->ref();
    shop->lock = lock->gameObject()->ref();
    shop->picture = picture->ref<engine::ImageView>();
    shop->nameText = name->ref<engine::TextView>();
    shop->buttonText = selectText->ref<engine::TextView>();
    shop->coinText = coinText->ref<engine::TextView>();
    // Must come after the references are linked, because refresh skips a widget whose reference is
    // empty. The view is hidden last, and open() shows it again.
    shop->refresh();
    view->setActive(false);
    return shop;
}

}  // namespace kit::arcade
