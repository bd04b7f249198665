#pragma once
// Pointer events the UI sends to the element under a finger. A component takes an event
// by also deriving from its handler (class MyPad : public Component, public
// PointerClickHandler). An event goes to the first object, from the touched graphic up
// through its parents, that has an active handler for it; so a touch on a button's
// label reaches the button, and a drag on a button inside a scroll view reaches the
// scroll view.
//
// For one finger: enter, down (and initializePotentialDrag) when it lands; once it moves
// further than the drag threshold, beginDrag, then drag while it moves; up when it lifts
// (or is cancelled), then click if it lifts over the element it pressed, and endDrag if
// it was dragging; exit. When a drag starts on a handler other than the pressed one,
// the pressed one gets up at once and no click follows.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/ui/ui_event.h"

namespace engine {

class GameObject;

struct PointerEvent {
    int fingerId = 0;
    Vec2 position;       // window pixels, bottom-left origin
    Vec2 delta;          // since the last frame
    Vec2 pressPosition;  // where the finger landed
    GameObject* hit = nullptr;  // the topmost touch target under the finger now
    bool dragging = false;
    // A handler of initializePotentialDrag may clear this to start dragging at once (sliders).
    mutable bool useDragThreshold = true;
    float scrollDelta = 0;  // the wheel, for scroll events
};

struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& e) = 0;
};
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& e) = 0;
};
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(const PointerEvent& e) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEvent& e) = 0;
};
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEvent& e) = 0;
};

// Listener lists for the press events of an element, for game code that wants them
// without a class of its own. Drags are separate (DragEvents), because taking drags
// keeps them from a scroll view above.
class PointerEvents : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public PointerEnterHandler,
                      public PointerExitHandler {
public:
    UIEvent<const PointerEvent&> onDown, onUp, onClick, onEnter, onExit;
    void onPointerDown(const PointerEvent& e) override { onDown.invoke(e); }
    void onPointerUp(const PointerEvent& e) override { onUp.invoke(e); }
    void onPointerClick(const PointerEvent& e) override { onClick.invoke(e); }
    void onPointerEnter(const PointerEvent& e) override { onEnter.invoke(e); }
    void onPointerExit(const PointerEvent& e) override { onExit.invoke(e); }
};

class DragEvents : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    UIEvent<const PointerEvent&> onBegin, onMove, onEnd;
    void onBeginDrag(const PointerEvent& e) override { onBegin.invoke(e); }
    void onDrag(const PointerEvent& e) override { onMove.invoke(e); }
    void onEndDrag(const PointerEvent& e) override { onEnd.invoke(e); }
};

}  // namespace engine
