/*
 * Translates SDL events into pointer, key, wheel, tilt and attitude calls on Input, keeping just
 * enough state to pair each press with its release. Mouse, mirrored finger and touches share one
 * set of small finger ids, so each new touch has to look for a free one. Events go through
 * handle() first; update() then runs once per frame to ease the arrow-key tilt towards its target.
 * Positions are passed on in drawable pixels.
 */
#include "engine/platform/sdl/sdl_input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/input/input.h"

namespace engine {
namespace {
constexpr float kGravity = 9.80665f;
constexpr float kKeyTilt = 0.5f;   // the arrow keys tilt by about 30 degrees
constexpr float kTiltEase = 8.0f;  // per second

bool isCtrl(SDL_Keycode k) { return k == SDLK_LCTRL || k == SDLK_RCTRL; }
}  // namespace

// The result usually points into one static string that the next call overwrites, so use or copy
// it before asking for another name. SDL's "Left" becomes "left"; a key SDL has no name for gives
// an empty string.
const char* SdlInput::keyName(SDL_Keycode key) {
    static std::string name;
    if (key == SDLK_AC_BACK) return "escape";  // Android's back key is the app's back key
    name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.c_str();
}

void SdlInput::open() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        SDL_SensorType type = SDL_SensorGetDeviceType(i);
        if (type == SDL_SENSOR_ACCEL && !accelerometer_) accelerometer_ = SDL_SensorOpen(i);
        if (type == SDL_SENSOR_GYRO && !gyroscope_) gyroscope_ = SDL_SensorOpen(i);
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            if (SDL_GameController* c = SDL_GameControllerOpen(i)) controllers_.push_back(c);
}

// Pointers and list are cleared so that the destructor's later call finds nothing to close, which
// matters once SDL itself has shut down.
void SdlInput::close() {
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (gyroscope_) SDL_SensorClose(gyroscope_);
    accelerometer_ = gyroscope_ = nullptr;
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    controllers_.clear();
}

// Returns the lowest id not in use. Ids 0 and 1 are taken only while the mouse is down or pinned:
// with both held and no touches, the first finger gets 2; with the mouse idle it gets 0.
int SdlInput::freeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = (id == 0 && mouseDown_) || (id == 1 && pinned_);
        for (const auto& [sdl, ours] : fingers_) used = used || ours == id;
        if (!used) return id;
    }
}

void SdlInput::pin(Input& input, Vec2 size) {
    if (pinned_ || !mouseDown_) return;
    for (const auto& [sdl, ours] : fingers_)
        if (ours == 1) return;  // a real finger already has that id
    pinned_ = true;
    // Mirroring about the centre is size minus position: in a 1080x1920 drawable, a mouse at (300,
    // 500) puts finger 1 at (780, 1420).
    input.pointerDown(1, size.x - mouse_.x, size.y - mouse_.y);
}

void SdlInput::unpin(Input& input, Vec2 size) {
    if (!pinned_) return;
    pinned_ = false;
    input.pointerUp(1, size.x - mouse_.x, size.y - mouse_.y);
}

// Forgetting the pointers here means a release that arrives afterwards matches nothing and is
// ignored. The arrow keys are dropped too, since their key-up may never reach this window, and
// easing restarts to bring the tilt back to level.
void SdlInput::cancelAll(Input& input) {
    if (mouseDown_) input.pointerCancel(0);
    if (pinned_) input.pointerCancel(1);
    for (const auto& [sdl, ours] : fingers_) input.pointerCancel(ours);
    mouseDown_ = pinned_ = false;
    fingers_.clear();
    left_ = right_ = up_ = down_ = false;
    easing_ = true;
}

void SdlInput::handle(const SDL_Event& e, Input& input, Vec2 scale, Vec2 size) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
            mouse_ = {e.button.x * scale.x, e.button.y * scale.y};
            mouseDown_ = true;
            input.pointerDown(0, mouse_.x, mouse_.y);
            // Covers Ctrl pressed before the button; the key-down case covers Ctrl pressed during
            // a drag.
            if (SDL_GetModState() & KMOD_CTRL) pin(input, size);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            mouse_ = {e.motion.x * scale.x, e.motion.y * scale.y};
            input.pointerMove(0, mouse_.x, mouse_.y);
            if (pinned_) input.pointerMove(1, size.x - mouse_.x, size.y - mouse_.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouse_ = {e.button.x * scale.x, e.button.y * scale.y};
            // Finger 1 lifts first, while mouse_ already holds the final position, so both fingers
            // end mirrored.
            unpin(input, size);
            mouseDown_ = false;
            input.pointerUp(0, mouse_.x, mouse_.y);
            break;
        case SDL_MOUSEWHEEL:
            input.mouseWheel(e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN: {
            if (fingers_.count(e.tfinger.fingerId)) break;
            int id = freeFingerId();
            fingers_[e.tfinger.fingerId] = id;
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // size rather than by the scale: 0.5 across 1080 pixels is 540.
            input.pointerDown(id, e.tfinger.x * size.x, e.tfinger.y * size.y);
            break;
        }
        case SDL_FINGERMOTION:
            if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end())
                input.pointerMove(it->second, e.tfinger.x * size.x, e.tfinger.y * size.y);
            break;
        case SDL_FINGERUP:
            if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
                input.pointerUp(it->second, e.tfinger.x * size.x, e.tfinger.y * size.y);
                fingers_.erase(it);
            }
            break;
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;
            SDL_Keycode k = e.key.keysym.sym;
            if (isCtrl(k)) pin(input, size);
            if (k == SDLK_LEFT) left_ = true;
            if (k == SDLK_RIGHT) right_ = true;
            if (k == SDLK_UP) up_ = true;
            if (k == SDLK_DOWN) down_ = true;
            if (k == SDLK_LEFT || k == SDLK_RIGHT || k == SDLK_UP || k == SDLK_DOWN) easing_ = true;
            input.keyDown(keyName(k));
            break;
        }
        case SDL_KEYUP: {
            SDL_Keycode k = e.key.keysym.sym;
            // The modifier state is checked because the other Ctrl key may still be down, and then
            // the pin stays.
            if (isCtrl(k) && !(SDL_GetModState() & KMOD_CTRL)) unpin(input, size);
            if (k == SDLK_LEFT) left_ = false;
            if (k == SDLK_RIGHT) right_ = false;
            if (k == SDLK_UP) up_ = false;
            if (k == SDLK_DOWN) down_ = false;
            input.keyUp(keyName(k));
            break;
        }
        case SDL_SENSORUPDATE: {
            SDL_Sensor* s = SDL_SensorFromInstanceID(e.sensor.which);
            const float* d = e.sensor.data;
            // The null check keeps a failed lookup from matching a sensor that was not opened.
            if (s && s == accelerometer_) {
                // SDL reports m/s^2 with the reaction to gravity (+z towards the viewer when
                // lying flat); the engine's tilt is in g with a flat device reading z = -1.
                input.setTilt({-d[0] / kGravity, -d[1] / kGravity, -d[2] / kGravity});
            } else if (s && s == gyroscope_) {
                Uint64 now = SDL_GetPerformanceCounter();
                // The first reading has no predecessor, so it gets a zero step and only starts the
                // clock.
                float dt = lastGyro_ ? static_cast<float>(now - lastGyro_) / SDL_GetPerformanceFrequency() : 0.0f;
                lastGyro_ = now;
                Vec3 w{d[0], d[1], d[2]};
                float speed = w.length();
                // A zero speed has no axis to divide out, and a gap of half a second or more is
                // skipped rather than integrated as one big turn.
                if (speed > 0 && dt > 0 && dt < 0.5f) {
                    // Angular speed times time gives the angle: 1 rad/s over 0.01 s is about 0.57
                    // degrees. Normalizing stops rounding errors from building up over many steps.
                    attitude_ = (attitude_ * Quat::angleAxis(speed * dt * kRad2Deg, w / speed)).normalized();
                    input.setAttitude(attitude_);
                }
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                // SDL returns the same pointer for a controller that is already open, so one found
                // by open() is not listed twice.
                if (std::find(controllers_.begin(), controllers_.end(), c) == controllers_.end())
                    controllers_.push_back(c);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = controllers_.begin(); it != controllers_.end(); ++it)
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
                    SDL_GameControllerClose(*it);
                    controllers_.erase(it);
                    break;
                }
            break;
        default: break;
    }
}

void SdlInput::update(Input& input, float dt) {
    if (accelerometer_ || !easing_) return;
    // Opposite keys held together cancel out to a target of zero.
    float tx = kKeyTilt * (static_cast<float>(right_) - static_cast<float>(left_));
    float ty = kKeyTilt * (static_cast<float>(up_) - static_cast<float>(down_));
    // The exponential makes easing independent of frame rate: a 1/60 s frame covers about 12% of
    // the remaining distance, and two half-length frames cover the same. A zero or negative dt
    // moves nothing.
    float k = 1.0f - std::exp(-kTiltEase * std::max(dt, 0.0f));
    tilt_.x += (tx - tilt_.x) * k;
    tilt_.y += (ty - tilt_.y) * k;
    // Easing only approaches its target, so within 0.001 it snaps there and can stop.
    bool settled = std::fabs(tilt_.x - tx) < 1e-3f && std::fabs(tilt_.y - ty) < 1e-3f;
    if (settled) {
        tilt_.x = tx;
        tilt_.y = ty;
    }
    // z completes a vector of length 1 g: with only the right key held, x settles at 0.5 and z at
    // about -0.87.
    tilt_.z = -std::sqrt(std::max(0.0f, 1.0f - tilt_.x * tilt_.x - tilt_.y * tilt_.y));
    input.setTilt(tilt_);
    // Once back at rest with no key held, leave tilt alone (scripted input may set it).
    if (settled && !left_ && !right_ && !up_ && !down_) easing_ = false;
}

bool SdlInput::rumble() {
    // A controller that refuses is passed over, so the first one to accept the 60 ms rumble ends
    // the search.
    for (SDL_GameController* c : controllers_)
        if (SDL_GameControllerRumble(c, 0x4000, 0x4000, 60) == 0) return true;
    return false;
}

}  // namespace engine
