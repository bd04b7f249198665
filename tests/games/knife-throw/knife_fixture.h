#pragma once
// A knife scene booted headless, with the calendar clock pinned so gift times are exact.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/preferences.h"
#include "engine/services/wall_clock.h"
#include "engine/ui/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image_view.h"
#include "games/knife-throw/Circle.h"
#include "games/knife-throw/GameManager.h"
#include "games/knife-throw/GamePlayManager.h"
#include "games/knife-throw/Knife.h"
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
    void tapUI(const std::string& path) { ASSERT_TRUE(h.tapOn(object(path))) << path; }
};

// The play scene, with helpers to place throws exactly.
struct PlayTest : KnifeTest {
    Knife::GamePlayManager* play() { return Knife::GamePlayManager::instance.get(); }
    Knife::Circle* circle() { return play() ? play()->currentCircle.get() : nullptr; }

    // Opens the play scene at a stage (the manager's test switch) and lets the fade pass.
    void startAt(int stage) {
        ASSERT_TRUE(h.load(Knife::playEntry().buildIndex));
        ASSERT_NE(play(), nullptr);
        play()->isDebug = stage != 1;
        play()->cLevel = stage;
        h.wait(0.45f);
        ASSERT_NE(circle(), nullptr);
    }

    // Stops the circle and empties its rim, so a throw lands where the test wants.
    void holdStill() {
        engine::GameObject* c = circle()->gameObject();
        engine::tween::cancel(c);
        for (const auto& child : c->children())
            if (child->tag == "Knife" || child->tag == "Apple") {
                child->setActive(false);
                h.world().destroy(child.get());
            }
        turnTo(0);
        h.wait(0.35f);
    }
    void turnTo(float degrees) { circle()->gameObject()->transform().setLocalEulerAngles({0, 0, degrees}); }

    Knife::Knife* waitingKnife() {
        engine::GameObject* spawn = h.find("KnifeSpawnPoint");
        if (!spawn || spawn->childCount() == 0) return nullptr;
        return spawn->child(spawn->childCount() - 1)->getComponent<Knife::Knife>();
    }

    // Taps the lower half of the screen and lets the knife fly for a while.
    void throwKnife(float flight = 0.3f) {
        h.tap(270, 760);
        h.wait(flight);
    }

    engine::ImageView* stageIcon(int i) { return play()->stageIcons[i].get(); }
};

}  // namespace knife_test
