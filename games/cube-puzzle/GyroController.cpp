#include "games/cube-puzzle/GyroController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "games/cube-puzzle/player_settings.h"

namespace Game_25 {

void GyroController::start() { LookForGyro(); }

bool GyroController::deviceReports() const {
    const engine::Input* input = world().findSystem<engine::Input>();
    // The attitude stays exactly the identity until a gyroscope has reported once.
    return input && !(input->attitude() == engine::Quat::identity());
}

bool GyroController::LookForGyro() {
    if (deviceReports() || emulateWithTilt) {
        world().system<engine::Input>().gyroEnabled = true;
        gyroAvailable = true;
        rot = engine::Quat(0, 0, 2, 0).normalized();
        return true;
    }
    gyroAvailable = false;
    return false;
}

engine::Quat GyroController::deviceTurn() const {
    const engine::Input* input = world().findSystem<engine::Input>();
    if (!input) return engine::Quat::identity();
    if (realAtCalibration_ || deviceReports())
        return (attitudeAtCalibration_.inverse() * input->attitude()).normalized();
    // Tilt in g: x to the right, y away from the player; a flat device reads (0, 0, -1).
    engine::Vec3 tilt = input->acceleration();
    float yaw = engine::mathf::clamp(tilt.x, -1.0f, 1.0f) * emulatedSwing;
    float pitch = -engine::mathf::clamp(tilt.y, -1.0f, 1.0f) * emulatedSwing;
    // Expressed in the device's frame, so that the half turn below undoes itself.
    return rot * engine::Quat::euler(pitch, yaw, 0) * rot.inverse();
}

void GyroController::update() {
    bool on = gyroAvailable && PlayerSettings::gyroOn;
    engine::GameObject* pivot = cameraPivot.get();
    if (on && pivot && !wasOn_) {
        pivotAtCalibration_ = pivot->transform().rotation();
        realAtCalibration_ = deviceReports();
        const engine::Input* input = world().findSystem<engine::Input>();
        attitudeAtCalibration_ = input && realAtCalibration_ ? input->attitude() : engine::Quat::identity();
    }
    wasOn_ = on && pivot;
    if (!wasOn_) return;
    // The pivot as it was at calibration, turned by the device's turn since then.
    pivot->transform().setRotation((pivotAtCalibration_ * rot.inverse() * deviceTurn() * rot).normalized());
}

void GyroController::dumpFields(nlohmann::json& fields) const {
    fields["gyroAvailable"] = gyroAvailable;
    fields["emulateWithTilt"] = emulateWithTilt;
}

}  // namespace Game_25
