/*
 * Runs the play in both modes. LoadScene takes the chosen level, GetData lays out its clocks as
 * children, Reset makes one of them current and hands it to the dot, and startTimer begins the
 * countdown; SuvivalGame sets up its own clocks with no countdown. From then on update counts time
 * and turns taps into launches. Spare clock children are switched off rather than destroyed, and
 * CountClock limits which of them Reset may pick.
 */
#include "games/clock-hop/LevelControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/text_view.h"
#include "games/clock-hop/ClockControl.h"
#include "games/clock-hop/LevelData.h"
#include "games/clock-hop/Pont.h"
#include "games/clock-hop/SpawmPoint.h"
#include "games/clock-hop/UiControl.h"
#include "kit/kit.h"

namespace Game_9 {

std::string LevelControl::TimeText(int tenths) {
    if (tenths <= 0) return "0";
    const std::string whole = std::to_string(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
}

// Whole division by 20 tenths: 39 gives 1, 40 gives 2, 60 gives 3. The clamp lifts anything under
// 2 s to one star and holds longer times at three.
int LevelControl::StarsFor(int tenths) { return std::clamp(std::max(tenths, 0) / 20, 1, 3); }

ClockControl* LevelControl::clockAt(int index) const {
    engine::GameObject* holder = gameObject();
    if (index < 0 || index >= holder->childCount()) return nullptr;
    return holder->child(index)->getComponent<ClockControl>();
}

void LevelControl::update() {
    if (!timerRunning) {
        // Taps still launch in survival, which has no clock.
    } else {
        tick_ += time().deltaTime;
        while (timerRunning && tick_ >= 0.1f) {
            // Keeps the remainder for the next frame, so no time is lost: a 0.25 s frame takes off
            // two tenths and leaves about 0.05 s.
            tick_ -= 0.1f;
            timeTenths -= 1;
            if (timeTenths <= 0) {
                timeTenths = 0;
                timerRunning = false;
                if (Pont* p = point.get()) p->gameObject()->setActive(false);
                showTime();
                LoadGameOver();
                // Returning here keeps a tap in the same frame from launching the dot after time
                // has run out.
                return;
            }
            showTime();
        }
    }
    for (const engine::Touch& t : kit::sceneTouches(world()))
        if (t.phase == engine::TouchPhase::Began) {
            InputControl();
            break;
        }
}

void LevelControl::InputControl() {
    Pont* dot = point.get();
    // An active dot has already been launched, so taps are ignored until it is switched off; so
    // are taps while the level object is inactive.
    if (!dot || dot->gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return;
    ClockControl* left = dot->currenClock.get();
    dot->gameObject()->setActive(true);
    dot->SetPoint();
    if (suvival && left) {
        SpawmPoint* spawn = spawmPoint.get();
        left->gameObject()->setActive(true);
        // The clock just left gets a new spot chosen by its child index. This comes before
        // RandomSuvival, which nudges the clock from where it stands.
        if (spawn) left->transform().setPosition(spawn->GetRandomPoint(left->gameObject()->siblingIndex()));
        const engine::Camera* camera = engine::Camera::main(world());
        left->RandomSuvival(spawn ? spawn->deltaCenter : 0.1f, camera ? camera->backgroundColor : gameData().background(1));
    }
}

bool LevelControl::LoadScene() {
    suvival = false;
    Level = gameData().currenLevel;
    if (!GetData()) return false;
    Reset();
    timeTenths = gameData().timeLimit(Level) * 10;
    startTimer();
    return true;
}

bool LevelControl::GetData() {
    const std::vector<DataObject>* clocks = levelClocks(Level);
    if (!clocks) return false;
    CountClock = CountClockConst = static_cast<int>(clocks->size());
    engine::GameObject* holder = gameObject();
    // Adds only the children still lacking; a level with fewer clocks reuses the first ones and
    // switches the rest off.
    while (holder->childCount() < CountClock)
        world().instantiate(clock, holder->transform().position(), holder->transform().rotation(), holder);
    for (int i = CountClock; i < holder->childCount(); ++i) holder->child(i)->setActive(false);
    for (int i = 0; i < CountClock; ++i) {
        engine::GameObject* child = holder->child(i);
        child->setActive(true);
        child->transform().setLocalPosition((*clocks)[static_cast<size_t>(i)].position);
        child->transform().setLocalScale((*clocks)[static_cast<size_t>(i)].scale);
        if (ClockControl* c = child->getComponent<ClockControl>()) c->Restart();
    }
    return true;
}

// Call after the clocks have been put back to waiting, since this marks one as current and does
// not clear the others.
void LevelControl::Reset() {
    // The max keeps the range valid when CountClock is 0; clockAt then gives null if there are no
    // children.
    ClockControl* c = clockAt(random().intExclusive(0, std::max(CountClock, 1)));
    if (!c) return;
    currenClock = c->ref<ClockControl>();
    if (Pont* p = point.get()) {
        p->currenClock = currenClock;
        p->gameObject()->setActive(false);
    }
    c->StartClock();
}

void LevelControl::startTimer() {
    // Drops the part of a tenth left from the last run, so the new one starts with a full tenth.
    // timeTenths must be set before this call, as it is shown at once.
    tick_ = 0;
    timerRunning = true;
    showTime();
}

void LevelControl::showTime() {
    if (UiControl* ui = uiControl.get())
        if (engine::TextView* t = ui->TimeGame.get()) t->text = TimeText(timeTenths);
}

void LevelControl::LoadWinGame() {
    timerRunning = false;
    star = StarsFor(timeTenths);
    gameData().star += star;
    if (UiControl* ui = uiControl.get()) ui->WinGame();
}

void LevelControl::LoadGameOver() {
    timerRunning = false;
    if (UiControl* ui = uiControl.get()) ui->ShowGameOver(true);
    // Switching off the level object also makes InputControl ignore taps; RestartScene and
    // SuvivalGame switch it on again first.
    gameObject()->setActive(false);
}

void LevelControl::RestartScene() {
    gameObject()->setActive(true);
    for (int i = 0; i < CountClockConst; ++i)
        if (ClockControl* c = clockAt(i)) {
            c->gameObject()->setActive(true);
            // Restart leaves position and scale alone, so the layout stays while angles and speeds
            // are drawn anew.
            c->Restart();
        }
    CountClock = CountClockConst;
    Reset();
    timeTenths = gameData().timeLimit(Level) * 10;
    startTimer();
}

void LevelControl::AddScore(int n) {
    score += n;
    if (UiControl* ui = uiControl.get())
        if (engine::TextView* t = ui->Score.get()) t->text = std::to_string(score);
}

void LevelControl::SuvivalGame() {
    gameObject()->setActive(true);
    SpawmPoint* spawn = spawmPoint.get();
    const engine::Camera* camera = engine::Camera::main(world());
    // The grid is built here, before each survival game, from the view's height.
    if (spawn) spawn->SetPoint(camera ? camera->orthographicSize : 6.0f);
    const int active = spawn ? spawn->active : 9;
    engine::GameObject* holder = gameObject();
    while (holder->childCount() < active)
        world().instantiate(clock, holder->transform().position(), holder->transform().rotation(), holder);
    const engine::Color background = gameData().BackGround.empty()
                                         ? engine::Color::black()
                                         : gameData().BackGround[static_cast<size_t>(
                                               random().intExclusive(0, static_cast<int>(gameData().BackGround.size())))];
    if (UiControl* ui = uiControl.get()) ui->setBackground(background);
    for (int i = 0; i < holder->childCount(); ++i) {
        engine::GameObject* child = holder->child(i);
        child->setActive(i < active);
        if (i >= active) continue;
        child->transform().setPosition(spawn ? spawn->Points[static_cast<size_t>(i)] : engine::Vec3{});
        if (ClockControl* c = child->getComponent<ClockControl>()) c->RandomSuvival(spawn ? spawn->deltaCenter : 0.1f, background);
    }
    // Set before Reset, which draws the starting clock from the first CountClock children.
    CountClock = active;
    Reset();
    score = 0;
    // Adding nothing refreshes the shown score after it is set to 0.
    AddScore(0);
    suvival = true;
    timerRunning = false;
    if (UiControl* ui = uiControl.get())
        if (engine::TextView* t = ui->TimeGame.get()) t->text = "BEST " + std::to_string(gameData().highScore);
}

void LevelControl::dumpFields(nlohmann::json& fields) const {
    fields["Level"] = Level;
    fields["suvival"] = suvival;
    fields["CountClock"] = CountClock;
    fields["CountClockConst"] = CountClockConst;
    fields["timeTenths"] = timeTenths;
    fields["score"] = score;
    fields["star"] = star;
    fields["restartStar"] = restartStar;
}

}  // namespace Game_9
