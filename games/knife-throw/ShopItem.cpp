/*
 * Drives one shop tile: its lock state lives in the preferences under a key ending in its index,
 * and its selection in whether its frame is active. A click selects the tile, stores the choice if
 * the knife is unlocked, and then has the shop refresh itself.
 */
#include "games/knife-throw/ShopItem.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/services/preferences.h"
#include "games/knife-throw/GameManager.h"
#include "games/knife-throw/SoundManager.h"

namespace Knife {

void ShopItem::setup(int i, KnifeShop* shop) {
    index = i;
    shopRef = shop->ref<KnifeShop>();
    // The index must lie within the shop's list; nothing checks it here.
    knifeRef = shop->shopKnifeList[i];
    if (engine::ImageView* image = knifeImage.get()) image->sprite = knifeRef.sprite;
    UpdateUIColor();
}

bool ShopItem::KnifeUnlock() const {
    // The first knife counts as unlocked without any stored entry, so there is always one to
    // throw.
    if (index == 0) return true;
    return engine::preferences().getInt(GameManager::Key_KnifeUnlock + std::to_string(index), 0) == 1;
}

void ShopItem::setKnifeUnlock(bool unlocked) {
    engine::preferences().setInt(GameManager::Key_KnifeUnlock + std::to_string(index), unlocked ? 1 : 0);
}

bool ShopItem::selected() const {
    engine::GameObject* frame = selectIamge.get();
    return frame && frame->activeSelf();
}

void ShopItem::setSelected(bool on) {
    if (on) {
        // The old tile's frame is switched off before the shared reference moves on, which keeps
        // one tile selected at a time. The nested call passes false and so goes no deeper.
        if (ShopItem* previous = KnifeShop::selectedItem.get(); previous && previous != this) previous->setSelected(false);
        KnifeShop::selectedItem = ref<ShopItem>();
    }
    if (engine::GameObject* frame = selectIamge.get()) frame->setActive(on);
}

void ShopItem::UpdateUIColor() {
    bool unlocked = KnifeUnlock();
    if (engine::ImageView* bg = bgImage.get()) bg->color = unlocked ? unlockKnifeBGColor : lockKnifeBGColor;
    engine::ImageView* image = knifeImage.get();
    if (!image || image->gameObject()->childCount() == 0) return;
    // The tint is the knife's own shape, so a locked knife shows as a silhouette.
    engine::GameObject* overlay = image->gameObject()->child(0);
    if (auto* tint = overlay->getComponent<engine::ImageView>()) {
        tint->sprite = image->sprite;
        tint->color = unlocked ? unlockKnifeColor : lockKnifeColor;
    }
    overlay->setActive(!unlocked);
}

void ShopItem::OnClick() {
    KnifeShop* shop = shopRef.get();
    bool unlocked = KnifeUnlock();
    // A second click on an unlocked, already selected tile confirms it and closes the shop. The
    // next block is then skipped, but the choice is still stored below.
    if (unlocked && selected()) {
        if (shop) shop->hideShop();
        playSingle(confirmKnifeSfx);
    }
    if (!selected()) {
        setSelected(true);
        if (!unlocked) playSingle(lockKnifesfx);
    }
    if (unlocked) {
        GameManager::setSelectedKnifeIndex(index);
        playSingle(unlockKnifesfx);
    }
    if (shop) shop->UpdateUI();
}

void ShopItem::dumpFields(nlohmann::json& fields) const {
    fields["index"] = index;
    fields["KnifeUnlock"] = KnifeUnlock();
    fields["selected"] = selected();
}

}  // namespace Knife
