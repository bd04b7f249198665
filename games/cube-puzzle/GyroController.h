#pragma once
// Steers the camera pivot with the device's attitude while the gyroscope switch is on.
//
// The engine's attitude counts from the pose the device had when the app started, so
// the pivot is calibrated when the switch goes on: the camera stays where it is and then
// follows the device's turns from there. Without a gyroscope report the device's tilt
// stands in for it (the arrow keys on a desktop), swinging the camera round the cube.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/quat.h"

namespace Game_25 {

class GyroController : public engine::Component {
public:
    engine::Ref<engine::GameObject> cameraPivot;
    bool gyroAvailable = false;
    // A half turn about z, applied after the device attitude.
    engine::Quat rot;
    // Lets the tilt stand in when no gyroscope reports (on by default for desktops).
    bool emulateWithTilt = true;
    // Degrees the camera swings at full emulated tilt.
    float emulatedSwing = 40;

    void start() override;
    void update() override;
    bool LookForGyro();

    // The device's turn since the switch went on (real or emulated).
    engine::Quat deviceTurn() const;

    void dumpFields(nlohmann::json& fields) const override;

private:
    bool deviceReports() const;
    bool wasOn_ = false;
    bool realAtCalibration_ = false;
    engine::Quat pivotAtCalibration_;
    engine::Quat attitudeAtCalibration_;
};

}  // namespace Game_25
