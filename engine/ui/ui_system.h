#pragma once
// Runs the UI every frame:
//   beginFrame (right after input): lays out every canvas if the UI changed shape since the
//     last layout, or a pointer needs routing and the layout is not up to date, then
//     routes touches UI-first: each finger's events go to the topmost touch target under
//     it (see pointer_events.h), and game code asks pointerOverUI() before casting rays
//     into the scene, so a press on the UI never reaches what lies behind it;
//   render: lays out unless the layout is up to date, then appends every canvas's quads
//     to the DrawList2D, canvas by canvas in sorting order (headless, the list is simply
//     not drawn).
// The layout is up to date when the hierarchy (World::hierarchyVersion), the window and
// every value the last pass read are as they were after it, and that pass moved nothing
// (so running it again would move nothing either). The values are read directly, not
// through setters, so game code may write fields freely. Placements are never stored:
// they are computed from the rectangles when asked, so a moved element that no layout
// drives needs no pass.
// Canvases join by being enabled; the system is made by the first one.
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/math/vec.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/layout_state.h"
#include "engine/ui/ui_draw.h"

namespace engine {

class Canvas;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Input;
class RectTransform;
class World;
struct Touch;

class UISystem : public System {
public:
    UISystem();
    // After Input (-1000), before the frame's components, so their update sees the answers.
    int order() const override { return -900; }
    void beginFrame() override;
    void render() override;

    // Whether a finger is on the UI: it landed on a touch target (it stays the UI's until
    // it lifts), or it is over one now. Answers for a finger in the frame it lifts too.
    bool pointerOverUI(int fingerId) const;
    // Whether a touch target lies under a point (window pixels, bottom-left origin).
    bool pointerOverUI(Vec2 screenPos) const;
    // The same for the primary pointer (first finger or the mouse).
    bool pointerOverUI() const;
    // Whether a finger landed on a touch target (the immediate-mode pass leaves those alone).
    bool pressStartedOnUI(int fingerId) const;
    // The topmost touch target under a point, or null.
    GameObject* raycast(Vec2 screenPos) const;

    // How far a finger moves before a press becomes a drag, in reference units
    // (scaled to the window like a canvas).
    float dragThreshold = 20;
    float dragThresholdPixels() const;

    // Lays out every canvas now (the frame does it by itself before drawing).
    void layoutNow();
    // Whether a pass now would place nothing differently from the last one.
    bool layoutUpToDate();
    // Asks the next frame to lay out before its touches and updates: an element was
    // added, removed, shown or hidden, so placements read before drawing may be stale.
    void markLayoutDirty() { layoutDirty_ = true; }
    // How many layout passes have run (tests check when layout runs).
    long long layoutPasses() const { return layoutPasses_; }
    // Root canvases in drawing order.
    std::vector<Canvas*> canvasesInOrder() const;
    // Every active element of a root canvas, in drawing order (parents before children).
    void walk(Canvas& canvas, const std::function<void(const UINode&)>& visit) const;
    GlyphCache& glyphs() { return glyphs_; }

    // Called by Canvas.
    void addCanvas(Canvas* canvas);
    void removeCanvas(Canvas* canvas);

private:
    void collectCanvases(std::vector<Canvas*>& out) const;
    const std::vector<Canvas*>& orderedCanvases() const;
    struct Finger {
        int id = 0;
        Vec2 position, pressPosition, delta;
        Ref<GameObject> hit, press, click, drag;
        std::vector<Ref<GameObject>> hovered;  // the hit object and its parents
        bool pressedOnUI = false, overUI = false, dragging = false, eligibleForClick = false;
        bool useDragThreshold = true, released = false;
    };
    Finger* finger(int id);
    const Finger* finger(int id) const;
    void press(Finger& f, const Touch& t);
    void move(Finger& f, const Touch& t);
    void release(Finger& f, bool click);
    void hover(Finger& f, GameObject* target);
    void scrollWheel(const Input& input);
    void collectLayout(Canvas& canvas);
    void watchLayoutInputs();
    void watchSizeTree(const GameObject* object);
    void saveLayoutState(LayoutState& out);
    bool layoutNeededBeforeUpdate(const Input* input);
    void visit(GameObject* object, const UINode& parent, bool root,
               const std::function<void(const UINode&)>& visit) const;

    World* world_;
    std::vector<Ref<Canvas>> canvases_;
    mutable std::vector<Canvas*> ordered_;
    std::vector<Finger> fingers_;
    GlyphCache glyphs_;
    // The layout pass's lists, kept so a steady frame allocates nothing.
    template <class T>
    struct LayoutEntry {
        int depth = 0, order = 0;
        Ref<T> part;
    };
    // Every canvas's fitters and groups, one block per canvas (`blocks_`: where each ends).
    std::vector<LayoutEntry<ContentSizeFitter>> fitters_;
    std::vector<LayoutEntry<LayoutGroup>> groups_;
    std::vector<std::pair<size_t, size_t>> blocks_;
    // What the pass reads besides the fitters' and groups' own settings: the rectangles
    // above and below them, and what their children ask for. Raw pointers: they live while
    // the hierarchy version is the one laid out, and are read only then.
    std::vector<const GameObject*> watchedObjects_;
    std::vector<const RectTransform*> watchedRects_;
    std::vector<const LayoutElement*> watchedElements_;
    std::vector<const Graphic*> watchedGraphics_;
    LayoutState laidOut_, current_;
    bool settled_ = false;
    unsigned long long laidOutHierarchy_ = 0;
    bool layoutDirty_ = true;
    int laidOutWidth_ = -1, laidOutHeight_ = -1;
    long long layoutPasses_ = 0;
};

// Registers the UI's screen locator for dumps and scripted input (done by UISystem).
void registerUiScreenLocator();

}  // namespace engine
