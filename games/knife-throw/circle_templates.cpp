/*
 * Holds the stage and boss circles as tables, written with a handful of small helpers. The curve
 * helpers feed turn, pause and steady, which make the spin steps; rim makes the layouts; the two
 * table builders combine both into designs. Nothing here spins or draws: a design is only data.
 * Each table is built once, on the first call of its accessor, and handed out by const reference
 * from then on. In the normal table the order of entries carries meaning, since a design's
 * position stands for its stage.
 */
#include "games/knife-throw/circle_templates.h"

#include <cmath>

namespace Knife {

namespace {

using engine::AnimationCurve;

// Constant speed from start to end, so steps of equal rate can follow each other without a visible
// change of pace.
AnimationCurve linear() { return AnimationCurve::linear(0, 0, 1, 1); }
// Starts and ends at rest, which hides the change of direction between two opposite turns.
AnimationCurve smooth() { return AnimationCurve::easeInOut(0, 0, 1, 1); }
// Each key is time, value and two slopes. The slope grows from 0 to 2, so the step starts at rest
// and ends at twice its average speed: 800 degrees in 2.3 s averages 348 a second and ends near
// 696.
AnimationCurve easeIn() { return AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}}); }
AnimationCurve easeOut() { return AnimationCurve({{0, 0, 2, 2}, {1, 1, 0, 0}}); }
// Runs a little past the target and settles back: a springy stop.
AnimationCurve overshoot() { return AnimationCurve({{0, 0, 0, 0}, {0.72f, 1.08f, 0, 0}, {1, 1, 0, 0}}); }

// Degrees (negative: clockwise on screen) over seconds.
RotationVariation turn(float degrees, float seconds, AnimationCurve curve = linear()) {
    // The struct lists time before degrees, the reverse of the parameters. Both are floats, so a
    // mix-up would compile: turn(-240, 2.2f) must give time 2.2 and z -240.
    return {seconds, degrees, std::move(curve)};
}
// A step that adds zero degrees, so its curve has no effect and only the time counts.
RotationVariation pause(float seconds) { return {seconds, 0, linear()}; }
// An even spin, a full turn per step.
std::vector<RotationVariation> steady(float degreesPerSecond) {
    // The sign picks the direction and the size sets the time: steady(-90) is -360 degrees in 4 s,
    // steady(100) is 360 in 3.6 s. The speed must not be 0, as it is the divisor. One linear step
    // is enough, because the spin repeats its list.
    return {turn(degreesPerSecond < 0 ? -360.0f : 360.0f, 360.0f / std::fabs(degreesPerSecond))};
}

// Apples come first, then the knives already in the wood. Both are plain lists of degrees, so
// swapping them would compile and trade their places on the rim.
LevelVariation rim(float applePosibility, std::vector<float> apples, std::vector<float> knives) {
    return {applePosibility, std::move(apples), std::move(knives)};
}

// Builds the 50 stage designs in stage order. Insert or remove entries only in the knowledge that
// every later one moves to another stage; the entries at multiples of five, marked by their
// number, keep that count right even though a boss takes the stage. The first number is the knives
// to throw, without those already stuck: the first entry asks for 5, the last for 12.
std::vector<CircleDesign> makeNormalCircles() {
    // The steps of a design need not add up to a full turn. 300 then -150 leaves the circle 150
    // degrees further on after each pass, so it takes 12 passes to meet its starting angle again,
    // while -240 then -120 is back after one. Within a layout no apple shares its angle with a
    // knife; keep that when adding one, or the two would sit on the same spot.
    return {
        // Stages 1-4: one slow, even spin.
        {5, steady(-90), {rim(0.6f, {270}, {}), rim(0.6f, {45}, {}), rim(0.5f, {180}, {})}},
        {6, steady(100), {rim(0.6f, {0}, {270}), rim(0.5f, {225}, {45}), rim(0.5f, {135}, {315})}},
        {6, {turn(-240, 2.2f, smooth()), turn(-120, 1.6f)}, {rim(0.5f, {90}, {0, 180}), rim(0.5f, {300}, {120, 240})}},
        {7, steady(-130), {rim(0.5f, {60, 240}, {150}), rim(0.6f, {330}, {30, 210})}},
        // (5)
        {7, {turn(180, 1.2f, smooth()), pause(0.3f), turn(-180, 1.2f, smooth())}, {rim(0.5f, {0}, {90, 270}), rim(0.5f, {45}, {135, 315})}},
        // Stages 6-9: faster, eased, the first turns back.
        {7, {turn(-360, 2.4f, smooth())}, {rim(0.5f, {120}, {0, 240}), rim(0.5f, {45, 225}, {135})}},
        {7, {turn(300, 2.0f), turn(-150, 1.2f, smooth())}, {rim(0.5f, {200}, {20, 110}), rim(0.5f, {290}, {70, 250})}},
        {8, {turn(-200, 1.3f, easeOut()), pause(0.5f)}, {rim(0.6f, {180}, {0, 90}), rim(0.5f, {60, 300}, {180})}},
        {8, steady(170), {rim(0.5f, {30}, {150, 270}), rim(0.5f, {210}, {90, 330}), rim(0.4f, {120, 300}, {0})}},
        // (10)
        {8, {turn(-270, 1.5f, smooth()), turn(90, 0.8f, smooth())}, {rim(0.5f, {0}, {120, 240}), rim(0.5f, {180}, {60, 300})}},
        // Stages 11-14: speeding up and braking, pauses.
        {8, {turn(-360, 2.0f, easeIn()), turn(-360, 1.6f, easeOut())}, {rim(0.5f, {90}, {0, 200}), rim(0.5f, {270}, {45, 160})}},
        {8, {turn(240, 1.4f, smooth()), pause(0.4f), turn(-120, 0.7f, smooth()), pause(0.2f)},
         {rim(0.5f, {45, 225}, {0, 180}), rim(0.5f, {315}, {90, 135, 270})}},
        {8, steady(-190), {rim(0.5f, {0}, {100, 200, 300}), rim(0.5f, {150, 330}, {60, 240})}},
        {9, {turn(400, 2.0f, overshoot()), turn(-400, 2.0f, overshoot())}, {rim(0.5f, {270}, {30, 150}), rim(0.5f, {90}, {210, 330})}},
        // (15)
        {9, {turn(-180, 0.9f, smooth()), pause(0.6f)}, {rim(0.5f, {0, 180}, {90, 270}), rim(0.5f, {120}, {0, 240})}},
        // Stages 16-19: reversals with pauses, a ticking clock.
        {9, {turn(-300, 1.4f), turn(120, 0.9f, smooth()), pause(0.3f)}, {rim(0.5f, {45}, {135, 225, 315}), rim(0.5f, {200}, {20, 110})}},
        {9, {turn(500, 2.4f, easeIn()), turn(160, 1.0f, easeOut()), pause(0.5f)},
         {rim(0.5f, {10, 190}, {100, 280}), rim(0.4f, {300}, {60, 180})}},
        {9, steady(210), {rim(0.5f, {90}, {0, 120, 240}), rim(0.5f, {30, 210}, {120, 300})}},
        {9, {turn(-90, 0.4f, easeOut()), pause(0.25f)}, {rim(0.5f, {135}, {45, 225, 315}), rim(0.5f, {0, 90}, {180, 270})}},
        // (20)
        {9, {turn(360, 1.6f, smooth()), turn(-360, 1.6f, smooth())}, {rim(0.5f, {180}, {0, 60, 300}), rim(0.5f, {90}, {210, 330})}},
        // Stages 21-24: three knives waiting in the wood, quicker turns.
        {9, {turn(-420, 1.8f), turn(200, 1.1f, smooth())}, {rim(0.5f, {60}, {0, 120, 240}), rim(0.5f, {270}, {30, 150, 210})}},
        {10, {turn(270, 1.2f, overshoot()), pause(0.35f), turn(-180, 0.8f, overshoot()), pause(0.35f)},
         {rim(0.5f, {45, 225}, {0, 90, 180}), rim(0.5f, {315}, {135, 200, 270})}},
        {10, steady(-240), {rim(0.5f, {0}, {90, 180, 270}), rim(0.5f, {120, 300}, {30, 210})}},
        {10, {turn(600, 2.6f, easeIn()), turn(120, 0.6f, easeOut()), turn(-240, 1.2f, smooth())},
         {rim(0.5f, {150}, {30, 90, 270}), rim(0.5f, {330}, {60, 180, 240})}},
        // (25)
        {10, {turn(-120, 0.45f, easeOut()), pause(0.2f), turn(-120, 0.45f, easeOut()), pause(0.5f)},
         {rim(0.5f, {0}, {60, 180, 300}), rim(0.5f, {240}, {0, 120})}},
        // Stages 26-29: fast swings both ways.
        {10, {turn(-360, 1.3f, smooth()), pause(0.2f), turn(360, 1.3f, smooth()), pause(0.2f)},
         {rim(0.5f, {90, 270}, {0, 180, 45}), rim(0.5f, {200}, {20, 110, 290})}},
        {10, {turn(450, 1.6f), turn(-90, 0.6f, smooth())}, {rim(0.5f, {180}, {0, 72, 144, 288}), rim(0.5f, {36, 216}, {108, 324})}},
        {10, {turn(-240, 0.9f, easeOut()), turn(-240, 1.5f, easeIn()), pause(0.3f)},
         {rim(0.5f, {45}, {135, 180, 225}), rim(0.5f, {300}, {0, 60, 120})}},
        {10, steady(260), {rim(0.5f, {0, 180}, {60, 120, 240, 300}), rim(0.5f, {90}, {0, 135, 225})}},
        // (30)
        {10, {turn(-300, 1.0f, overshoot()), turn(300, 1.0f, overshoot())}, {rim(0.5f, {270}, {30, 90, 150}), rim(0.5f, {90}, {210, 270, 330})}},
        // Stages 31-34: four knives waiting, quick stops.
        {10, {turn(-500, 1.7f, smooth()), pause(0.25f), turn(250, 0.9f, smooth())},
         {rim(0.5f, {45}, {0, 90, 180, 270}), rim(0.5f, {135, 315}, {45, 225, 0})}},
        {11, {turn(150, 0.45f, easeOut()), pause(0.15f), turn(-300, 0.9f, smooth())},
         {rim(0.5f, {180}, {20, 100, 260, 340}), rim(0.5f, {0}, {140, 220, 90})}},
        {11, {turn(-720, 2.6f, easeIn()), turn(-180, 0.7f, easeOut()), pause(0.4f)},
         {rim(0.5f, {60, 240}, {0, 120, 180, 300}), rim(0.5f, {150}, {30, 90, 270})}},
        {11, {turn(-560, 2.0f), turn(140, 0.6f, smooth())}, {rim(0.5f, {90}, {0, 45, 180, 225}), rim(0.5f, {270}, {135, 315, 30})}},
        // (35)
        {11, {turn(400, 1.3f, smooth()), pause(0.5f), turn(-400, 1.3f, smooth()), pause(0.5f)},
         {rim(0.5f, {0}, {90, 180, 270}), rim(0.5f, {45, 225}, {135, 315})}},
        // Stages 36-39: even faster, springy stops.
        {11, {turn(-300, 1.0f), turn(300, 1.0f)}, {rim(0.5f, {120}, {0, 60, 180, 240}), rim(0.5f, {300}, {30, 150, 210, 90})}},
        {11, {turn(540, 1.8f, overshoot()), pause(0.2f), turn(-270, 1.0f, overshoot())},
         {rim(0.5f, {270}, {0, 72, 144, 216}), rim(0.5f, {90}, {180, 252, 324, 30})}},
        {11, {turn(-90, 0.3f, easeOut()), pause(0.15f), turn(-90, 0.3f, easeOut()), pause(0.15f), turn(180, 0.5f, smooth())},
         {rim(0.5f, {45, 135}, {0, 90, 180, 270}), rim(0.5f, {225}, {45, 135, 315, 0})}},
        {11, steady(310), {rim(0.5f, {0}, {60, 120, 180, 240}), rim(0.5f, {90, 270}, {0, 45, 180, 225})}},
        // (40)
        {12, {turn(-600, 1.9f, smooth()), turn(300, 1.0f, smooth())}, {rim(0.5f, {180}, {0, 90, 270, 45}), rim(0.5f, {0}, {120, 240, 180})}},
        // Stages 41-49: five knives waiting, every trick at once.
        {11, {turn(360, 1.0f, easeIn()), turn(360, 1.4f, easeOut()), turn(-360, 1.2f, smooth())},
         {rim(0.5f, {36}, {0, 72, 144, 216, 288}), rim(0.5f, {180}, {30, 90, 270, 330})}},
        {12, {turn(-450, 1.4f), pause(0.3f), turn(450, 1.4f), pause(0.3f)},
         {rim(0.5f, {90, 270}, {0, 45, 135, 180, 225}), rim(0.5f, {0}, {90, 150, 210, 270})}},
        {12, {turn(200, 0.5f, overshoot()), turn(-400, 1.1f, smooth()), pause(0.2f)},
         {rim(0.5f, {150}, {0, 60, 120, 240, 300}), rim(0.5f, {330}, {30, 90, 180, 270})}},
        {12, {turn(-720, 2.2f, easeIn()), turn(-360, 0.9f, easeOut()), turn(240, 0.8f, smooth())},
         {rim(0.5f, {0, 180}, {45, 90, 135, 270, 315}), rim(0.5f, {90}, {0, 60, 180, 240, 300})}},
        // (45)
        {12, {turn(330, 0.9f, smooth()), turn(-330, 0.9f, smooth()), pause(0.25f)},
         {rim(0.5f, {45}, {0, 90, 180, 270}), rim(0.5f, {135, 315}, {45, 225, 0, 180})}},
        {12, {turn(-680, 2.0f), turn(120, 0.5f, easeOut()), pause(0.2f)},
         {rim(0.5f, {252}, {0, 72, 144, 216, 288}), rim(0.5f, {90}, {30, 150, 210, 330, 270})}},
        {12, {turn(270, 0.7f, easeOut()), pause(0.1f), turn(-540, 1.5f, smooth()), pause(0.1f)},
         {rim(0.5f, {0}, {45, 90, 180, 225, 315}), rim(0.5f, {135}, {0, 60, 200, 260, 320})}},
        {12, {turn(-150, 0.35f, easeOut()), pause(0.1f), turn(300, 0.7f, overshoot()), pause(0.3f)},
         {rim(0.5f, {90, 270}, {0, 40, 140, 180, 220}), rim(0.5f, {0}, {60, 120, 180, 240, 300})}},
        {12, {turn(800, 2.3f, easeIn()), turn(200, 0.6f, easeOut()), turn(-500, 1.4f, smooth()), pause(0.2f)},
         {rim(0.5f, {180}, {0, 30, 90, 150, 270, 330}), rim(0.5f, {45, 225}, {0, 90, 135, 180, 270})}},
        // (50)
        {12, steady(-360), {rim(0.5f, {0}, {90, 180, 270})}},
    };
}

// Each boss is a name, a look and a full circle design, nested in that order. The position in this
// list stands for no stage.
std::vector<BossDesign> makeBosses() {
    // The net turn per pass shapes how each one feels: Old Oak gains 160 degrees in 5 s, Orange
    // Slice swings 300, -200 and 260 and so ends its 3 s pass where it began, and Iron Shield
    // gains 120 in 1.7 s.
    return {
        {"Old Oak", BossLook::OldOak,
         {9, {turn(-160, 1.6f, smooth()), pause(0.5f), turn(320, 2.4f, smooth()), pause(0.5f)},
          {rim(0.6f, {90, 270}, {0, 180}), rim(0.6f, {45, 225}, {135, 315})}}},
        {"Cheese Wheel", BossLook::CheeseWheel,
         {10, steady(-230), {rim(0.7f, {0, 120, 240}, {60, 180, 300}), rim(0.7f, {90}, {0, 135, 225})}}},
        {"Orange Slice", BossLook::OrangeSlice,
         {10, {turn(300, 1.1f, overshoot()), turn(-200, 0.9f, overshoot()), turn(260, 1.0f, overshoot())},
          {rim(0.6f, {45, 225}, {0, 90, 180, 270}), rim(0.6f, {180}, {30, 330})}}},
        {"Iron Shield", BossLook::IronShield,
         {11, {turn(-120, 0.35f, easeOut()), pause(0.45f), turn(240, 0.6f, easeOut()), pause(0.3f)},
          {rim(0.5f, {0}, {90, 180, 270}), rim(0.5f, {135, 315}, {45, 225})}}},
    };
}

}  // namespace

// The local static is built on the first call, which also keeps it clear of the start-up order of
// other globals. The reference stays valid until the program exits, so callers may keep it.
const std::vector<CircleDesign>& normalCircleDesigns() {
    static const std::vector<CircleDesign> designs = makeNormalCircles();
    return designs;
}

// Same lifetime as the normal designs: built on first use, then shared by every caller.
const std::vector<BossDesign>& bossDesigns() {
    static const std::vector<BossDesign> designs = makeBosses();
    return designs;
}

}  // namespace Knife
