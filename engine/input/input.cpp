/*
 * Turns pointer and key events, which arrive at any time between frames, into one steady picture
 * per frame. The event functions only append to a queue; beginFrame() has applyEvents() replay it
 * in order onto the list of fingers and the held keys, then rebuild the touches and the primary
 * pointer from the result. Events that would put too much into one frame for a finger go back into
 * the queue for the next. Game code reads the finished state, which stays the same until the next
 * replay.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

void Input::pointerDown(int id, float x, float y) { queue_.push_back({Event::Down, id, toBottomLeft(x, y), {}}); }
void Input::pointerMove(int id, float x, float y) { queue_.push_back({Event::Move, id, toBottomLeft(x, y), {}}); }
void Input::pointerUp(int id, float x, float y) { queue_.push_back({Event::Up, id, toBottomLeft(x, y), {}}); }
void Input::pointerCancel(int id) { queue_.push_back({Event::Cancel, id, {}, {}}); }
void Input::keyDown(const std::string& key) { queue_.push_back({Event::KeyDown, 0, {}, key}); }
void Input::keyUp(const std::string& key) { queue_.push_back({Event::KeyUp, 0, {}, key}); }

void Input::beginFrame() {
    World* w = World::current();
    applyEvents(w ? w->time.unscaledDeltaTime : 0.0f);
}

void Input::applyEvents(float dt) {
    // Fingers that ended last frame are gone now.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [](const Finger& f) { return f.ended || f.canceled; }),
                   fingers_.end());
    // Remembering the position here makes the delta cover the whole frame, however many moves
    // arrive in it.
    for (auto& f : fingers_) {
        f.began = f.moved = false;
        f.lastFramePosition = f.position;
    }
    pressed_.clear();
    released_.clear();
    // Wheel steps add up between frames and are handed over once, so a frame without new ones
    // reads 0.
    wheel_ = pendingWheel_;
    pendingWheel_ = 0;

    auto findFinger = [&](int id) -> Finger* {
        for (auto& f : fingers_)
            if (f.id == id && !f.ended && !f.canceled) return &f;
        return nullptr;
    };
    // A finger that goes down and up within one frame is seen as Began this frame and
    // Ended the next, so no tap is lost. Once one of a finger's events waits for the next
    // frame, its later ones wait too, so they keep their order.
    std::vector<Event> deferred;
    auto waiting = [&](int id) {
        for (const auto& d : deferred)
            if (d.kind <= Event::Cancel && d.id == id) return true;
        return false;
    };
    auto liftedThisFrame = [&](int id) {
        for (const auto& f : fingers_)
            if (f.id == id && (f.ended || f.canceled)) return true;
        return false;
    };
    for (const auto& e : queue_) {
        // Relies on the pointer kinds coming before the key kinds in the enum. Key events carry id
        // 0, so without this test they would wait behind finger 0.
        if (e.kind <= Event::Cancel && waiting(e.id)) {
            deferred.push_back(e);
            continue;
        }
        switch (e.kind) {
            case Event::Down: {
                // A second Down for a finger that is already down is ignored.
                if (findFinger(e.id)) break;
                // The id was lifted this frame: its new touch begins next frame, so a frame
                // never holds two touches of one id.
                if (liftedThisFrame(e.id)) {
                    deferred.push_back(e);
                    break;
                }
                Finger f{e.id, e.pos, e.pos, e.pos};
                f.began = true;
                fingers_.push_back(f);
                break;
            }
            case Event::Move:
                // The last move of a frame wins. Moves for an id that isn't down, such as a
                // hovering mouse, have no effect.
                if (Finger* f = findFinger(e.id)) {
                    f->position = e.pos;
                    f->moved = true;
                }
                break;
            case Event::Up:
                if (Finger* f = findFinger(e.id)) {
                    // Down, Up, Down of one id in a single frame spreads over three: Began now
                    // with the rest waiting, Ended in the next frame, and Began again in the one
                    // after.
                    if (f->began) {
                        deferred.push_back(e);
                        break;
                    }
                    f->position = e.pos;
                    f->ended = true;
                }
                break;
            case Event::Cancel:
                if (Finger* f = findFinger(e.id)) {
                    if (f->began) {
                        deferred.push_back(e);
                        break;
                    }
                    f->canceled = true;
                }
                break;
            case Event::KeyDown:
                // Repeated KeyDown events for a held key are dropped, so keyPressed() reports one
                // press per hold.
                if (std::find(held_.begin(), held_.end(), e.key) == held_.end()) {
                    held_.push_back(e.key);
                    pressed_.push_back(e.key);
                }
                break;
            case Event::KeyUp:
                if (auto it = std::find(held_.begin(), held_.end(), e.key); it != held_.end()) {
                    // A key tapped within one frame counts as both pressed and released in it,
                    // though key() then reads false.
                    held_.erase(it);
                    released_.push_back(e.key);
                }
                break;
        }
    }
    // Waiting events are now at the front of the queue, ahead of whatever arrives before the next
    // frame.
    queue_ = std::move(deferred);

    touches_.clear();
    for (const auto& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.startPosition = f.start;
        // A finger that moves from 10 to 14 and back to 10 within a frame has no delta, so it is
        // reported as Stationary despite its moves.
        t.deltaPosition = f.began ? Vec2{} : f.position - f.lastFramePosition;
        t.deltaTime = dt;
        if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.canceled)
            t.phase = TouchPhase::Canceled;
        else if (f.ended)
            t.phase = TouchPhase::Ended;
        else if (f.moved && t.deltaPosition.sqrLength() > 0)
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        touches_.push_back(t);
    }

    // The primary pointer follows the oldest finger.
    bool wasHeld = primaryHeld_;
    primaryDown_ = primaryUp_ = false;
    const Touch* primary = nullptr;
    for (const auto& t : touches_)
        if (t.fingerId == primaryId_) primary = &t;
    // Only a touch that has just begun and is the oldest can take over. If the primary finger
    // lifts while a second stays down, the second isn't promoted, and neither is a third that
    // lands meanwhile, so the pointer never jumps between fingers.
    if (!primary && !touches_.empty() && touches_.front().phase == TouchPhase::Began) {
        primary = &touches_.front();
        primaryId_ = primary->fingerId;
    }
    if (primary) {
        primaryPosition_ = primary->position;
        if (primary->phase == TouchPhase::Began) primaryDown_ = true;
        bool ending = primary->phase == TouchPhase::Ended || primary->phase == TouchPhase::Canceled;
        primaryHeld_ = !ending;
        if (ending) {
            primaryUp_ = true;
            // Forgetting the id makes the next touch a new press, even when it uses the same id.
            primaryId_ = -1;
        }
    } else {
        primaryHeld_ = false;
        if (wasHeld) primaryUp_ = true;
        primaryId_ = -1;
    }
}

bool Input::key(const std::string& name) const {
    return std::find(held_.begin(), held_.end(), name) != held_.end();
}
bool Input::keyPressed(const std::string& name) const {
    return std::find(pressed_.begin(), pressed_.end(), name) != pressed_.end();
}
bool Input::keyReleased(const std::string& name) const {
    return std::find(released_.begin(), released_.end(), name) != released_.end();
}

}  // namespace engine
