// The hub menu through the real tile path: taps on tiles placed from their screen points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/core/dump.h"
#include "engine/services/analytics.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "kit/data/data_api_controller.h"
#include "hub/hub_scene.h"
#include "hub/menu/base_view.h"
#include "hub/menu/button_ui.h"
#include "hub/menu/tile_art.h"
#include "hub/menu/ui_main.h"
#include "tests/support/harness.h"

namespace {

// A hub with four small games, A to D, that do nothing.
void fourGames(engine::World& w) {
    w.addScene({0, "Home", "Home", buildHubScene});
    const char* names[] = {"A", "B", "C", "D"};
    // The build indices run from 30 to 33, so C is 32. The analytics test relies on that number.
    for (int i = 0; i < 4; ++i) w.addScene({30 + i, names[i], std::string("Game ") + names[i], [](engine::World&) {}});
}

class HubMenu : public ::testing::Test {
protected:
    harness::Options options() {
        harness::Options o;
        o.setup = fourGames;
        // h is still null when SetUp() builds the first harness, so that launch keeps the default
        // directory of the options.
        if (h) o.dataDir = h->dataDir();
        return o;
    }
    void SetUp() override { h = std::make_unique<harness::Harness>(options()); }

    // Panels hold tiles of the same names, so the panel is part of the path.
    engine::GameObject* tile(const std::string& panel, const std::string& name) {
        return h->find("HubCanvas/" + panel + "/Viewport/Content/" + name);
    }
    void tapObject(engine::GameObject* o) { ASSERT_TRUE(h->tapOn(o)); }
    // Waits out the splash, taps the game's Home tile, and comes back to the hub.
    // Waits out the splash and closes the rate dialog if it came up.
    void settle() {
        // Nothing can be tapped until the splash has gone, and an open rate dialog would be in the
        // way of the tabs and tiles.
        h->wait(4.2f);
        if (rateDialogShown()) tapObject(h->find("RatePopup/Panel/CloseBtn"));
    }
    // Leaves the hub just two steps old and does not settle it, so a caller can still see whether
    // the rate dialog came up on this return. The next call closes that dialog through settle().
    void openAndReturn(const std::string& name) {
        settle();
        tapObject(tile("HomePanel", name));
        h->step();
        ASSERT_EQ(h->world().activeScene()->name(), name);
        h->world().loadScene(0);
        h->step(2);
    }
    std::vector<std::string> storedRecents() {
        std::vector<std::string> out;
        for (const auto& [k, v] : *DataAPIController::Instance()->GetListRecent()) out.push_back(k);
        return out;
    }
    // Looks through the root objects of all loaded scenes by name. A scene without the dialog
    // counts as not showing it.
    bool rateDialogShown() {
        engine::GameObject* d = nullptr;
        for (auto* s : h->world().loadedScenes())
            for (const auto& r : s->roots())
                if (r->name == "RatePopup") d = r.get();
        return d && d->activeSelf();
    }
    std::unique_ptr<harness::Harness> h;
};

// A game already in the list moves to the front when opened again, while a new one is added at the
// end. So A, B, C becomes B, A, C after B, and D then goes last.
TEST_F(HubMenu, RecentsKeepTheirOrderAcrossARelaunch) {
    openAndReturn("A");
    openAndReturn("B");
    openAndReturn("C");
    EXPECT_EQ(storedRecents(), (std::vector<std::string>{"A", "B", "C"})) << "new games go to the end";
    openAndReturn("B");
    EXPECT_EQ(storedRecents(), (std::vector<std::string>{"B", "A", "C"}));
    // The order has to be read back from storage before D is added, or the list would hold D
    // alone.
    h->relaunch();
    openAndReturn("D");
    EXPECT_EQ(storedRecents(), (std::vector<std::string>{"B", "A", "C", "D"}));

    // The Recent tab shows those tiles at the end of its panel, in that order.
    settle();
    tapObject(h->find("HubCanvas/Header/RecentTab"));
    engine::GameObject* content = h->find("HubCanvas/RecentPanel/Viewport/Content");
    ASSERT_NE(content, nullptr);
    std::vector<std::string> shown;
    for (const auto& c : content->children())
        if (c->activeSelf()) shown.push_back(c->name);
    EXPECT_EQ(shown, (std::vector<std::string>{"B", "A", "C", "D"}));
    // Four tiles at two in a row make two rows: 2 * 470 + 644 = 1584.
    EXPECT_FLOAT_EQ(engine::rectOf(content)->size().y, 470 * 2 + 644);  // rows of 470 under the header
}

TEST_F(HubMenu, EveryOpenedGameIsAnAnalyticsLine) {
    openAndReturn("C");
    std::string text;
    ASSERT_TRUE(engine::files::readText(engine::dataFile("analytics.jsonl"), text));
    // The event carries the title that ReturnName() gives for build index 32, and not the scene's
    // name "C".
    EXPECT_NE(text.find("\"event\":\"" + UIMain::ReturnName(32) + "\""), std::string::npos) << text;
}

// Rows hold two tiles and a half-filled row counts in full. Five favourites take three rows, 3 *
// 470 + 644 = 2054; two take one row, 1114; none leaves the bare 644.
TEST_F(HubMenu, FavoriteContentHeightFollowsTheFavouriteCount) {
    struct Case {
        // "E" has no tile in this hub. It still counts towards the height, which follows the
        // stored list and not the tiles shown: four would give only 1584.
        std::vector<std::string> favourites;
        float height;
    } cases[] = {{{}, 644}, {{"A", "B", "C", "D", "E"}, 2054}, {{"D", "B"}, 1114}};
    for (const auto& c : cases) {
        auto map = std::make_shared<StringMap>();
        for (const auto& f : c.favourites) map->set(f, f);
        // Stored before the hub loads, so that the panel is laid out from this list.
        DataAPIController::Instance()->UpdateFavorite(map);
        h->load(0);
        h->wait(4.2f);
        tapObject(h->find("HubCanvas/Header/FavoriteTab"));
        engine::GameObject* content = h->find("HubCanvas/FavoritePanel/Viewport/Content");
        ASSERT_NE(content, nullptr);
        EXPECT_FLOAT_EQ(engine::rectOf(content)->size().y, c.height) << c.favourites.size();
        // Only favourites' tiles stay, in the authored order.
        std::vector<std::string> shown, expected;
        for (const auto& t : content->children())
            if (t->activeSelf()) shown.push_back(t->name);
        // Walking the games in the outer loop gives the authored order, so the favourites D, B are
        // expected as B, D.
        for (const char* n : {"A", "B", "C", "D"})
            for (const auto& f : c.favourites)
                if (f == n) expected.push_back(n);
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(HubMenu, RateDialogOnTheFirstReturnOnlyAndNeverAfterRating) {
    h->step(2);
    EXPECT_FALSE(rateDialogShown()) << "the first visit of a launch never shows it";
    openAndReturn("A");
    EXPECT_TRUE(rateDialogShown());
    // Opening B first closes the dialog left from the return from A, so a dialog seen after this
    // would be a second one.
    openAndReturn("B");
    EXPECT_FALSE(rateDialogShown()) << "once a launch";

    h->relaunch();
    openAndReturn("A");
    ASSERT_TRUE(rateDialogShown()) << "a new launch asks again";
    // Waits as long as settle() does, but cannot call it: settle() would press Close on the dialog
    // that this test has to rate through.
    h->wait(4.2f);
    tapObject(h->find("RatePopup/Panel/RateBtn"));
    EXPECT_EQ(engine::preferences().getInt("IsRate"), 1);
    h->relaunch();
    openAndReturn("B");
    EXPECT_FALSE(rateDialogShown()) << "never after the player rated";
}

TEST_F(HubMenu, ATileReachedInTheFirstHalfSecondIsStillRecorded) {
    h->step(1);
    ASSERT_EQ(UIMain::Instance()->dicRecents, nullptr) << "CallBack has not run yet";
    // Invokes the button directly, because a tap this early would land on the splash. The
    // assertion above makes sure that the recents are still unread at this moment.
    auto* tileB = tile("HomePanel", "B")->getComponent<engine::Button>();
    tileB->onClick.invoke();
    h->step();
    EXPECT_EQ(h->world().activeScene()->name(), "B");
    EXPECT_EQ(storedRecents(), (std::vector<std::string>{"B"}));
}

// At the smallest phone window, whole tiles with their labels fill the rows on screen and
// the next row starts before the bottom edge, so the grid reads as scrolling.
TEST_F(HubMenu, WholeRowsFitAndTheNextOnePeeksIn) {
    h->load(0);
    h->wait(4.2f);
    engine::GameObject* content = h->find("HubCanvas/HomePanel/Viewport/Content");
    ASSERT_NE(content, nullptr);
    std::vector<engine::Rect> tiles, labels;
    for (const auto& t : content->children()) {
        tiles.push_back(engine::rectOf(t.get())->screenRect());
        labels.push_back(engine::rectOf(t->find("Label"))->screenRect());
    }
    ASSERT_GE(tiles.size(), 3u);
    // Measured from the top of the 540x960 window.
    const float H = 960;
    // Screen rectangles count y from the bottom, so H - y is the distance of a lower edge from the
    // top, and H - yMax() that of an upper edge.
    const float headerBottom = H - engine::rectOf(h->find("HubCanvas/Header"))->screenRect().y;
    const float tileTop = H - tiles[0].yMax(), labelBottom = H - labels[0].y;
    // Tiles 0 and 2 share a column in neighbouring rows, as rows hold two. The upper one has the
    // larger y, so the pitch is positive.
    const float pitch = tiles[0].y - tiles[2].y;
    // Has to stop the test here, because a pitch of zero would keep the counting loop below from
    // ending.
    ASSERT_GT(pitch, 0);
    EXPECT_GE(tileTop, headerBottom) << "the first row starts below the header";
    int whole = 0;
    while (labelBottom + pitch * static_cast<float>(whole) <= H) ++whole;
    EXPECT_GE(whole, 3) << "rows with their labels on screen";
    // Rows count from 0, so the number of whole rows is also the index of the first row that does
    // not fit.
    const float nextTop = tileTop + pitch * static_cast<float>(whole);
    // At least 20 pixels of that row must show, since a thinner strip would hardly be noticed.
    EXPECT_LT(nextTop, H - 20) << "the next row peeks in";
}

// Scrolled tiles pass under the header: it hides them wholly, picture and tint.
TEST_F(HubMenu, TheHeaderIsOpaqueOverTheScrollingTiles) {
    h->load(0);
    h->step();
    auto* header = h->find("HubCanvas/Header")->getComponent<engine::ImageView>();
    ASSERT_NE(header, nullptr);
    // The tint multiplies the picture, so both need full alpha. The assertion in the loop stops at
    // the first pixel that lets something through and names its position.
    EXPECT_EQ(header->color.a, 1.0f);
    const engine::Image& picture = header->sprite->texture->image();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ASSERT_EQ(picture.get(x, y).a, 255) << x << ", " << y;
}

// Tiles and tabs answer with a soft tap, which the stored sound switch silences.
TEST_F(HubMenu, TilesAndTabsTapSoftlyUnlessTheSoundIsOff) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        // Stored before the load, so that the hub starts with the switch already in this position.
        engine::preferences().setInt("Key_Sound", sound ? 1 : 0);
        h->load(0);
        settle();
        // The mixer belongs to the world and not to a scene, so this reference stays good while
        // games are loaded and left.
        auto& mixer = h->world().system<engine::AudioSystem>().mixer();
        tapObject(h->find("HubCanvas/Header/FavoriteTab"));
        EXPECT_EQ(mixer.voicesInUse(), sound ? 1 : 0);
        // Lets the tap fade out before the next one. After the second wait, the voice counted in
        // game A can only be the tile's.
        h->wait(0.5f);
        // The Favorite tab is selected now, so the Home panel has to come back before its tile can
        // be tapped.
        tapObject(h->find("HubCanvas/Header/HomeTab"));
        h->wait(0.5f);
        tapObject(tile("HomePanel", "A"));
        h->step();
        EXPECT_EQ(h->world().activeScene()->name(), "A");
        EXPECT_EQ(mixer.voicesInUse(), sound ? 1 : 0) << "the tap outlives the load";
        h->world().loadScene(0);
        h->step(2);
    }
}

// The selected tab's white label against the darkest and lightest face under it.
TEST(HubTabs, TheSelectedLabelContrastsWithItsFace) {
    // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by
    // how bright the eye finds it.
    auto luminance = [](engine::Color c) {
        auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    const engine::Image& face = tabBackgroundSprite(true)->texture->image();
    const float ink = luminance(BaseView::kSelectedInk);
    // Higher than any possible ratio, which is at most 1.05 / 0.05 = 21, so the first pixel
    // measured replaces it.
    float worst = 100;
    // The label's band: the middle of the pill, right of the icon.
    for (int y = face.height() * 35 / 100; y < face.height() * 65 / 100; ++y)
        for (int x = face.width() * 40 / 100; x < face.width() * 90 / 100; ++x) {
            const engine::Color c = face.getColor(x, y);
            // Skips see-through pixels, whose final colour depends on what lies behind the pill.
            if (c.a < 0.99f) continue;
            const float l = luminance(c);
            // The lighter luminance goes on top whichever side it is on. White ink on a face of
            // 0.18 gives 1.05 / 0.23 = 4.57 and passes, while 0.20 gives 4.2 and fails.
            worst = std::min(worst, (std::max(ink, l) + 0.05f) / (std::min(ink, l) + 0.05f));
        }
    EXPECT_GE(worst, 4.5f);
}

TEST(HubTitles, ReturnNameTable) {
    // 0, -3 and 48 lie outside the numbers 1 to 47 and must still give a title, the same one as
    // 31.
    struct Case {
        int number;
        const char* title;
    } cases[] = {{23, "Rubic"}, {31, "Dap Bong Den"}, {48, "Dap Bong Den"}, {0, "Dap Bong Den"},
                 {-3, "Dap Bong Den"}, {1, "Cong Tac"}, {10, "Phi Dao"}, {47, "Rang Ca Sau"}};
    for (const auto& c : cases) EXPECT_EQ(UIMain::ReturnName(c.number), c.title) << c.number;
    EXPECT_EQ(UIMain::ReturnName(std::string("Anything")), "Anything");
}

TEST(HubTitles, ChangePosMovesTheKeyToTheFrontAndLeavesTheInputAlone) {
    StringMap m;
    for (const char* k : {"A", "B", "C"}) m.set(k, k);
    // The result is a new map: C comes first and the others keep their order among themselves.
    StringMap moved = UIMain::ChangePos("C", m);
    EXPECT_EQ(moved.keys(), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
