// The trash toy: swipes in window pixels (top-left origin) throw paper at the basket.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "tests/support/harness.h"
#include "toys/trash-toss/DragController.h"
#include "toys/trash-toss/ObjDrag.h"
#include "toys/trash-toss/scene.h"

namespace {

using Game_33::DragController;
using Game_33::ObjDrag;
using engine::Vec3;

struct TrashToss {
    explicit TrashToss(float fps = 60.0f) : h(harness::atFrameRate(fps)) {
        EXPECT_TRUE(h.load(Game_33::entry().buildIndex));
        h.step();
        controller = h.component<DragController>();
    }
    Vec3 basket() { return controller->tranXotRac->transform().position(); }
    // A swipe from the lower middle of the screen lasting `seconds`.
    void swipe(float dx, float dy, float seconds = 1.0f / 6.0f) {
        h.down(0, 270, 800);
        h.wait(seconds);
        h.up(0, 270 + dx, 800 - dy);
        h.step();
    }
    // The swipe that carries a piece from the camera over the middle of the basket, rim high.
    void throwIntoBasket() {
        const Vec3 from = engine::Camera::main(h.world())->screenPointToRay(engine::Vec2{270, 480}).origin;
        const Vec3 to = basket();
        const float fall = std::sqrt(2.0f * (from.y - 0.56f) / 9.81f);
        const float dx = to.x - from.x, dz = to.z - from.z;
        const float speed = std::sqrt(dx * dx + dz * dz) / fall;
        const float length = speed / controller->speed;
        const float sx = dx * 1.5f, sy = dz, n = std::sqrt(sx * sx + sy * sy);
        swipe(sx / n * length, sy / n * length);
    }
    std::vector<ObjDrag*> pieces() {
        std::vector<ObjDrag*> out;
        for (engine::GameObject* o : controller->objPool.takenCopies()) out.push_back(o->getComponent<ObjDrag>());
        return out;
    }
    harness::Harness h;
    DragController* controller = nullptr;
};

TEST(TrashToss, APieceThrownAtTheBasketIsCaughtAndCountedAtEveryFrameRate) {
    std::vector<Vec3> landed;
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        TrashToss t(fps);
        t.throwIntoBasket();
        t.h.wait(2.0f);
        ASSERT_EQ(t.pieces().size(), 1u);
        EXPECT_TRUE(t.pieces()[0]->isOn);
        EXPECT_EQ(t.controller->number, 1);
        EXPECT_EQ(t.controller->NumberGarbage(), 1);
        EXPECT_EQ(t.controller->textNumber->text, "1");
        const nlohmann::json dumped = harness::dumpedFields(*t.controller->gameObject(), "Game_33::DragController");
        EXPECT_EQ(dumped["number"], 1);
        EXPECT_EQ(dumped["inBasket"], 1);
        landed.push_back(t.pieces()[0]->caughtAt);
    }
    // The flights match: each piece drops into the basket at the same spot, to within a
    // centimetre over a three-metre throw (a frame that ends between two physics steps
    // reads the catch a little differently).
    for (const Vec3& p : landed) EXPECT_LT((p - landed[0]).length(), 0.015f);
}

TEST(TrashToss, TheFifthPieceEmptiesTheBasketAndTheCountGoesOn) {
    TrashToss t;
    for (int i = 0; i < 5; ++i) {
        t.throwIntoBasket();
        t.h.wait(1.5f);
        EXPECT_EQ(t.controller->number, i + 1);
    }
    EXPECT_EQ(t.controller->NumberGarbage(), 0);
    EXPECT_TRUE(t.controller->listObjDrag.empty());
    EXPECT_EQ(t.controller->objPool.outCount(), 0);
    EXPECT_EQ(t.controller->objPool.freeCount(), 5);
    t.throwIntoBasket();
    t.h.wait(1.5f);
    EXPECT_EQ(t.controller->number, 6);
    EXPECT_EQ(t.controller->NumberGarbage(), 1);
    EXPECT_EQ(t.controller->objPool.size(), 5) << "the sixth piece is a reused one";
}

TEST(TrashToss, SwipesThrowByLengthAndDirectionAndSlowOnesNotAtAll) {
    struct Case {
        float dx, dy, seconds;
        int thrown;
        Vec3 direction;  // of the launch velocity, zero for none
    };
    const Case cases[] = {
        {0, 300, 0.1f, 1, {0, 0, 1}},
        {300, 0, 0.1f, 1, {1, 0, 0}},
        {-240, 240, 0.1f, 1, {-160, 0, 240}},  // sideways counts two thirds as much as forward
        {0, 0, 0.0f, 1, {0, 0, 0}},  // a tap drops a piece from the camera
        {0, 300, 1.0f, 0, {0, 0, 0}},  // longer than timeDrag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx + c.dy * 1000 + c.seconds);
        TrashToss t;
        t.swipe(c.dx, c.dy, c.seconds);
        t.h.step(2);
        EXPECT_EQ(t.controller->thrown, c.thrown);
        // A piece that was not thrown is a failure to report, not one to read.
        ASSERT_EQ(t.pieces().size(), static_cast<size_t>(c.thrown));
        if (c.thrown == 0) continue;
        const Vec3 v = t.pieces()[0]->rigidbody->velocity();
        const Vec3 flat{v.x, 0, v.z};
        if (c.direction.length() == 0) {
            EXPECT_LT(flat.length(), 1e-4f);
        } else {
            // The swipe's length times speed, less a touch of air drag over the first steps.
            EXPECT_NEAR(flat.length(), std::hypot(c.dx, c.dy) * t.controller->speed, 0.05f);
            EXPECT_GT(Vec3::dot(flat.normalized(), c.direction.normalized()), 0.999f);
        }
    }
}

// A caught piece knocked out of the basket and falling back in is still the one catch.
TEST(TrashToss, APieceThatFallsIntoTheBasketAgainCountsOnce) {
    TrashToss t;
    t.throwIntoBasket();
    t.h.wait(2.0f);
    ASSERT_EQ(t.controller->number, 1);
    ObjDrag* piece = t.pieces().at(0);
    piece->rigidbody->setPosition(t.basket() + Vec3{0, 2.0f, 0});
    piece->rigidbody->setVelocity({});
    t.h.wait(0.3f);
    ASSERT_GT(piece->transform().position().y, t.basket().y + 1.0f) << "out of the basket";
    t.h.wait(1.5f);
    EXPECT_LT((piece->transform().position() - t.basket()).length(), 0.6f) << "back in it";
    EXPECT_EQ(t.controller->number, 1);
    EXPECT_EQ(t.controller->NumberGarbage(), 1);
    EXPECT_EQ(t.controller->listObjDrag.size(), 1u);
}

// A swipe whose finger ends on the overlay's bar is hidden from the toy from there on:
// the toy lets that press go, and the next swipe is measured from its own press.
TEST(TrashToss, ASwipeEndingOnTheBarLeavesTheToyReadyForTheNext) {
    TrashToss t;
    const std::optional<engine::Vec2> bar = t.h.screenPoint("Bar");  // the overlay's card
    ASSERT_TRUE(bar);
    const engine::Vec2 onBar = *bar;
    // The UI reads positions from the bottom left.
    const float windowHeight = static_cast<float>(t.h.input().windowHeight());
    ASSERT_TRUE(t.h.world().system<engine::UISystem>().pointerOverUI(engine::Vec2{onBar.x, windowHeight - onBar.y}));
    t.h.down(0, 270, 800);
    t.h.step();
    t.h.move(0, onBar.x, onBar.y);
    t.h.step();
    t.h.up(0, onBar.x, onBar.y);
    t.h.step(2);
    EXPECT_EQ(t.controller->thrown, 0);
    t.h.wait(1.0f);  // longer than a swipe may last: an old press still held would refuse it
    t.swipe(0, 300, 0.1f);
    t.h.step(2);
    EXPECT_EQ(t.controller->thrown, 1);
    EXPECT_EQ(t.controller->lastSwipe, (engine::Vec2{0, 300}));
}

TEST(TrashToss, APieceCaughtWhileItShrinksStaysWholeInTheBasketAndIsPooledOnce) {
    TrashToss t;
    t.swipe(0, 0, 0.05f);  // dropped at the camera
    ObjDrag* piece = t.pieces().at(0);
    t.h.wait(ObjDrag::kLifeSeconds + 0.2f);
    ASSERT_LT(piece->transform().localScale().x, 0.7f) << "shrinking";
    piece->rigidbody->setPosition(t.basket() + Vec3{0, 0.2f, 0});
    piece->rigidbody->setVelocity({});
    t.h.wait(1.0f);
    EXPECT_TRUE(piece->isOn);
    EXPECT_TRUE(piece->gameObject()->activeSelf());
    EXPECT_EQ(piece->transform().localScale(), DragController::kPieceScale);
    EXPECT_EQ(t.controller->number, 1);
    EXPECT_TRUE(t.controller->AddPool(piece->gameObject()));
    EXPECT_FALSE(t.controller->AddPool(piece->gameObject())) << "a second return is refused";
    EXPECT_EQ(t.controller->objPool.freeCount(), 1);
}

TEST(TrashToss, AMissedPieceShrinksAwayAfterFourSecondsIntoThePool) {
    TrashToss t;
    t.swipe(-400, 100);
    t.h.wait(ObjDrag::kLifeSeconds + ObjDrag::kShrinkSeconds + 0.2f);
    EXPECT_EQ(t.controller->number, 0);
    EXPECT_EQ(t.controller->objPool.outCount(), 0);
    EXPECT_EQ(t.controller->objPool.freeCount(), 1);
}

}  // namespace
