#pragma once
// The level object: its children are the clocks. It lays out a level from the level file
// (or survival's nine clocks), launches the dot on a tap, runs the clock of the level in
// tenths of a second, and decides win and game over.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "games/clock-hop/GameManagerData.h"

namespace Game_9 {

class ClockControl;
class Pont;
class SpawmPoint;
class UiControl;

class LevelControl : public engine::Component {
public:
    int Level = 1;
    engine::Prefab clock;
    engine::Ref<Pont> point;
    engine::Ref<UiControl> uiControl;
    bool suvival = false;
    int CountClock = 0;
    int CountClockConst = 0;
    // Seconds left, in whole tenths: the clock counts down a tenth at a time, exactly.
    int timeTenths = 0;
    bool timerRunning = false;
    engine::Ref<ClockControl> currenClock;
    engine::Ref<SpawmPoint> spawmPoint;
    std::string highScoreKey = Key_HighScore;
    int score = 0;
    int star = 0;
    int restartStar = 5;

    // "7.3", "7" (the shortest form of the seconds left).
    static std::string TimeText(int tenths);
    // One to three stars for the time left: three from 6 s, two from 4 s.
    static int StarsFor(int tenths);
    float timeGame() const { return static_cast<float>(timeTenths) / 10.0f; }

    void update() override;

    void InputControl();
    // Starts level `currenLevel`; false when there is no such level.
    bool LoadScene();
    bool GetData();
    void Reset();
    void LoadWinGame();
    void LoadGameOver();
    void RestartScene();
    void AddScore(int n);
    void SuvivalGame();

    void dumpFields(nlohmann::json& fields) const override;

private:
    void startTimer();
    void showTime();
    ClockControl* clockAt(int index) const;
    float tick_ = 0;
};

}  // namespace Game_9
