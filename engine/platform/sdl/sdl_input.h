#pragma once
// SDL devices into the engine's Input: the mouse is finger 0; holding Ctrl while it is
// down pins finger 1 mirrored about the window centre (pinch and twist with one hand);
// touchscreen fingers come from SDL finger events (SDL's mouse events made from touches
// are switched off, so a finger never counts twice); arrow keys tilt the device when
// there is no accelerometer; sensors feed tilt and gyroscope attitude; a game
// controller rumbles for vibration.
#include <map>
#include <vector>

#include <SDL.h>

#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace engine {

class Input;

class SdlInput {
public:
    ~SdlInput() { close(); }
    void open();
    void close();

    // `scale` turns window coordinates into drawable pixels; `size` is the drawable size.
    void handle(const SDL_Event& e, Input& input, Vec2 scale, Vec2 size);
    // Once per frame after the events: tilt emulation.
    void update(Input& input, float dt);
    // Lifts every pointer (the window lost focus).
    void cancelAll(Input& input);
    // Rumbles the first controller; false when there is none that can.
    bool rumble();

    static const char* keyName(SDL_Keycode key);

private:
    int freeFingerId() const;
    void pin(Input& input, Vec2 size);
    void unpin(Input& input, Vec2 size);

    bool mouseDown_ = false;
    bool pinned_ = false;
    Vec2 mouse_;
    std::map<SDL_FingerID, int> fingers_;
    // Tilt from the arrow keys, eased towards the keys' target.
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    Vec3 tilt_{0, 0, -1};
    bool easing_ = false;
    SDL_Sensor* accelerometer_ = nullptr;
    SDL_Sensor* gyroscope_ = nullptr;
    Quat attitude_;
    Uint64 lastGyro_ = 0;
    std::vector<SDL_GameController*> controllers_;
};

}  // namespace engine
