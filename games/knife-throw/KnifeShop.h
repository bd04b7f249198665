#pragma once
// The knife shop: a tile per knife, buying the highlighted one, or a random locked one
// after a short roulette. Prices are in apples.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/knife-throw/Circle.h"

namespace Knife {

class ShopItem;

// A knife on sale: the template thrown in play and its picture for the shop.
struct KnifeTemplate {
    std::string name;
    PrefabPtr prefab;
    engine::SpritePtr sprite;
};

class KnifeShop : public engine::Component {
public:
    static engine::Ref<KnifeShop> intance;
    static engine::Ref<ShopItem> selectedItem;

    engine::Ref<engine::GameObject> shopUIParent;
    PrefabPtr shopKnifeTemplate;
    engine::Ref<engine::GameObject> shopPageContent;
    engine::Ref<engine::TextView> unlockKnifeCounterLbl;
    engine::Ref<engine::Button> unlockNowBtn;
    engine::Ref<engine::Button> unlockRandomBtn;
    engine::Ref<engine::ImageView> selectedKnifeImageUnlock;
    engine::Ref<engine::ImageView> selectedKnifeImageLock;
    engine::Ref<engine::GameObject> knifeBackeffect1;
    engine::Ref<engine::GameObject> knifeBackeffect2;
    int UnlockPrice = 250;
    int UnlockRandomPrice = 250;
    std::vector<KnifeTemplate> shopKnifeList;
    engine::ClipPtr onUnlocksfx;
    engine::ClipPtr RandomUnlockSfx;
    std::vector<engine::Ref<ShopItem>> shopItems;
    bool unlockingRandom = false;

    void showShop();
    void hideShop();
    void SetupShop();
    void UpdateUI();
    void UnlockKnife();
    void UnlockRandomKnife();
    engine::Routine UnlockRandomCoKnife();
    ShopItem* selectedShopItem() const;
    // The stored choice when it names a knife of the list, else the default knife.
    int chosenIndex() const;

    void start() override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Knife
