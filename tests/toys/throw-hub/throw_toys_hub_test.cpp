// Trash toss, dominoes and darts open from their hub tiles and go back through the
// overlay's home button.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "tests/support/harness.h"
#include "toys/darts/scene.h"
#include "toys/dominoes/scene.h"
#include "toys/trash-toss/scene.h"

namespace {

TEST(ThrowToysHub, EachOpensFromItsTileAndReturnsThroughTheOverlay) {
    for (const engine::SceneInfo& entry : {Game_33::entry(), Game_39::entry(), Game_24::entry()}) {
        SCOPED_TRACE(entry.name);
        harness::Harness h;
        ASSERT_TRUE(h.load(0));
        h.wait(4.2f);  // the splash
        engine::GameObject* tile = h.find("HubCanvas/HomePanel/Viewport/Content/" + entry.name);
        ASSERT_NE(tile, nullptr);
        // The tile may sit below the fold; its click is the tap's.
        tile->getComponent<engine::Button>()->onClick.invoke();
        h.step(2);
        ASSERT_EQ(h.world().activeScene()->name(), entry.name);
        EXPECT_EQ(h.world().activeScene()->buildIndex(), entry.buildIndex);
        h.step(10);
        ASSERT_TRUE(h.tapOn("MainCanvas/Bar/HomeBtn"));
        h.step(2);
        EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
    }
}

}  // namespace
