/*
 * Runs the home panel: it opens the shop and the settings, starts play, and hands out a timed gift
 * of apples. The gift's state isn't stored here; GameManager keeps the next gift time, and
 * updateGiftStatus() turns it into a lit button or a countdown. That method runs at start, then
 * once a second, and again right after a claim.
 */
#include "games/knife-throw/MainMenu.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/services/app_settings.h"
#include "engine/services/url_opener.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "games/knife-throw/cutils.h"
#include "games/knife-throw/GameManager.h"
#include "games/knife-throw/KnifeShop.h"
#include "games/knife-throw/SettingUI.h"
#include "games/knife-throw/SoundManager.h"
#include "games/knife-throw/Toast.h"
#include "kit/kit.h"

namespace Knife {

engine::Ref<MainMenu> MainMenu::intance;

// The hours are the span's total and do not wrap at a day, and 02 is a minimum width: 25 hours and
// 5 minutes reads "25:05:00".
std::string clockText(const TimeSpan& span) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(span.totalHours()), span.minutes(),
                  span.seconds());
    return text;
}

void MainMenu::awake() {
    intance = ref<MainMenu>();
    // Registered under the same name that start() hands to invokeRepeating.
    onMessage("updateGiftStatus", [this] { updateGiftStatus(); });
}

void MainMenu::start() {
    updateGiftStatus();
    invokeRepeating("updateGiftStatus", 1.0f, 1.0f);
    if (KnifeShop* shop = KnifeShop::intance.get()) shop->UpdateUI();
}

void MainMenu::updateGiftStatus() {
    engine::Button* button = giftButton.get();
    if (GameManager::GiftAvalible(timeForNextGift)) {
        if (button) button->interactable = true;
        // Fading out and back in takes 0.4 + 0.4 = 0.8 seconds, which fits inside the one-second
        // repeat, so the label blinks once per call. The callback looks the group up again through
        // a Ref because it may be gone by then.
        if (engine::CanvasGroup* group = giftLableCanvasGroup.get()) {
            engine::Ref<engine::CanvasGroup> blink = group->ref<engine::CanvasGroup>();
            engine::tween::fade(group, 0, 0.4f).onComplete([blink] {
                if (engine::CanvasGroup* g = blink.get()) engine::tween::fade(g, 1, 0.4f);
            });
        }
        if (engine::TextView* label = giftLable.get()) label->text = "READY!";
        return;
    }
    if (button) button->interactable = false;
    if (engine::TextView* label = giftLable.get())
        label->text = clockText(GameManager::RemendingTimeSpanForGift(timeForNextGift));
}

void MainMenu::OnGiftClick() {
    playButtonClick();
    // The upper bound is excluded: with the default 40 and 70 a gift is 40 to 69 apples.
    int apples = random().intExclusive(minGiftApple, maxGiftApple);
    if (Toast* toast = Toast::instance.get()) toast->ShowMessage("You got " + std::to_string(apples) + " Apples", 1.5f);
    GameManager::setApple(engine::mathf::addSaturated(GameManager::Apple(), apples));
    // Must be stored before updateGiftStatus() below, which reads it to disable the button and
    // start the countdown at once.
    GameManager::setNextGiftTime(FileTime::now() + TimeSpan::fromMinutes(timeForNextGift).ticks);
    updateGiftStatus();
    if (engine::GameObject* dark = giftBlackScreen.get()) dark->setActive(true);
    if (giftParticle) world().instantiate(*giftParticle, gameObject());
    playSingle(giftSfx);
    after(2.0f, [this] { HideGiftParticle(); });
}

void MainMenu::HideGiftParticle() {
    if (engine::GameObject* dark = giftBlackScreen.get()) dark->setActive(false);
}

void MainMenu::OpenShopUI() {
    playButtonClick();
    if (KnifeShop* shop = KnifeShop::intance.get()) shop->showShop();
}

void MainMenu::OpenSettingUI() {
    playButtonClick();
    if (SettingUI* settings = SettingUI::intance.get()) settings->showUI();
}

void MainMenu::RateGame() {
    playButtonClick();
    kit::openStorePage();
}

void MainMenu::OnPlayClick() {
    playButtonClick();
    CUtils::LoadScene(world(), playScene, true);
}

void MainMenu::dumpFields(nlohmann::json& fields) const {
    fields["timeForNextGift"] = timeForNextGift;
    fields["minGiftApple"] = minGiftApple;
    fields["maxGiftApple"] = maxGiftApple;
    if (const engine::TextView* label = giftLable.get()) fields["giftLable"] = label->text;
}

}  // namespace Knife
