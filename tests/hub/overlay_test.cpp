/*
 * Drives the overlay bar, the rate dialog and the splash by tapping objects by path, then reads
 * back sprites, preferences, the favourites list and opened addresses. The fixture owns a data
 * directory and a harness launched on it, so what one launch stores is there for the next launch
 * within the same test. The overlay reads its sound and vibration switches on its first frame, so
 * tests load a game, step once, and only then tap those buttons. The pulse animation is tested
 * apart, in a bare world advanced by hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/dump.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"
#include "engine/services/url_opener.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "kit/data/data_api_controller.h"
#include "kit/data/data_path.h"
#include "hub/hub_scene.h"
#include "hub/services/ads_control.h"
#include "kit/main_canvas.h"
#include "kit/ping_pong_anim.h"
#include "hub/services/rate_popup.h"
#include "kit/sound_base.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/harness.h"

using hubtest::DataDir;

namespace {

// The real hub, and two games that carry the overlay.
void scenes(engine::World& w) {
    // The second field is what the favourites tests expect as the stored key, and the number is
    // what they pass to load().
    w.addScene({0, "Home", "Home", buildHubScene});
    w.addScene({1, "Piano", "Piano", [](engine::World& world) { addMainCanvas(world); }});
    w.addScene({2, "Slime", "Slime", [](engine::World& world) { addMainCanvas(world); }});
}

harness::Options launchIn(const DataDir& dir) {
    harness::Options o;
    o.setup = scenes;
    o.dataDir = dir.path;
    return o;
}

class OverlayTest : public ::testing::Test {
protected:
    // Must stay above h: members are built in order and launchIn(dir) reads the directory's path.
    // Destruction runs the other way, so the harness ends before its directory does.
    DataDir dir;
    std::unique_ptr<harness::Harness> h = std::make_unique<harness::Harness>(launchIn(dir));

    MainCanvas& overlay() { return *MainCanvas::Instance(); }
    // A failed ASSERT returns from this helper only, so the test goes on after a missed tap, with
    // the failure recorded under the path.
    void tapObject(const std::string& path) { ASSERT_TRUE(h->tapOn(path)) << path; }
    // Judges by the picture on the button and not by the stored list, so tests can check both
    // separately.
    bool favouriteShown() {
        return overlay().m_ImageFavorite->sprite == overlay().m_sprite_Favorite;
    }
    // Returns the keys in the map's order, so comparing with a vector checks the order of
    // favourites too.
    std::vector<std::string> storedFavourites() { return DataAPIController::Instance()->GetListFavorites()->keys(); }
    int voices() { return h->world().system<engine::AudioSystem>().mixer().voicesInUse(); }
};

}  // namespace

TEST_F(OverlayTest, SwitchesReadOnAFreshInstallAndTheSoundButtonSilencesEffects) {
    h->load(1);
    EXPECT_FALSE(overlay().isSound) << "unknown until the overlay's first frame";
    h->step();
    EXPECT_TRUE(overlay().isSound);
    EXPECT_TRUE(overlay().isVibration);
    EXPECT_EQ(overlay().m_ImageSound->sprite, overlay().m_Sprite_SoundOn);

    // Long enough that its voice is still in use after the single step taken before counting.
    engine::ClipPtr pop = engine::makeClip("pop", 1, std::vector<float>(48000, 0.2f));
    tapObject("MainCanvas/Bar/SoundBtn");
    EXPECT_FALSE(overlay().isSound);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::preferences().getInt(MainCanvas::Key_Sound, -1), 0);
    EXPECT_EQ(overlay().m_ImageSound->sprite, overlay().m_Sprite_SoundOff);
    SoundBase::Instance()->Play_Audio_Effect(pop);
    h->step();
    EXPECT_EQ(voices(), 0);

    tapObject("MainCanvas/Bar/SoundBtn");
    EXPECT_EQ(engine::preferences().getInt(MainCanvas::Key_Sound, -1), 1);
    SoundBase::Instance()->Play_Audio_Effect(pop);
    SoundBase::Instance()->Play_Audio_Effect(pop);  // overlapping, not restarting
    h->step();
    EXPECT_EQ(voices(), 2);
}

TEST_F(OverlayTest, VibrationSwitchIsKeptAcrossLaunches) {
    h->load(2);
    h->step();
    tapObject("MainCanvas/Bar/VibrationBtn");
    EXPECT_FALSE(overlay().isVibration);
    EXPECT_EQ(overlay().m_ImageVibration->sprite, overlay().m_Sprite_VibrationOff);
    h->relaunch();
    h->load(2);
    h->step();
    EXPECT_FALSE(overlay().isVibration);
    // Only vibration was switched off, so the sound switch must come back untouched.
    EXPECT_TRUE(overlay().isSound);
    EXPECT_EQ(overlay().m_ImageVibration->sprite, overlay().m_Sprite_VibrationOff);
}

TEST_F(OverlayTest, FavouriteToggleSurvivesLeavingAndReEnteringTheGame) {
    h->load(1);
    EXPECT_FALSE(favouriteShown());
    h->step();
    tapObject("MainCanvas/Bar/FavoriteBtn");
    EXPECT_TRUE(favouriteShown());
    EXPECT_EQ(storedFavourites(), std::vector<std::string>{"Piano"});
    // Looks at the raw stored text too, so the key and value format is fixed along with the list
    // in memory.
    EXPECT_NE(engine::preferences().getString(DataPath::DataKey).find(R"("dicFavorites":{"Piano":"Piano"})"),
              std::string::npos);

    // Home through the overlay's own button, then back into the game.
    tapObject("MainCanvas/Bar/HomeBtn");
    EXPECT_EQ(h->world().activeScene()->buildIndex(), 0);
    h->load(1);
    EXPECT_TRUE(favouriteShown()) << "read when the overlay is enabled, before its first frame";

    // Another game is not a favourite; the list keeps its order as games are added.
    h->load(2);
    EXPECT_FALSE(favouriteShown());
    h->step();
    tapObject("MainCanvas/Bar/FavoriteBtn");
    EXPECT_EQ(storedFavourites(), (std::vector<std::string>{"Piano", "Slime"}));

    h->load(1);
    h->step();
    tapObject("MainCanvas/Bar/FavoriteBtn");
    EXPECT_FALSE(favouriteShown());
    EXPECT_EQ(storedFavourites(), std::vector<std::string>{"Slime"});
    h->relaunch();
    // No game is loaded after this relaunch, so the list has to come from storage and not from an
    // overlay.
    h->step();
    EXPECT_EQ(storedFavourites(), std::vector<std::string>{"Slime"});
}

TEST_F(OverlayTest, GameLaunchedDirectlyStillFindsThePlayerData) {
    harness::Options o = launchIn(dir);
    // The scene is given as text, here the build index of Slime, so this run does not pass through
    // the hub first.
    o.scene = "2";
    h.reset();  // one run at a time on a data directory
    h = std::make_unique<harness::Harness>(o);
    ASSERT_NE(MainCanvas::Instance(), nullptr);
    h->step();
    tapObject("MainCanvas/Bar/FavoriteBtn");
    EXPECT_EQ(storedFavourites(), std::vector<std::string>{"Slime"});
}

TEST_F(OverlayTest, RateButtonOpensTheStorePageAndIsRememberedAcrossLaunches) {
    h->step(300);  // past the splash
    // The argument makes the search include inactive objects, which it needs because the dialog is
    // still hidden here.
    engine::GameObject* dialog = h->world().findObjectOfType<RatePopup>(true)->gameObject();
    ASSERT_FALSE(dialog->activeSelf()) << "the hub shows it when it is due";
    dialog->setActive(true);
    h->step();
    // The count is not tied to this fixture, so the test compares it with its value before the
    // tap.
    int opened = engine::url::openCount();
    tapObject("RatePopup/Panel/RateBtn");
    EXPECT_EQ(engine::url::openCount(), opened + 1);
    EXPECT_EQ(engine::url::lastOpened(), RatePopup::kDefaultStorePage);
    EXPECT_TRUE(AdsControl::Instance()->isRate);
    EXPECT_FALSE(dialog->activeSelf());

    h->relaunch();
    h->step();
    EXPECT_TRUE(AdsControl::Instance()->isRate);
    EXPECT_EQ(engine::preferences().getInt(AdsControl::Key_IsRate), 1);
}

TEST_F(OverlayTest, StorePageComesFromTheSettingsFileAndCloseOnlyHides) {
    // The harness is already running when the file is written, so the address cannot have been
    // fixed at launch.
    engine::files::writeAtomic(engine::dataFile("settings.json"), R"({"storePageUrl": "https://store.example/calmbox"})");
    h->step(300);
    engine::GameObject* dialog = h->world().findObjectOfType<RatePopup>(true)->gameObject();
    dialog->setActive(true);
    h->step();
    int opened = engine::url::openCount();
    tapObject("RatePopup/Panel/CloseBtn");
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(engine::url::openCount(), opened);
    EXPECT_FALSE(AdsControl::Instance()->isRate);

    dialog->setActive(true);
    h->step();
    tapObject("RatePopup/Panel/RateBtn");
    EXPECT_EQ(engine::url::lastOpened(), "https://store.example/calmbox");
}

TEST_F(OverlayTest, SplashShowsTheLogoAndNameAndTakesTouches) {
    h->step();
    EXPECT_NE(h->find("Splash/Logo"), nullptr);
    EXPECT_NE(h->find("Splash/Name"), nullptr);
    auto* background = h->find("Splash/Background")->getComponent<engine::ImageView>();
    // While it is up the splash catches taps meant for what lies beneath, which is why tests step
    // past it before touching the dialog.
    EXPECT_TRUE(background->raycastTarget);
}

// With 0.5 seconds each way, the scale is 1.2 at 0.5 s and 1.0 again at 1.0 s. The switch is
// cleared at 1.25 s, halfway up, and the scale must then come to rest at 1.2.
TEST(PingPongAnim, PulsesBetweenTheTwoScalesAndStopsBigWhenAsked) {
    engine::World world;
    engine::GameObject* o = world.createObject("Pulse");
    auto* rect = o->addComponent<engine::RectTransform>();
    // The fields are filled in before endBuild(), and the small scale is expected right after it,
    // before any frame has run.
    world.beginBuild();
    auto* anim = o->addComponent<PingPongAnim>();
    anim->smallVt = {1, 1, 1};
    anim->bigVt = {1.2f, 1.2f, 1};
    anim->timeDuration = 0.5f;
    anim->_rect = rect->ref<engine::RectTransform>();
    world.endBuild();
    EXPECT_EQ(o->transform().localScale(), anim->smallVt);
    // Advances in frames of 0.01 s. Adding 0.5 rounds to the nearest count, so 0.25 s gives 25
    // frames even if the product lands just under a whole number.
    auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) world.frame(0.01f);
    };
    run(0.5f);
    EXPECT_NEAR(o->transform().localScale().x, 1.2f, 1e-4f);
    run(0.5f);
    EXPECT_NEAR(o->transform().localScale().x, 1.0f, 1e-4f);
    run(0.25f);
    anim->useAnim = false;
    run(1.5f);
    EXPECT_NEAR(o->transform().localScale().x, 1.2f, 1e-4f);

    // Re-enabling starts one pulse from the small scale, not a second one beside it.
    anim->useAnim = true;
    // The scale is at 1.2 here, so the small scale expected next, with no frame between, can only
    // come from enabling the object again.
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(o->transform().localScale(), anim->smallVt);
    run(0.5f);
    EXPECT_NEAR(o->transform().localScale().x, 1.2f, 1e-4f);
}
