#pragma once
// The knife game's home panel: play, the shop, the settings, rating, and the free gift of
// apples that comes back every few hours.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/knife-throw/Circle.h"
#include "games/knife-throw/file_time.h"

namespace Knife {

class MainMenu : public engine::Component {
public:
    static engine::Ref<MainMenu> intance;

    engine::Ref<engine::Button> giftButton;
    engine::Ref<engine::TextView> giftLable;
    engine::Ref<engine::CanvasGroup> giftLableCanvasGroup;
    engine::Ref<engine::GameObject> giftBlackScreen;
    PrefabPtr giftParticle;
    engine::Ref<engine::ImageView> selectedKnifeImage;
    engine::ClipPtr giftSfx;
    int timeForNextGift = 480;
    int minGiftApple = 40;
    int maxGiftApple = 70;
    // The scene the play button opens.
    int playScene = 0;

    void updateGiftStatus();
    void OnGiftClick();
    void HideGiftParticle();
    void OpenShopUI();
    void OpenSettingUI();
    void RateGame();
    void OnPlayClick();

    void awake() override;
    void start() override;
    void dumpFields(nlohmann::json& fields) const override;
};

// "07:59:58": the hours, minutes and seconds of a span, two digits each.
std::string clockText(const TimeSpan& span);

}  // namespace Knife
