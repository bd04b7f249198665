#pragma once
// Touch play, once per frame after everything else: a one-finger swipe that begins and
// ends on the cube turns a layer; a one-finger drag off the cube (or one that leaves it)
// orbits the camera; two fingers pinch to zoom. Sits on the camera, under the pivot at
// the cube's centre.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
struct RaycastHit;
struct Touch;
}  // namespace engine

namespace Game_25 {

class BigCube;

class InputController : public engine::Component {
public:
    float orbitDampening = 10;
    float perspectiveZoomSpeed = 0.5f;
    // Orbit degrees per pixel per second of finger movement.
    float speedRotate = 10;
    engine::Ref<engine::GameObject> cameraPivot;
    // The orbit target: x is the yaw, y the pitch, in degrees.
    engine::Vec3 localRotation;
    engine::Ref<BigCube> bigCube;
    engine::Ref<engine::GameObject> firstHit;
    engine::Vec3 firstHitNormal, firstHitCenter;
    engine::Ref<engine::GameObject> secondHit;
    engine::Vec3 secondHitNormal, secondHitCenter;
    // N / 2 - 1/2: turns a small cube's world coordinate back into its grid index.
    float offset = 0;
    float rotationAngle = 90;
    // The current touch orbits the camera.
    bool isRotate = false;

    static constexpr float kMinFieldOfView = 20;
    static constexpr float kMaxFieldOfView = 90;

    void start() override;
    void lateUpdate() override;

    // Picks the turn for a swipe from the first to the second hit and starts it.
    void DoTheRotation(engine::Vec3 move);
    // The swipe stayed on the face `normal` and ran straight along `axis`.
    static bool ConfirmWhichRotation(engine::Vec3 normal, engine::Vec3 tester, engine::Vec3 move, char axis);
    // The swipe went from a face of kind `fromCompare` to one of kind `toCompare`.
    static bool CheckForHitOnDifferentPlanes(engine::Vec3 fromNormal, engine::Vec3 fromCompare,
                                             engine::Vec3 toNormal, engine::Vec3 toCompare);

    // Ray casts made in the last handled frame.
    int rayCastsThisFrame() const { return rayCasts_; }

    void dumpFields(nlohmann::json& fields) const override;

private:
    void startTurn(char axis, float angle, int layer);
    int layerOf(int axis) const;
    void orbit(const engine::Touch& t);
    void pinch();
    // The one ray of the frame: the main camera through the first touch.
    engine::RaycastHit castThrough(const engine::Touch& t);
    static bool isInPlaySticker(const engine::RaycastHit& hit);
    static void remember(const engine::RaycastHit& hit, engine::Ref<engine::GameObject>& object,
                         engine::Vec3& normal, engine::Vec3& center);
    int rayCasts_ = 0;
};

}  // namespace Game_25
