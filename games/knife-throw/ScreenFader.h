#pragma once
// A full-screen fade between scenes. When it starts it also fetches one text file in
// the background (see knife_settings.h) and lets the answer go.
#include <functional>

#include "engine/core/component.h"
#include "engine/ui/image_view.h"

namespace Knife {

class ScreenFader : public engine::Component {
public:
    static engine::Ref<ScreenFader> instance;
    static constexpr float kFadeSeconds = 0.37f;

    engine::Ref<engine::ImageView> fadeImage;

    void GotoScene(int sceneNumber);
    void FadeOut(std::function<void()> done);
    void FadeIn(std::function<void()> done);

    // Requests this fader sent, for tests.
    int requestsSent() const { return requests_; }
    bool requestAnswered() const { return answered_; }

    void awake() override;
    void start() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Routine fetchRemoteText();
    void fadeTo(float alpha);
    int requests_ = 0;
    bool answered_ = false;
};

}  // namespace Knife
