/*
 * Shakes the camera around a fixed resting place and swaps its background colour. Shake only
 * stores the settings and restarts the timer, replacing any shake under way; lateUpdate then works
 * out the offset for each frame.
 */
#include "games/pinball/GameCamera.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace Game_49 {

GameCamera* GameCamera::Instance = nullptr;

void GameCamera::awake() {
    Instance = this;
    // Positions are set from this stored point rather than added to the last frame's, so offsets
    // never build up.
    initialPosition = transform().position();
}

void GameCamera::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameCamera::Shake(float frequency, float bounds, float duration) {
    isShaking = true;
    shakeTimer = 0;
    shakeFrequency = frequency;
    shakeBounds = bounds;
    shakeDuration = duration;
    shakeStartDir = {0.2f, 1};
}

void GameCamera::ShowBackdrop(bool menu) {
    if (auto* cam = gameObject()->getComponent<engine::Camera>()) cam->backgroundColor = menu ? menuBackground : tableBackground;
}

void GameCamera::lateUpdate() {
    if (!isShaking) return;
    shakeTimer += time().deltaTime;
    engine::Vec3 offset{};
    // Past the end the offset stays zero, so this last pass puts the camera back on
    // initialPosition.
    if (shakeTimer > shakeDuration) {
        isShaking = false;
    } else {
        const float t = shakeTimer / shakeDuration;
        // Frequency climbs to four times its start while the amplitude falls to zero: with
        // frequency 10 and bounds 0.2, halfway through gives 25 and 0.1.
        const float f = shakeFrequency + (4 * shakeFrequency - shakeFrequency) * t;
        const float a = shakeBounds * (1 - t);
        offset = {a * std::sin(f * shakeTimer) * shakeStartDir.x, a * std::sin(2 * f * shakeTimer) * shakeStartDir.y, 0};
    }
    shakeOffset = offset;
    transform().setPosition({initialPosition.x + offset.x, initialPosition.y + offset.y, initialPosition.z});
}

void GameCamera::dumpFields(nlohmann::json& fields) const {
    fields["isShaking"] = isShaking;
    fields["shakeTimer"] = shakeTimer;
    fields["shakeOffset"] = {shakeOffset.x, shakeOffset.y, shakeOffset.z};
}

}  // namespace Game_49
