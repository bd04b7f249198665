/*
 * Turns touches into layer turns, camera orbiting and pinch zoom. Each frame lateUpdate casts one
 * ray through the first touch: a press on an in-play sticker is remembered and arms a turn, and
 * the release on a sticker compares both ends of the swipe to pick axis, direction and layer for
 * BigCube. A drag that starts off the cube orbits the camera pivot instead, and isRotate keeps it
 * an orbit until the finger lifts. The PlayerSettings flags are shared with BigCube and
 * GameManager, which can refuse or disarm a turn.
 */
#include "games/cube-puzzle/InputController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/cube-puzzle/BigCube.h"
#include "games/cube-puzzle/Cubelet.h"
#include "games/cube-puzzle/player_settings.h"
#include "kit/kit.h"

namespace Game_25 {
namespace {

// The second hit of a swipe only counts this close to the camera.
constexpr float kSwipeRayLength = 100;
// A pinch moves the view only when the fingers' distance changed more than this (pixels).
constexpr float kPinchThreshold = 5;

engine::Vec3 absolute(engine::Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

bool isEnding(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
}

}  // namespace

// GameManager creates the big cube in its awake, so the lookup is made here in start. The offset
// matches BigCube's own: 1 for a size of 3.
void InputController::start() {
    PlayerSettings::cubeRotation = false;
    if (engine::GameObject* parent = gameObject()->parent()) cameraPivot = parent->ref();
    if (BigCube* cube = world().findObjectOfType<BigCube>()) bigCube = cube->ref<BigCube>();
    offset = static_cast<float>(PlayerSettings::cubeSize) * 0.5f - 0.5f;
}

// Passes when the face normal, the tester and the move lie along three different axes. For normal
// (0, 0, 1), tester (0, 1, 0) and move (1, 0, 0) with axis 'X', the sum (0, 1, 1) gets |move.x|
// and becomes (1, 1, 1). A diagonal move of (0.71, 0.71, 0) leaves 0.71 there and fails.
bool InputController::ConfirmWhichRotation(engine::Vec3 normal, engine::Vec3 tester, engine::Vec3 move, char axis) {
    engine::Vec3 v = normal + tester;
    engine::Vec3 w = absolute(v);
    switch (axis) {
        case 'X': w.x = std::fabs(move.x); break;
        case 'Y': w.y = std::fabs(move.y); break;
        case 'Z': w.z = std::fabs(move.z); break;
        default: w = v; break;
    }
    return w == engine::Vec3::one();
}

bool InputController::CheckForHitOnDifferentPlanes(engine::Vec3 fromNormal, engine::Vec3 fromCompare,
                                                   engine::Vec3 toNormal, engine::Vec3 toCompare) {
    // Signs are dropped here, so one test covers opposite faces; the caller puts the signs back
    // into the angle.
    return absolute(fromNormal) == fromCompare && absolute(toNormal) == toCompare;
}

// Undoes the centring of the grid: with offset 1, a cube at -1 is in layer 0 and one at 1 in layer
// 2. A missing cube gives -1, which startTurn ignores.
int InputController::layerOf(int axis) const {
    engine::GameObject* cube = firstHit.get();
    if (!cube) return -1;
    return engine::mathf::roundToInt(cube->transform().position()[axis] + offset);
}

void InputController::startTurn(char axis, float angle, int layer) {
    BigCube* cube = bigCube.get();
    if (!cube || layer < 0) return;
    startRoutine(cube->RotateAlong(axis, angle, layer));
}

void InputController::DoTheRotation(engine::Vec3 move) {
    // The layer is always that of the cube first touched. The product of normal and move signs
    // sets the direction: a move to +x turns the +z face by +a about Y and the -z face by -a. A
    // tap that ends where it began has no move along an axis and matches no test.
    const engine::Vec3 F = firstHitNormal, S = secondHitNormal;
    const float a = rotationAngle;
    const engine::Vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
    if (F == S) {
        // The swipe stayed on one face.
        if (ConfirmWhichRotation(F, Z, move, 'Y')) return startTurn('Z', F.x * move.y * a, layerOf(2));
        if (ConfirmWhichRotation(F, Y, move, 'Z')) return startTurn('Y', -(F.x * move.z * a), layerOf(1));
        if (ConfirmWhichRotation(F, Z, move, 'X')) return startTurn('Z', -(F.y * move.x * a), layerOf(2));
        if (ConfirmWhichRotation(F, X, move, 'Z')) return startTurn('X', F.y * move.z * a, layerOf(0));
        if (ConfirmWhichRotation(F, Y, move, 'X')) return startTurn('Y', F.z * move.x * a, layerOf(1));
        if (ConfirmWhichRotation(F, X, move, 'Y')) return startTurn('X', -(F.z * move.y * a), layerOf(0));
        return;
    }
    // The swipe crossed an edge onto another face.
    if (CheckForHitOnDifferentPlanes(F, Z, S, Y)) return startTurn('X', -(F.z * S.y * a), layerOf(0));
    // The turn axis is the one neither face points along. From +y to +z this turns X by +a, and
    // the same swipe backwards turns it by -a. Two opposite faces match none of the six.
    if (CheckForHitOnDifferentPlanes(F, Y, S, Z)) return startTurn('X', F.y * S.z * a, layerOf(0));
    if (CheckForHitOnDifferentPlanes(F, Z, S, X)) return startTurn('Y', F.z * S.x * a, layerOf(1));
    if (CheckForHitOnDifferentPlanes(F, X, S, Z)) return startTurn('Y', -(F.x * S.z * a), layerOf(1));
    if (CheckForHitOnDifferentPlanes(F, Y, S, X)) return startTurn('Z', -(F.y * S.x * a), layerOf(2));
    if (CheckForHitOnDifferentPlanes(F, X, S, Y)) return startTurn('Z', F.x * S.y * a, layerOf(2));
}

engine::RaycastHit InputController::castThrough(const engine::Touch& t) {
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return {};
    ++rayCasts_;
    return world().system<engine::Physics3D>().raycast(camera->screenPointToRay(t.position));
}

bool InputController::isInPlaySticker(const engine::RaycastHit& hit) {
    engine::GameObject* object = hit ? hit.gameObject() : nullptr;
    Cubelet* sticker = object ? object->getComponent<Cubelet>() : nullptr;
    return sticker && sticker->inPlay;
}

void InputController::remember(const engine::RaycastHit& hit, engine::Ref<engine::GameObject>& object,
                               engine::Vec3& normal, engine::Vec3& center) {
    engine::GameObject* sticker = hit.gameObject();
    if (!sticker) return;
    // The sticker's own facing: the same as the hit's normal on its face, and still right
    // for a ray that grazes the thin box's rim at a cube edge.
    normal = sticker->transform().up();
    if (auto* renderer = sticker->getComponent<engine::MeshRenderer>())
        center = renderer->bounds().center;
    else
        center = sticker->transform().position();
    // The sticker's parent is the small cube, whose position gives layerOf the layer.
    object = sticker->parent() ? sticker->parent()->ref() : engine::Ref<engine::GameObject>();
}

void InputController::lateUpdate() {
    rayCasts_ = 0;
    const engine::Input* input = world().findSystem<engine::Input>();
    if (!input || input->touchCount() == 0) return;
    const engine::Touch& t = input->touch(0);
    const int touches = input->touchCount();
    // A press that lands on the UI (the overlay, the settings), or beside the portrait
    // column of a wide window, neither turns nor orbits; a drag that began on the scene
    // may pass over the UI and still orbit.
    if (kit::landedOnUI(world(), t.fingerId) || !world().playArea().contains(t.startPosition)) {
        // Cleared on this early exit too, or the next press on the cube would still count as
        // orbiting.
        if (isEnding(t)) isRotate = false;
        return;
    }

    // One cast serves both questions: is the touch on the cube, and (the same ray, at
    // most kSwipeRayLength long) which sticker begins or ends the swipe.
    engine::RaycastHit hit = castThrough(t);
    const bool onCube = isInPlaySticker(hit);
    const bool nearHit = hit && hit.distance <= kSwipeRayLength;

    // A drag that began as an orbit stays one when it passes over the cube, and a second finger
    // rules out a swipe.
    if (onCube && touches == 1 && !isRotate) {
        if (t.phase == engine::TouchPhase::Ended && PlayerSettings::faceRotation && !PlayerSettings::cubeRotation) {
            if (nearHit) remember(hit, secondHit, secondHitNormal, secondHitCenter);
            DoTheRotation((secondHitCenter - firstHitCenter).normalized());
        } else if (t.phase == engine::TouchPhase::Began && !PlayerSettings::cubeRotation) {
            // BigCube refuses a turn unless this is set, so only a release that follows a press on
            // the cube can start one.
            PlayerSettings::faceRotation = true;
            if (nearHit) remember(hit, firstHit, firstHitNormal, firstHitCenter);
        }
    } else {
        // Orbiting needs cameraDisable to be true, as BeginGame sets it, and leaves the pivot
        // alone while the gyroscope switch is on.
        if (PlayerSettings::cameraDisable && !PlayerSettings::settingsOn && !PlayerSettings::gameWon &&
            !PlayerSettings::gyroOn && touches == 1 && (!onCube || isRotate))
            orbit(t);
        if (touches == 2 && !PlayerSettings::settingsOn && !PlayerSettings::gameWon) pinch();
        // orbit sets this flag and it is cleared below in the same frame, so the pivot eases
        // towards its target only while the drag lasts. localRotation.x holds yaw and y holds
        // pitch, hence the swapped order in euler.
        if (PlayerSettings::cubeRotation) {
            if (engine::GameObject* pivot = cameraPivot.get()) {
                engine::Transform& p = pivot->transform();
                engine::Quat target = engine::Quat::euler(localRotation.y, localRotation.x, 0);
                p.setRotation(engine::Quat::slerp(p.rotation(), target, time().deltaTime * orbitDampening));
            }
            PlayerSettings::cubeRotation = false;
        }
    }
    if (isEnding(t)) isRotate = false;
}

void InputController::orbit(const engine::Touch& t) {
    float dt = time().deltaTime;
    localRotation.x += t.deltaPosition.x * dt * speedRotate;
    localRotation.y -= t.deltaPosition.y * dt * speedRotate;
    isRotate = true;
    PlayerSettings::cubeRotation = true;
}

// Needs two touches and an existing Input, both checked by lateUpdate. Taking each finger's delta
// off its position gives the distance one frame ago: spreading from 200 to 240 pixels makes diff
// -40, which adds -20 times perspectiveZoomSpeed to the field of view before clamping.
void InputController::pinch() {
    const engine::Input& input = *world().findSystem<engine::Input>();
    const engine::Touch& a = input.touch(0);
    const engine::Touch& b = input.touch(1);
    float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).length();
    float now = (a.position - b.position).length();
    float diff = before - now;
    if (diff <= kPinchThreshold && diff >= -kPinchThreshold) return;
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return;
    camera->fieldOfView = engine::mathf::clamp(camera->fieldOfView + diff * perspectiveZoomSpeed * 0.5f,
                                               kMinFieldOfView, kMaxFieldOfView);
}

void InputController::dumpFields(nlohmann::json& fields) const {
    fields["localRotation"] = {localRotation.x, localRotation.y, localRotation.z};
    fields["isRotate"] = isRotate;
    fields["offset"] = offset;
    fields["rotationAngle"] = rotationAngle;
    fields["firstHitNormal"] = {firstHitNormal.x, firstHitNormal.y, firstHitNormal.z};
    fields["secondHitNormal"] = {secondHitNormal.x, secondHitNormal.y, secondHitNormal.z};
}

}  // namespace Game_25
