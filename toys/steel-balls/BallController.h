#pragma once
// The tray: the device's tilt pushes every ball (the arrow keys tilt it on a desktop); a
// finger grabs a ball, carries it and flicks it at the speed the finger moved. The walls
// sit just outside what the window shows of the tray, whatever its shape.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/design_pattern/scene_singleton.h"
#include "base/gameplay/drag_body.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"

namespace Game_15 {

class Ball;

// The four walls of the tray.
struct Border {
    engine::Ref<engine::GameObject> m_border_Top, m_border_Bot, m_border_Right, m_border_Left;
};

class BallController : public VelkKit::Base::DesignPattern::SceneSingleton<BallController> {
public:
    float _speed = 5;  // force per unit of tilt (in g)
    Border _border;
    float wallThickness = 2;
    float ballRadius = 0.6f;
    engine::Ref<engine::GameObject> trayFloor;  // drawn over the tray the walls enclose
    engine::Ref<engine::Camera> _mainCamera;
    std::vector<engine::Ref<Ball>> _balls;
    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipPtr audioClip;
    engine::Vec3 _accelerometer;
    engine::Ref<engine::GameObject> nowObjectMove;
    engine::Vec3 previousPos;  // the finger's point on the tray (world) at the last press or drag frame
    float clickSpeed = 5;      // a softer knock is silent
    // How quickly a held ball follows the finger; the flick speed is capped at maxSpeed.
    VelkKit::Base::GamePlay::DragSettings follow{0.0f, 40.0f};
    int clicks = 0;
    engine::Vec2 lastFlick;
    engine::Rect trayRect;  // the part of the world the walls enclose

    void AddForce(engine::Vec2 force);
    void UserInput();
    void OnCollisionEffect(float relativeSpeed);
    // Puts the walls just outside the tray the window shows, below the overlay's bar.
    void FitWalls();

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Vec3 fingerPoint(engine::Vec2 screen) const;
    int finger_ = -1;
    VelkKit::Base::GamePlay::FlickTracker flick_;
    engine::Vec2 fittedFor_;
    int lastClickStep_ = -1;
};

}  // namespace Game_15
