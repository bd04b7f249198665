#pragma once
// The app-wide object: made with the hub, it survives every scene load and holds the
// frame-rate setting, the launch counter, the rate-prompt flags and the count of games
// opened in this launch. Copies that later hub visits bring destroy themselves.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class AdsControl : public engine::Component {
public:
    static constexpr const char* Key_NowSesion = "NowSesion";
    static constexpr const char* Key_IsRate = "IsRate";
    static constexpr int kTargetFrameRate = 60;

    // Null before the first hub has been built.
    static AdsControl* Instance() { return _instance.get(); }

    // The player pressed the rate button, in this launch or an earlier one.
    bool isRate = false;
    // The hub made its rate-prompt check in this launch.
    bool isShow = false;
    // Scene loads started from the hub in this launch.
    int count = 0;
    // The number of this launch (the first launch is 2).
    int SesionNumber = 0;

    void awake() override;
    void start() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    static inline engine::Ref<AdsControl> _instance;
};
