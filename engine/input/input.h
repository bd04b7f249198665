#pragma once
// The input state a frame sees. Platform sources (SDL devices, scripted input files,
// the test harness) push events; beginFrame() turns them into this frame's touches.
// Positions are window pixels with the origin at the bottom left (y grows upwards).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
    Vec2 startPosition;
    float deltaTime = 0;
};

class Input : public System {
public:
    int order() const override { return -1000; }
    // Applies the events queued since the last frame, before anything else of the frame runs.
    void beginFrame() override;
    // A finger or key held, or events not yet read.
    bool inMotion() const override { return !touches_.empty() || !held_.empty() || !queue_.empty(); }

    // Event side (sources). x, y in window pixels from the top-left corner, as devices
    // and scripts give them; converted to bottom-left here.
    void pointerDown(int id, float x, float y);
    void pointerMove(int id, float x, float y);
    void pointerUp(int id, float x, float y);
    void pointerCancel(int id);
    void keyDown(const std::string& key);
    void keyUp(const std::string& key);
    void setTilt(Vec3 acceleration) { acceleration_ = acceleration; }
    void setAttitude(Quat attitude) { attitude_ = attitude; }
    void setWindowSize(int width, int height) { width_ = width; height_ = height; }
    void mouseWheel(float delta) { pendingWheel_ += delta; }

    void applyEvents(float dt);

    // Frame side (game code).
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_[index]; }
    const std::vector<Touch>& touches() const { return touches_; }
    // The primary pointer (first finger or the mouse).
    bool pointerDown() const { return primaryDown_; }
    bool pointerHeld() const { return primaryHeld_; }
    bool pointerUp() const { return primaryUp_; }
    Vec2 pointerPosition() const { return primaryPosition_; }
    // The finger the primary pointer follows; -1 when none is down.
    int pointerFingerId() const { return primaryId_; }
    float wheel() const { return wheel_; }

    bool key(const std::string& name) const;
    bool keyPressed(const std::string& name) const;   // went down this frame
    bool keyReleased(const std::string& name) const;  // went up this frame
    // The back key (Escape) went down this frame.
    bool backPressed() const { return keyPressed("escape"); }

    Vec3 acceleration() const { return acceleration_; }
    Quat attitude() const { return attitude_; }
    bool gyroEnabled = false;

    int windowWidth() const { return width_; }
    int windowHeight() const { return height_; }

    // Vibration requests are counted so tests can assert them; the platform acts on them.
    void vibrate() { ++vibrations_; ++pendingVibrations_; }
    int vibrationCount() const { return vibrations_; }
    int takePendingVibrations() {
        int n = pendingVibrations_;
        pendingVibrations_ = 0;
        return n;
    }

private:
    struct Event {
        enum Kind { Down, Move, Up, Cancel, KeyDown, KeyUp } kind;
        int id;
        Vec2 pos;
        std::string key;
    };
    struct Finger {
        int id;
        Vec2 position, start, lastFramePosition;
        bool began = false, ended = false, canceled = false, moved = false;
    };
    Vec2 toBottomLeft(float x, float y) const { return {x, static_cast<float>(height_) - y}; }

    std::vector<Event> queue_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<std::string> held_, pressed_, released_;
    Vec3 acceleration_{0, 0, -1};
    Quat attitude_;
    int width_ = 540, height_ = 960;
    int primaryId_ = -1;
    bool primaryDown_ = false, primaryHeld_ = false, primaryUp_ = false;
    Vec2 primaryPosition_;
    float wheel_ = 0, pendingWheel_ = 0;
    int vibrations_ = 0, pendingVibrations_ = 0;
};

}  // namespace engine
