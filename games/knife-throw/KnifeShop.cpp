/*
 * Builds a tile for each knife, sells knives for apples and hands the chosen prefab to the game.
 * Two notions are kept apart: the selected tile, which the preview shows, and the stored index,
 * which decides the knife that is thrown. Both purchases end by storing the new index and calling
 * UpdateUI, which passes the choice on to GameManager and the main menu.
 */
#include "games/knife-throw/KnifeShop.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "games/knife-throw/GameManager.h"
#include "games/knife-throw/MainMenu.h"
#include "games/knife-throw/ShopItem.h"
#include "games/knife-throw/SoundManager.h"
#include "games/knife-throw/Toast.h"

namespace Knife {

engine::Ref<KnifeShop> KnifeShop::intance;
engine::Ref<ShopItem> KnifeShop::selectedItem;

namespace {
void setButtonLabel(const engine::Ref<engine::Button>& button, int price) {
    engine::Button* b = button.get();
    if (!b) return;
    if (auto* text = b->gameObject()->getComponentInChildren<engine::TextView>(true)) text->text = std::to_string(price);
}

void banner(const std::string& message, float seconds) {
    if (Toast* toast = Toast::instance.get()) toast->ShowMessage(message, seconds);
}
}  // namespace

// Only the registered shop builds tiles; a second one stops here.
void KnifeShop::start() {
    if (intance && intance.get() != this) return;
    intance = ref<KnifeShop>();
    SetupShop();
}

// Tiles are made in list order, so a tile's index is also its knife's index in shopKnifeList. The
// stored choice is then clicked like a player's tap, which needs the tiles to exist first.
void KnifeShop::SetupShop() {
    setButtonLabel(unlockNowBtn, UnlockPrice);
    setButtonLabel(unlockRandomBtn, UnlockRandomPrice);
    engine::GameObject* content = shopPageContent.get();
    if (!content || !shopKnifeTemplate) return;
    for (int i = 0; i < static_cast<int>(shopKnifeList.size()); ++i) {
        engine::GameObject* tile = world().instantiate(*shopKnifeTemplate, content);
        tile->name = std::to_string(i);
        if (auto* item = tile->getComponent<ShopItem>()) {
            item->setup(i, this);
            shopItems.push_back(item->ref<ShopItem>());
        }
    }
    int chosen = chosenIndex();
    if (chosen < static_cast<int>(shopItems.size()))
        if (ShopItem* item = shopItems[chosen].get()) item->OnClick();
}

// A stored index that no longer fits the list falls back to the first knife: 12 with 10 knives
// gives 0.
int KnifeShop::chosenIndex() const {
    int index = GameManager::SelectedKnifeIndex();
    return index >= 0 && index < static_cast<int>(shopKnifeList.size()) ? index : 0;
}

ShopItem* KnifeShop::selectedShopItem() const {
    for (const auto& item : shopItems)
        if (ShopItem* i = item.get(); i && i->selected()) return i;
    return nullptr;
}

// The preview follows the selected tile and shows either the unlocked or the locked image. The
// counter, the buttons and the knife for the game are worked out afresh on each call, so call this
// after a change to the unlocks or the stored index.
void KnifeShop::UpdateUI() {
    if (ShopItem* item = selectedShopItem()) {
        bool unlocked = item->KnifeUnlock();
        for (const auto* image : {&selectedKnifeImageUnlock, &selectedKnifeImageLock})
            if (engine::ImageView* i = image->get()) i->sprite = item->knifeRef.sprite;
        if (engine::ImageView* i = selectedKnifeImageUnlock.get()) i->gameObject()->setActive(unlocked);
        if (engine::ImageView* i = selectedKnifeImageLock.get()) i->gameObject()->setActive(!unlocked);
        for (const auto* effect : {&knifeBackeffect1, &knifeBackeffect2})
            if (engine::GameObject* e = effect->get()) e->setActive(unlocked);
    }
    int unlockedCount = 0;
    for (const auto& item : shopItems)
        if (ShopItem* i = item.get(); i && i->KnifeUnlock()) ++unlockedCount;
    if (engine::TextView* label = unlockKnifeCounterLbl.get())
        label->text = std::to_string(unlockedCount) + "/" + std::to_string(shopKnifeList.size());
    // With every tile unlocked there is nothing left to buy, so both buttons stop responding. The
    // test for tiles keeps an empty shop, where 0 equals 0, from counting as complete.
    if (!shopItems.empty() && unlockedCount == static_cast<int>(shopItems.size())) {
        if (engine::Button* b = unlockNowBtn.get()) b->interactable = false;
        if (engine::Button* b = unlockRandomBtn.get()) b->interactable = false;
    }
    if (shopKnifeList.empty()) return;
    const KnifeTemplate& chosen = shopKnifeList[chosenIndex()];
    // Taken from the stored index and not from the selected tile, so previewing alone does not
    // decide what is thrown here.
    GameManager::selectedKnifeTemplate = chosen.prefab;
    if (MainMenu* menu = MainMenu::intance.get())
        if (engine::ImageView* image = menu->selectedKnifeImage.get()) image->sprite = chosen.sprite;
}

// Brings the selection back to the stored choice, whatever tile was selected when the shop was
// closed.
void KnifeShop::showShop() {
    if (engine::GameObject* panel = shopUIParent.get()) panel->setActive(true);
    int chosen = chosenIndex();
    if (chosen < static_cast<int>(shopItems.size()))
        if (ShopItem* item = shopItems[chosen].get(); item && !item->selected()) item->setSelected(true);
    UpdateUI();
}

void KnifeShop::hideShop() {
    if (engine::GameObject* panel = shopUIParent.get()) panel->setActive(false);
}

// Refused while a random draw runs, since the draw takes its price only at the end and relies on
// the balance checked at its start. A balance equal to the price is enough. The balance is tested
// before the tile, so a player short of apples gets that message even on an unlocked knife.
void KnifeShop::UnlockKnife() {
    if (unlockingRandom) return;
    if (GameManager::Apple() < UnlockPrice) {
        banner("Opps! Don't have enough apples", 1.5f);
        playButtonClick();
        return;
    }
    ShopItem* item = selectedShopItem();
    if (item && !item->KnifeUnlock()) {
        GameManager::setApple(GameManager::Apple() - UnlockPrice);
        item->setKnifeUnlock(true);
        item->UpdateUIColor();
        // The index is stored before UpdateUI, which reads it to set the knife for the game.
        GameManager::setSelectedKnifeIndex(item->index);
        UpdateUI();
        playSingle(onUnlocksfx);
        return;
    }
    banner("It's already unlocked!", 1.5f);
    playButtonClick();
}

void KnifeShop::UnlockRandomKnife() {
    if (GameManager::Apple() < UnlockRandomPrice) {
        banner("Opps! Don't have enough apples", 1.5f);
        playButtonClick();
        return;
    }
    if (unlockingRandom) return;
    startRoutine(UnlockRandomCoKnife());
}

// Hops between random locked tiles, two steps for each, and unlocks the one drawn last. With 4
// locked knives that is 8 steps of 0.2 s, so 1.6 s. Tiles already unlocked are left out
// beforehand, so the draw cannot land on a knife the player owns.
engine::Routine KnifeShop::UnlockRandomCoKnife() {
    unlockingRandom = true;
    std::vector<engine::Ref<ShopItem>> locked;
    for (const auto& item : shopItems)
        if (ShopItem* i = item.get(); i && !i->KnifeUnlock()) locked.push_back(item);
    // With nothing locked the routine ends before any apples are taken, and the flag must come
    // down here too or both purchases would stay blocked.
    if (locked.empty()) {
        unlockingRandom = false;
        co_return;
    }
    engine::Ref<ShopItem> picked;
    int steps = 2 * static_cast<int>(locked.size());
    for (int step = 0; step < steps; ++step) {
        picked = locked[random().intExclusive(0, static_cast<int>(locked.size()))];
        // A draw may repeat the tile that is already selected; that step then passes without a
        // sound but still takes its 0.2 s.
        if (ShopItem* p = picked.get(); p && !p->selected()) {
            p->setSelected(true);
            playSingle(RandomUnlockSfx);
        }
        co_await engine::Wait{0.2f};
    }
    // The price is taken only now, when the draw has finished.
    GameManager::setApple(GameManager::Apple() - UnlockRandomPrice);
    if (ShopItem* p = picked.get()) {
        p->setKnifeUnlock(true);
        p->UpdateUIColor();
        GameManager::setSelectedKnifeIndex(p->index);
    }
    UpdateUI();
    unlockingRandom = false;
    playSingle(onUnlocksfx);
}

void KnifeShop::dumpFields(nlohmann::json& fields) const {
    fields["UnlockPrice"] = UnlockPrice;
    fields["UnlockRandomPrice"] = UnlockRandomPrice;
    fields["unlockingRandom"] = unlockingRandom;
    fields["knives"] = static_cast<int>(shopKnifeList.size());
    const ShopItem* item = selectedShopItem();
    // Reports -1 when no tile is selected, as 0 is a real index.
    fields["selectedItem"] = item ? item->index : -1;
}

}  // namespace Knife
