/*
 * Covers scene changes by animating the alpha of one full-screen image, with a Timer of the same
 * length running whatever follows. FadeOut() darkens and then calls back, which is how GotoScene()
 * delays the load; FadeIn() clears the image and then disables it. Separately, start() launches a
 * routine that sends one request and records only that it was answered.
 */
#include "games/knife-throw/ScreenFader.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/app_settings.h"
#include "engine/services/http.h"
#include "engine/ui/ui_tween.h"
#include "games/knife-throw/knife_settings.h"
#include "games/knife-throw/timer.h"

namespace Knife {

engine::Ref<ScreenFader> ScreenFader::instance;

void ScreenFader::awake() { instance = ref<ScreenFader>(); }

void ScreenFader::start() {
    // The scene has just finished loading.
    FadeIn(nullptr);
    startRoutine(fetchRemoteText());
}

void ScreenFader::fadeTo(float alpha) {
    engine::ImageView* image = fadeImage.get();
    if (!image) return;
    // A fade still running on the image is dropped first, so two tweens never pull its alpha in
    // different directions.
    engine::tween::cancel(image->gameObject());
    engine::tween::fade(image, alpha, kFadeSeconds).setEase(engine::Ease::Linear);
}

void ScreenFader::GotoScene(int sceneNumber) {
    engine::World* w = &world();
    FadeOut([w, sceneNumber] { w->loadScene(sceneNumber); });
}

void ScreenFader::FadeOut(std::function<void()> done) {
    if (engine::ImageView* image = fadeImage.get()) {
        image->color.a = 0;
        image->setEnabled(true);
    }
    fadeTo(1);
    // The callback hangs on the timer and not on the tween, so it is scheduled even when there is
    // no image to fade.
    Timer::Schedule(this, kFadeSeconds, std::move(done));
}

void ScreenFader::FadeIn(std::function<void()> done) {
    if (engine::ImageView* image = fadeImage.get()) {
        image->color.a = 1;
        image->setEnabled(true);
    }
    fadeTo(0);
    // The timer holds a Ref and checks it again, since the image may be destroyed before the fade
    // ends.
    engine::Ref<engine::ImageView> image = fadeImage;
    Timer::Schedule(this, kFadeSeconds, [image, done = std::move(done)] {
        if (engine::ImageView* i = image.get()) i->setEnabled(false);
        if (done) done();
    });
}

engine::Routine ScreenFader::fetchRemoteText() {
    std::string url = engine::settings::getString(kRemoteTextSetting, kRemoteTextDefault);
    if (url.empty()) co_return;
    // Shared with the callback, which may arrive after this fader is gone.
    auto done = std::make_shared<bool>(false);
    ++requests_;
    engine::http::get(url, [done](const engine::http::Response&) { *done = true; }, kRemoteTextTimeoutMs);
    engine::WaitUntil answered{[done] { return *done; }};
    co_await answered;
    answered_ = true;
}

void ScreenFader::dumpFields(nlohmann::json& fields) const {
    fields["requestsSent"] = requests_;
    fields["requestAnswered"] = answered_;
}

}  // namespace Knife
