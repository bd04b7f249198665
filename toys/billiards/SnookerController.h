#pragma once
// The pool table's rules: grab the white ball, pull back to aim (the further, the harder,
// up to a limit), let go to shoot; pocketed balls leave the table, and when the last one
// is down the table racks itself again two seconds later.
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

namespace Game_23 {

class Ball;
class WhiteBall;

class SnookerController : public engine::Component {
public:
    // Shot speed per unit of strength is _speed / mass (a force over one physics step);
    // strength is the pull in pixels of a 960-pixel-tall screen, clamped to _MaxSpeed.
    float _speed = 5;
    float _MaxSpeed = 20;
    float deadZone = 20;  // a shorter pull shoots nothing
    uint32_t _layerCheck = 0;
    float _rangeCheck = engine::Physics3D::kInfinity;
    // A press this close to the white ball (world units on the table) takes it too: the
    // ball is smaller than a fingertip.
    float grabRadius = 0;
    float ballRadius = 0.1f;
    float tableY = 0;  // the height of the balls' centres: the plane a finger aims on
    engine::Vec2 playHalfSize;  // the cloth inside the cushions, half width (x) and length (z)
    uint32_t ballLayers = 0;    // what a returning white ball must not land on
    std::vector<engine::ClipPtr> audioBillart;
    engine::ClipPtr audioBallFallHole;
    engine::ClipPtr audioCue;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<WhiteBall> _whiteBall;
    std::vector<engine::Ref<Ball>> _balls;
    engine::Ref<engine::LineRenderer> shotGuide;  // where the shot will go, faint
    int numberTotal = 0;
    bool isClickWhiteBall = false;
    int shots = 0;
    float lastStrength = 0;
    int clicks = 0;

    int NumberTotal() const { return numberTotal; }
    void SetNumberTotal(int value);
    void UserInput();
    void OnReset();
    // What the balls report.
    void BallPocketed();
    void WhiteBallPocketed();
    void BallClick(float speed);
    // The spot nearest `wanted` on the cloth that no other ball covers.
    engine::Vec3 FreeSpotNear(engine::Vec3 wanted, const engine::Rigidbody* self);

    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    // The pull from the white ball to the finger, in pixels of a 960-pixel-tall screen.
    engine::Vec2 pullFrom(engine::Vec2 pointer) const;
    bool pressedOnWhiteBall(engine::Vec2 pointer);
    void hideLines();
    int finger_ = -1;
    double resetAt_ = -1;
    int lastClickStep_ = -1;
};

}  // namespace Game_23
