#pragma once
// The arcade kit: the screens the arcade games share, in the app's style, and the scope
// of a game's own sound switch and pause.
//
//   auto* session = kit::arcade::addSession(world, gameSoundOn);   // first, in each scene
//   kit::arcade::MenuPage menu = kit::arcade::addMenuPage(world, {"Animal Drop", ...});
//   ...play scene...
//   engine::TextView* score = kit::arcade::addScore(world);
//   kit::arcade::GameOverPanel* over = kit::arcade::addGameOver(world, onRetry, onHome);
//   kit::arcade::addPause(world);
//   kit::addOverlay(world);
//   ...later: over->show(score, best, score > bestAtStart);   // the medal follows the score
//
// Scope: a game's mute is the session's `gameSound`, never the engine's master volume, so
// the hub and the other toys keep their sound; every arcade sound asks
// kit::arcade::soundOn() (the overlay's switch and the game's own). A pause sets the time
// scale to 0 and the session puts back the scale it found when its scene is left, so time
// runs again in whatever is loaded next.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/services/save_record.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class ImageView;
class TextView;
class World;
}  // namespace engine

namespace kit::arcade {

// One per arcade scene: the game's own sound switch and the pause, scoped to the scene.
class Session : public engine::Component {
public:
    bool gameSound = true;
    // Called when the player flips the game's sound (the game stores it).
    std::function<void(bool)> onSoundChanged;
    // Shared sounds made at the scene's build, so the frames that play them do not make them.
    std::vector<engine::ClipPtr> heldClips;
    // The scores from which the game's medals start, lowest first (bronze, silver, ...);
    // empty: the kit's five tiers.
    std::vector<int> medalFrom;
    // False for a game without medals: the game-over card shows none.
    bool medals = true;

    bool paused() const { return paused_; }
    void setPaused(bool paused);
    void setGameSound(bool on);
    void toggleGameSound() { setGameSound(!gameSound); }

    void awake() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    bool paused_ = false;
    float scaleBefore_ = 1;
};

// Adds the scene's session (call it first in an arcade scene's builder).
Session* addSession(engine::World& world, bool gameSound);
// The current scene's session, or null.
Session* session();
// The overlay's sound switch and the game's own (true when the scene has no session).
bool soundOn();
// An effect on the scene's shared player, obeying soundOn().
void playEffect(const engine::ClipPtr& clip);
// Keeps a music source playing while soundOn() and `wanted`, stopped otherwise.
void keepMusic(engine::AudioSource& source, bool wanted);
// The scene's looping music source on an object of its own (`clip` may be left for the
// game to pick later); play it through keepMusic.
engine::AudioSource* addMusic(engine::World& world, const std::string& name, engine::ClipPtr clip, float volume);

// A game's record kept at `path` (engine::saves::pathFor its record class), read into its
// struct: Data gives the record's shape (Data{}.toRecord()) and Data::fromRecord. Empty when
// there is no file, or a damaged or foreign one (which the load set aside).
template <class Data>
std::optional<Data> loadRecord(const std::string& path) {
    if (auto record = engine::saves::load(path, Data{}.toRecord())) return Data::fromRecord(*record);
    return std::nullopt;
}
template <class Data>
void saveRecord(const std::string& path, const Data& data) {
    engine::saves::save(path, data.toRecord());
}

// Raises `best` to `score` when the score beats it; true then, when the game saves its
// record (written when the best changes, not every frame it is matched).
bool raiseBest(int score, int& best);

// The medal for a score: -1 below 10, then 0 (from 10), 1 (25), 2 (40), 3 (60), 4 (80),
// or by the tiers the current session's game set (Session::medalFrom).
int medalTier(int score);
// The medal for a score by `from` (the lowest score of each tier, lowest first): -1 below
// the first.
int medalTier(int score, const std::vector<int>& from);
// The five medal colours: bronze, silver, gold, jade, ruby.
engine::Color medalColor(int tier);

// ---- Screens ----------------------------------------------------------------------------

struct MenuSpec {
    std::string title;
    engine::SpritePtr art;        // the game's picture above the buttons (may be null)
    engine::Color accent;         // the play button's colour
    engine::Color backgroundTop, backgroundBottom;
    int bestScore = 0;
    std::function<void()> onPlay;  // loads the play scene
};
struct MenuPage {
    engine::Button* play = nullptr;
    engine::Button* sound = nullptr;
    engine::Button* back = nullptr;  // to the hub
    engine::TextView* best = nullptr;
    engine::GameObject* root = nullptr;  // for a game's own extra buttons
};
// The menu page: title, picture, best score, play, the game's sound switch, back.
MenuPage addMenuPage(engine::World& world, const MenuSpec& spec);

// A bold, centred, one-line label that lets touches through, for a game's own screens.
engine::TextView* label(engine::World& world, const std::string& name, engine::GameObject* parent,
                        const std::string& text, float size, engine::Color color);

// A menu pill with its text; `press` runs after the click sound.
engine::Button* menuButton(engine::World& world, const std::string& name, engine::GameObject* parent,
                           engine::Color color, const std::string& text, std::function<void()> press);

// The in-game score: a large number centred under the overlay's bar.
engine::TextView* addScore(engine::World& world, engine::Color color);

// The game-over panel: score, best, medal, retry and home; hidden until shown.
class GameOverPanel : public engine::Component {
public:
    engine::Ref<engine::TextView> scoreText, bestText, newBestText;
    engine::Ref<engine::ImageView> medal;
    engine::Ref<engine::GameObject> panel;
    bool shown = false;
    int medalShown = -1;

    void show(int score, int best, bool newBest);
    void dumpFields(nlohmann::json& fields) const override;
};
GameOverPanel* addGameOver(engine::World& world, std::function<void()> onRetry, std::function<void()> onHome);

// How far down the pause button reaches, in the 1080x1920 reference layout, from the top:
// a game's targets start below it, where a tap cannot land on the button.
inline constexpr float kPauseBottom = 320;
// A pause button under the bar (top left) and its panel: resume and home.
engine::Button* addPause(engine::World& world, std::function<void()> onHome);

// The shared panel and pill art (the app's surface colour, soft shadow), for a game's
// own extra panels.
engine::SpritePtr panelSprite();
engine::SpritePtr pillSprite(engine::Color color);

}  // namespace kit::arcade
