#pragma once
// A knife scene booted headless, with the calendar clock pinned so gift times are exact.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/preferences.h"
#include "engine/services/wall_clock.h"
#include "engine/ui/rect_transform.h"
#include "games/knife-throw/game_manager.h"
#include "games/knife-throw/scene.h"
#include "tests/support/harness.h"

namespace knife_test {

// 2026-03-14 12:00:00 UTC.
inline constexpr int64_t kNoonMicros = 1'773'489'600'000'000;
inline constexpr int64_t kSecond = 1'000'000;

inline harness::Options fixedStep() {
    harness::Options o;
    // A step that adds up exactly, so that "3 s later" is exactly 3 s later.
    o.dt = 1.0f / 64.0f;
    return o;
}

struct KnifeTest : ::testing::Test {
    harness::Harness h{fixedStep()};

    KnifeTest() { engine::wallclock::pin(kNoonMicros); }
    ~KnifeTest() override { engine::wallclock::unpin(); }

    engine::Preferences& prefs() { return engine::preferences(); }

    // Loads a scene and runs its first frame.
    void open(int scene) {
        ASSERT_TRUE(h.load(scene));
        h.step();
    }

    engine::GameObject* object(const std::string& path) {
        engine::GameObject* o = h.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }

    // Taps the middle of a UI element, as a finger would.
    void tapUI(const std::string& path) {
        engine::GameObject* o = object(path);
        ASSERT_NE(o, nullptr);
        auto* rect = o->getComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        engine::Vec2 c = rect->screenRect().center();
        h.tap(c.x, static_cast<float>(h.world().screen.height) - c.y);
    }
};

}  // namespace knife_test
