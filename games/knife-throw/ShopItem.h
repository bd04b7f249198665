/*
 * Declares the tile component that the shop fills in through setup(), which gives it its place in
 * the knife list and a copy of that entry. Clicks then go through OnClick().
 */
#pragma once
// One tile of the knife shop.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/ui/image_view.h"
#include "games/knife-throw/KnifeShop.h"

namespace Knife {

class ShopItem : public engine::Component {
public:
    int index = 0;
    engine::Ref<engine::ImageView> bgImage;
    engine::Ref<engine::ImageView> knifeImage;
    // Its active flag is the selected state that selected() reads; without this object a tile
    // never reports itself selected.
    engine::Ref<engine::GameObject> selectIamge;
    engine::Color unlockKnifeBGColor = engine::Color::white();
    engine::Color lockKnifeBGColor = engine::Color::white();
    engine::Color unlockKnifeColor = engine::Color::white();
    // Laid over the picture while the knife is locked.
    engine::Color lockKnifeColor = engine::Color::black();
    engine::ClipPtr unlockKnifesfx;
    engine::ClipPtr lockKnifesfx;
    engine::ClipPtr confirmKnifeSfx;
    engine::Ref<KnifeShop> shopRef;
    KnifeTemplate knifeRef;

    void setup(int i, KnifeShop* shop);
    void OnClick();
    void UpdateUIColor();

    bool KnifeUnlock() const;
    void setKnifeUnlock(bool unlocked);
    bool selected() const;
    void setSelected(bool on);

    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Knife
