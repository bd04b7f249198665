/*
 * Carries one game from building the cube to leaving the scene. awake resets the shared
 * PlayerSettings flags, copies the big cube and queues the scramble; update then runs the clock,
 * and BigCube calls GameWasWon when a turn solves the cube. The flags are shared with the cube and
 * the input code, so changing when one is set here changes which touches and turns are accepted
 * there.
 */
#include "games/cube-puzzle/GameManager.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/ui/text_view.h"
#include "games/cube-puzzle/BigCube.h"
#include "games/cube-puzzle/player_settings.h"

namespace Game_25 {
namespace {
// Build number of the hub.
constexpr int kHubScene = 0;
}  // namespace

void GameManager::awake() {
    // Registered before BeginGame, which queues this message by name.
    onMessage("ScrambleCube", [this] { ScrambleCube(); });
    PlayerSettings::gyroOn = false;
    cameraModeBefore = false;
    BeginGame();
}

void GameManager::BeginGame() {
    // These settings are static and outlive the scene, so a new game has to clear what the last
    // one left.
    PlayerSettings::cubeSize = 3;
    PlayerSettings::settingsOn = false;
    PlayerSettings::gameWon = false;
    PlayerSettings::faceRotation = false;
    PlayerSettings::cubeRotation = false;
    PlayerSettings::scrambling = false;
    PlayerSettings::cameraDisable = true;

    engine::Transform& own = transform();
    engine::GameObject* object = world().instantiate(bigCubeTemplate, own.position(), own.rotation());
    BigCube* cube = object->getComponent<BigCube>();
    bigCubeInstance = cube ? cube->ref<BigCube>() : engine::Ref<BigCube>();
    if (cube) cube->GenerateCube();
    invoke("ScrambleCube", 0.5f);
}

void GameManager::ScrambleCube() {
    // An open panel would make the scramble's turns do nothing, and it must close first because
    // ToggleSettings refuses to act while scrambling.
    if (PlayerSettings::settingsOn) ToggleSettings();
    if (BigCube* cube = bigCubeInstance.get()) startRoutine(cube->ScrambleCube(scrambleTimes, scrambleRotationTime));
    time = 0;
}

void GameManager::ToggleSettings() {
    if (PlayerSettings::gameWon || PlayerSettings::scrambling) return;
    if (!PlayerSettings::settingsOn) {
        cameraModeBefore = PlayerSettings::cameraDisable;
        PlayerSettings::settingsOn = true;
        if (settings) settings->setActive(true);
    } else {
        if (settings) settings->setActive(false);
        PlayerSettings::settingsOn = false;
        // Disarms a turn that a press armed earlier, so it does not carry over once the panel
        // closes.
        PlayerSettings::faceRotation = false;
    }
}

void GameManager::GameWasWon() {
    if (winMessage) winMessage->setActive(true);
    PlayerSettings::gameWon = true;
}

void GameManager::ReturnToMenu() {
    if (PlayerSettings::settingsOn) ToggleSettings();
    PlayerSettings::gameWon = false;
    // The scramble runs as this component's routine, so it is stopped before its cube is
    // destroyed.
    stopAllRoutines();
    if (BigCube* cube = bigCubeInstance.get()) world().destroy(cube->gameObject());
    world().loadScene(kHubScene);
}

void GameManager::RestartGame() {
    stopAllRoutines();
    if (winMessage) winMessage->setActive(false);
    if (settings) settings->setActive(false);
    if (BigCube* cube = bigCubeInstance.get()) world().destroy(cube->gameObject());
    // The cube's own scene again.
    if (engine::Scene* scene = gameObject()->scene()) world().loadScene(scene->buildIndex());
}

void GameManager::update() {
    // The clock runs while the player plays: not during a scramble, with the panel open
    // or after the win.
    if (!PlayerSettings::scrambling && !PlayerSettings::gameWon && !PlayerSettings::settingsOn) {
        time += world().time.deltaTime;
        // A time of 75.4 gives 1 minute and 15 seconds, shown as 01:15.
        int whole = static_cast<int>(time);
        minutes = whole / 60;
        seconds = whole % 60;
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
        timeSoFar = text;
    }
    if (engine::TextView* label = timerLabel.get()) {
        label->text = timeSoFar;
        // setActive is called only when the label's state and the timer switch differ.
        if (label->gameObject()->activeSelf() != PlayerSettings::timerOn) label->gameObject()->setActive(PlayerSettings::timerOn);
    }
}

void GameManager::dumpFields(nlohmann::json& fields) const {
    fields["scrambleTimes"] = scrambleTimes;
    fields["scrambleRotationTime"] = scrambleRotationTime;
    fields["cameraModeBefore"] = cameraModeBefore;
    fields["time"] = time;
    fields["timeSoFar"] = timeSoFar;
    fields["settingsOn"] = PlayerSettings::settingsOn;
    fields["gameWon"] = PlayerSettings::gameWon;
    fields["scrambling"] = PlayerSettings::scrambling;
    fields["timerOn"] = PlayerSettings::timerOn;
    fields["gyroOn"] = PlayerSettings::gyroOn;
}

}  // namespace Game_25
