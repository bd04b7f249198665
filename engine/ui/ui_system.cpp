/*
 * Keeps the UI laid out, routes touches to it and draws it. Each frame beginFrame lays out if
 * needed and turns touches into press, move, release and hover calls on handlers; render lays out
 * again if the layout is stale, then draws. Layout collection, raycast and drawing all go through
 * walk, which hands placement, alpha, clip and raycast flags down from parent to child, so hit
 * testing follows the drawing order. To tell whether a pass is needed, the values it reads are
 * saved before and after it and compared later. Between frames a finger holds its objects as Ref.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/dump.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/draw_list_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The first object from `start` up through its parents with an active handler of type H.
template <class H>
GameObject* handlerObject(GameObject* start) {
    // A null start skips the loop, so a raycast that hit nothing can be passed straight in.
    for (GameObject* o = start; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

// Calls every active handler of type H on `target`; whether there was one.
template <class H, class F>
bool execute(GameObject* target, F&& call) {
    if (!target) return false;
    bool any = false;
    // Copied: a handler may add components.
    std::vector<std::shared_ptr<Component>> list = target->components();
    // The copied shared_ptrs also keep each component alive through the loop. The active test runs
    // just before each call, so a component disabled by an earlier handler is skipped.
    for (const auto& c : list)
        if (H* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) {
            call(*h);
            any = true;
        }
    return any;
}

// Only the nearest object with an active H gets the call, nothing above it. That object is
// returned so press can remember who is owed the up event.
template <class H, class F>
GameObject* executeHierarchy(GameObject* start, F&& call) {
    GameObject* target = handlerObject<H>(start);
    if (target) execute<H>(target, call);
    return target;
}

// A Mask sits in the RectMask2D list, so a cast tells it apart. True makes render skip this
// object's graphics; visit still clips the children to it, and raycast can still hit it.
bool hasHiddenMaskGraphic(const UIParts& parts) {
    for (RectMask2D* m : parts.masks)
        if (auto* mask = dynamic_cast<Mask*>(m); mask && isLive(mask) && !mask->showMaskGraphic) return true;
    return false;
}

bool hasClip(const UIParts& parts) {
    for (RectMask2D* m : parts.masks)
        if (isLive(m)) return true;
    return false;
}

// Leaf first, then up to the topmost parent. Refs, because hover runs handlers between building
// this list and reading it.
std::vector<Ref<GameObject>> chainOf(GameObject* leaf) {
    std::vector<Ref<GameObject>> out;
    for (GameObject* o = leaf; o; o = o->parent()) out.push_back(o->ref());
    return out;
}

bool contains(const std::vector<Ref<GameObject>>& list, const GameObject* o) {
    for (const auto& r : list)
        if (r.get() == o) return true;
    return false;
}

}  // namespace

void registerUiScreenLocator() {
    // One flag for the whole process, so a second UISystem adds no second locator.
    static bool registered = false;
    if (registered) return;
    registered = true;
    addScreenLocator([](const GameObject& o) -> std::optional<Vec2> {
        RectTransform* rt = o.getComponent<RectTransform>();
        if (!rt) return std::nullopt;
        Canvas* canvas = rt->rootCanvas();
        if (!canvas || !canvas->isActiveAndEnabled()) return std::nullopt;
        Vec2 c = rt->screenRect().center();
        // Flips y to count from the top: a centre at y 400 in a window 1920 high is returned as
        // 1520.
        return Vec2{c.x, static_cast<float>(o.world().screen.height) - c.y};
    });
}

// The world may be null here; addCanvas sets it later, and methods that read world_ check it
// first.
UISystem::UISystem() : world_(World::current()) {
    registerUiScreenLocator();
    // Made now, not on first draw: a system added while the world runs systems' hooks
    // would change the list being walked.
    if (world_) world_->system<DrawList2D>();
}

// Adding a canvas that is already listed leaves the list and the dirty flag alone.
void UISystem::addCanvas(Canvas* canvas) {
    world_ = &canvas->world();
    for (const auto& r : canvases_)
        if (r.get() == canvas) return;
    canvases_.push_back(canvas->ref<Canvas>());
    layoutDirty_ = true;
}

// Also sweeps out entries whose canvas is gone.
void UISystem::removeCanvas(Canvas* canvas) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [&](const Ref<Canvas>& r) { return !r || r.get() == canvas; }),
                    canvases_.end());
    layoutDirty_ = true;
}

// Filters on each call, so a disabled or nested canvas stays listed and counts again once it is an
// active root. Sorting orders 1, 0, 1 come out as 0, 1, 1, the two 1s in the order they joined.
void UISystem::collectCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    for (const auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Insertion sort: stable, in place, and there are only a few canvases.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j) std::swap(out[j], out[j - 1]);
}

std::vector<Canvas*> UISystem::canvasesInOrder() const {
    std::vector<Canvas*> out;
    collectCanvases(out);
    return out;
}

// The frame's own passes reuse one list, so a steady frame allocates nothing here.
const std::vector<Canvas*>& UISystem::orderedCanvases() const {
    // The next call refills this same list, so a loop over it must not lead to another call;
    // raycast takes its own copy from canvasesInOrder instead.
    collectCanvases(ordered_);
    return ordered_;
}

// ---- walking ----

void UISystem::visit(GameObject* o, const UINode& parent, bool root,
                     const std::function<void(const UINode&)>& fn) const {
    UINode node = parent;
    node.object = o;
    node.depth = root ? 0 : parent.depth + 1;
    node.rect = rectTransformOf(o);
    // An object without a RectTransform keeps its parent's placement, and the root keeps the
    // canvas placement that walk put in.
    if (!root && node.rect) node.place = node.rect->placeIn(parent.place);
    UIParts scratch;
    // Without a RectTransform the pointer leads to scratch in this stack frame, so a visitor must
    // not keep node.parts after it returns.
    node.parts = node.rect ? &node.rect->parts() : &(scratch = collectUIParts(*o));
    for (CanvasGroup* g : node.parts->groups) {
        if (!isLive(g)) continue;
        // Under a parent alpha of 0.5, a group with alpha 0.5 gives 0.25, or 0.5 if it ignores
        // parent groups. Groups on one object apply in component order, so an ignoring one also
        // drops those before it.
        if (g->ignoreParentGroups) {
            node.alpha = g->alpha;
            node.blocksRaycasts = g->blocksRaycasts;
            node.interactable = g->interactable;
        } else {
            node.alpha *= g->alpha;
            node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
            node.interactable = node.interactable && g->interactable;
        }
    }
    fn(node);
    // The clip goes on a copy, after fn has seen the node: a mask cuts what is below it, not its
    // own graphics. Nested masks narrow the clip: x from 0 to 100 inside x from 50 to 200 leaves
    // 50 to 100.
    UINode below = node;
    if (hasClip(*node.parts)) {
        Rect r = node.place.screenRect();
        below.clip = node.clip ? intersectRects(*node.clip, r) : r;
    }
    // Indexed: a visitor may not add children, but be safe if a layout did.
    for (size_t i = 0; i < o->children().size(); ++i) {
        GameObject* ch = o->children()[i].get();
        // An inactive child takes its whole subtree out of the walk. The root itself is not tested
        // here; collectCanvases has done that for the frame's passes.
        if (!ch->isDestroyed() && ch->activeInHierarchy()) visit(ch, below, false, fn);
    }
}

void UISystem::walk(Canvas& canvas, const std::function<void(const UINode&)>& fn) const {
    UINode rootNode;
    rootNode.canvas = &canvas;
    rootNode.place = canvas.placement();
    visit(canvas.gameObject(), rootNode, true, fn);
}

// ---- layout ----

void UISystem::collectLayout(Canvas& canvas) {
    // The lists already hold the earlier canvases' entries, so sorting starts at this canvas's
    // first one. Sorting from the beginning would mix canvases and break the ends stored in
    // blocks_.
    size_t firstFitter = fitters_.size(), firstGroup = groups_.size();
    walk(canvas, [this](const UINode& n) {
        for (ContentSizeFitter* f : n.parts->fitters)
            if (isLive(f))
                fitters_.push_back({n.depth, static_cast<int>(fitters_.size()), f->ref<ContentSizeFitter>()});
        for (LayoutGroup* g : n.parts->layoutGroups)
            if (isLive(g)) groups_.push_back({n.depth, static_cast<int>(groups_.size()), g->ref<LayoutGroup>()});
    });
    // Fitters deepest first (content before its container), groups outermost first; ties
    // keep walk order. std::sort on (depth, order) needs no buffer, unlike stable_sort.
    std::sort(fitters_.begin() + static_cast<std::ptrdiff_t>(firstFitter), fitters_.end(),
              [](const auto& a, const auto& b) { return a.depth != b.depth ? a.depth > b.depth : a.order < b.order; });
    std::sort(groups_.begin() + static_cast<std::ptrdiff_t>(firstGroup), groups_.end(),
              [](const auto& a, const auto& b) { return a.depth != b.depth ? a.depth < b.depth : a.order < b.order; });
    // Ends are running totals: a canvas with 2 fitters and 1 group, then one with 1 and 3, give
    // {2, 1} and {3, 4}.
    blocks_.push_back({fitters_.size(), groups_.size()});
}

// An element's sizes read its own parts and, through a layout group on it, its children's.
void UISystem::watchSizeTree(const GameObject* o) {
    watchedObjects_.push_back(o);
    const RectTransform* r = rectTransformOf(o);
    // The descent ends at an object with no layout group, whose children do not affect its sizes.
    // Disabled groups are in the list too, so their children are watched as well.
    if (!r || r->parts().layoutGroups.empty()) return;
    for (const auto& ch : o->children()) watchSizeTree(ch.get());
}

// A fitter reads its own sizes and its parent's rectangle; a group its own rectangle and
// its children's rectangles and sizes. A rectangle is placed through all its parents.
void UISystem::watchLayoutInputs() {
    watchedObjects_.clear();
    auto watchParents = [this](const GameObject* o) {
        for (o = o ? o->parent() : nullptr; o; o = o->parent()) watchedObjects_.push_back(o);
    };
    for (const auto& f : fitters_)
        if (const ContentSizeFitter* fit = f.part.get()) {
            watchParents(fit->gameObject());
            watchSizeTree(fit->gameObject());
        }
    for (const auto& g : groups_)
        if (const LayoutGroup* group = g.part.get()) {
            const GameObject* o = group->gameObject();
            watchParents(o);
            watchedObjects_.push_back(o);
            for (const auto& ch : o->children()) watchSizeTree(ch.get());
        }
    // Parts under one canvas share parents, so the list has repeats; sorting brings them together
    // for unique. The address order means nothing in itself, but it holds until the next pass, so
    // states saved in between line up value by value.
    std::sort(watchedObjects_.begin(), watchedObjects_.end());
    watchedObjects_.erase(std::unique(watchedObjects_.begin(), watchedObjects_.end()), watchedObjects_.end());
    watchedRects_.clear();
    watchedElements_.clear();
    watchedGraphics_.clear();
    for (const GameObject* o : watchedObjects_) {
        const RectTransform* r = rectTransformOf(o);
        if (!r) continue;
        watchedRects_.push_back(r);
        const UIParts& parts = r->parts();
        watchedElements_.insert(watchedElements_.end(), parts.layoutElements.begin(), parts.layoutElements.end());
        watchedGraphics_.insert(watchedGraphics_.end(), parts.graphics.begin(), parts.graphics.end());
    }
}

// Writes every value as one flat sequence, compared as a whole. A setting that layout reads but
// this leaves out could change without layoutUpToDate noticing.
void UISystem::saveLayoutState(LayoutState& out) {
    out.clear();
    for (Canvas* c : orderedCanvases()) {
        UIPlacement p = c->placement();
        // With the address saved, another canvas or a new drawing order counts as a change even
        // when the rectangles are equal.
        out.add(static_cast<const void*>(c));
        out.add(p.rect);
        out.add(p.canvasScale);
    }
    for (const auto& f : fitters_)
        if (const ContentSizeFitter* fit = f.part.get()) {
            out.add(static_cast<int>(fit->horizontalFit));
            out.add(static_cast<int>(fit->verticalFit));
        }
    for (const auto& g : groups_)
        if (const LayoutGroup* group = g.part.get()) group->saveSettings(out);
    for (const RectTransform* r : watchedRects_) {
        out.add(r->anchorMin);
        out.add(r->anchorMax);
        out.add(r->pivot);
        out.add(r->anchoredPosition);
        out.add(r->sizeDelta);
    }
    for (const LayoutElement* e : watchedElements_) {
        out.add(e->ignoreLayout);
        out.add(e->minWidth);
        out.add(e->minHeight);
        out.add(e->preferredWidth);
        out.add(e->preferredHeight);
        out.add(e->flexibleWidth);
        out.add(e->flexibleHeight);
    }
    for (const Graphic* g : watchedGraphics_) g->saveLayoutInputs(out);
}

void UISystem::layoutNow() {
    ++layoutPasses_;
    // The flag is cleared and the hierarchy version taken before the work, so a change made during
    // the pass still shows afterwards and brings another one.
    layoutDirty_ = false;
    if (world_) {
        laidOutWidth_ = world_->screen.width;
        laidOutHeight_ = world_->screen.height;
        laidOutHierarchy_ = world_->hierarchyVersion();
    }
    fitters_.clear();
    groups_.clear();
    blocks_.clear();
    for (Canvas* c : orderedCanvases()) collectLayout(*c);
    // Needs the fitters and groups just collected, and must come before the first save: both saves
    // of this pass have to read the same watched lists to be comparable.
    watchLayoutInputs();
    saveLayoutState(current_);
    // Canvases are apart: each block is laid out on its own.
    size_t fitter = 0, group = 0;
    for (const auto& [fitterEnd, groupEnd] : blocks_) {
        // All widths of the canvas are set before any height, so a height that depends on a width
        // reads the new one. On each axis fitters go before groups, so a group arranges children
        // at the sizes just fitted.
        for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            for (size_t i = fitter; i < fitterEnd; ++i)
                if (ContentSizeFitter* fit = fitters_[i].part.get()) fit->apply(axis);
            for (size_t i = group; i < groupEnd; ++i)
                if (LayoutGroup* g = groups_[i].part.get()) g->arrange(axis);
        }
        fitter = fitterEnd;
        group = groupEnd;
    }
    // If a fitter takes a sizeDelta from 100 to 140, current_ holds 100 and this holds 140, so the
    // pass is not settled. The next pass starts and ends at 140 and settles.
    saveLayoutState(laidOut_);
    // A pass that moved something may move more the next time (a fitter inside a group
    // sees the width the group gave it): only a pass that moved nothing ends the work.
    settled_ = current_ == laidOut_;
}

bool UISystem::layoutUpToDate() {
    if (layoutDirty_ || !world_ || !settled_) return false;
    if (world_->screen.width != laidOutWidth_ || world_->screen.height != laidOutHeight_) return false;
    // Must come before saveLayoutState, which reads through raw pointers gathered at that
    // hierarchy version.
    if (world_->hierarchyVersion() != laidOutHierarchy_) return false;
    saveLayoutState(current_);
    return current_ == laidOut_;
}

// The drawing pass leaves the layout up to date after the updates, and between it and the
// next frame's input only loads and destroys happen (they mark the layout dirty). So the
// layout before the updates is needed only when that changed the UI, the window changed
// size, or a pointer is to be routed (a press must hit what is on screen now) and the
// layout is no longer what was drawn.
bool UISystem::layoutNeededBeforeUpdate(const Input* in) {
    if (layoutDirty_ || !world_) return true;
    if (world_->screen.width != laidOutWidth_ || world_->screen.height != laidOutHeight_) return true;
    // layoutUpToDate comes last because it reads all the watched values again; with no touch and
    // no wheel turn that work is skipped here.
    return in && (!in->touches().empty() || in->wheel() != 0) && !layoutUpToDate();
}

// ---- touches ----

float UISystem::dragThresholdPixels() const {
    if (!world_) return dragThreshold;
    // The tighter side decides: a 540 by 960 window gives 0.5, so a threshold of 20 becomes 10
    // pixels. The floor below keeps tiny windows from going under 1 pixel.
    float k = std::min(static_cast<float>(world_->screen.width) / 1080.0f,
                       static_cast<float>(world_->screen.height) / 1920.0f);
    return std::max(1.0f, dragThreshold * k);
}

GameObject* UISystem::raycast(Vec2 p) const {
    // Each hit overwrites the one before, and the walk goes in drawing order, so the topmost
    // target remains at the end. Stopping at the first hit would return the bottom one.
    GameObject* hit = nullptr;
    // Nothing beside a portrait scene's column takes a touch.
    if (world_ && !world_->playArea().contains(p)) return nullptr;
    for (Canvas* c : canvasesInOrder())
        walk(*c, [&](const UINode& n) {
            // Alpha plays no part: an element faded to 0 is not drawn but still takes touches
            // while blocksRaycasts is on.
            if (!n.blocksRaycasts) return;
            if (n.clip && !n.clip->contains(p)) return;
            for (Graphic* g : n.parts->graphics)
                if (isLive(g) && g->raycastTarget && n.place.screenRect().contains(p)) {
                    hit = n.object;
                    return;
                }
        });
    return hit;
}

bool UISystem::pointerOverUI(Vec2 screenPos) const { return raycast(screenPos) != nullptr; }

// Points into fingers_, so adding or erasing a finger makes it invalid; beginFrame looks it up
// anew for each touch.
UISystem::Finger* UISystem::finger(int id) {
    for (auto& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

const UISystem::Finger* UISystem::finger(int id) const {
    for (const auto& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

bool UISystem::pointerOverUI(int fingerId) const {
    const Finger* f = finger(fingerId);
    return f && (f->pressedOnUI || f->overUI);
}

bool UISystem::pressStartedOnUI(int fingerId) const {
    const Finger* f = finger(fingerId);
    // Set only in press, so a finger first seen when already down answers false.
    return f && f->pressedOnUI;
}

bool UISystem::pointerOverUI() const {
    const Input* in = world_ ? world_->findSystem<Input>() : nullptr;
    if (!in) return false;
    Vec2 p = in->pointerPosition();
    for (const Touch& t : in->touches())
        if (t.position.x == p.x && t.position.y == p.y) return pointerOverUI(t.fingerId);
    return pointerOverUI(p);
}

namespace {

// Fields not passed in, such as scrollDelta and useDragThreshold, keep the defaults of
// PointerEvent.
PointerEvent eventOf(int id, Vec2 position, Vec2 delta, Vec2 pressPosition, GameObject* hit, bool dragging) {
    PointerEvent e;
    e.fingerId = id;
    e.position = position;
    e.delta = delta;
    e.pressPosition = pressPosition;
    e.hit = hit;
    e.dragging = dragging;
    return e;
}

}  // namespace

// Compares the old and new parent chains and calls only where they differ: sliding from button A
// to button B in one panel exits A and enters B, while the panel hears nothing. A null target
// exits the whole old chain.
void UISystem::hover(Finger& f, GameObject* target) {
    std::vector<Ref<GameObject>> next = target ? chainOf(target) : std::vector<Ref<GameObject>>{};
    PointerEvent e = eventOf(f.id, f.position, f.delta, f.pressPosition, target, f.dragging);
    std::vector<Ref<GameObject>> old = f.hovered;
    f.hovered = next;
    for (const auto& r : old)
        if (GameObject* o = r.get(); o && !contains(next, o))
            execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.onPointerExit(e); });
    for (const auto& r : next)
        if (GameObject* o = r.get(); o && !contains(old, o))
            execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.onPointerEnter(e); });
}

void UISystem::press(Finger& f, const Touch& t) {
    f.position = f.pressPosition = t.position;
    f.delta = {};
    f.dragging = false;
    f.eligibleForClick = true;
    f.useDragThreshold = true;
    GameObject* hit = raycast(t.position);
    f.hit = hit ? hit->ref() : Ref<GameObject>();
    // Set before any handler runs, so one that asks pointerOverUI for this finger gets the answer
    // for this press.
    f.overUI = f.pressedOnUI = hit != nullptr;
    hover(f, hit);
    PointerEvent e = eventOf(f.id, f.position, {}, f.pressPosition, hit, false);
    GameObject* pressed = executeHierarchy<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.onPointerDown(e); });
    GameObject* click = handlerObject<PointerClickHandler>(hit);
    // Without a down handler the click object counts as pressed, so it can get the up event and
    // lose its click to another object's drag.
    if (!pressed) pressed = click;
    f.press = pressed ? pressed->ref() : Ref<GameObject>();
    f.click = click ? click->ref() : Ref<GameObject>();
    GameObject* drag = handlerObject<DragHandler>(hit);
    f.drag = drag ? drag->ref() : Ref<GameObject>();
    if (drag) {
        execute<InitializePotentialDragHandler>(drag, [&](InitializePotentialDragHandler& h) {
            h.onInitializePotentialDrag(e);
        });
        // The handler may have changed the event. With the flag off, move uses a threshold of 0
        // and the drag starts on the first movement.
        f.useDragThreshold = e.useDragThreshold;
    }
}

void UISystem::move(Finger& f, const Touch& t) {
    f.delta = t.position - f.position;
    f.position = t.position;
    bool moving = f.delta.x != 0 || f.delta.y != 0;
    // A resting finger casts no ray: hit, overUI and hover stay as they were at its last movement.
    if (!moving) return;
    GameObject* hit = raycast(t.position);
    f.hit = hit ? hit->ref() : Ref<GameObject>();
    f.overUI = hit != nullptr;
    hover(f, hit);
    GameObject* drag = f.drag.get();
    if (!drag) return;
    PointerEvent e = eventOf(f.id, f.position, f.delta, f.pressPosition, hit, f.dragging);
    if (!f.dragging) {
        float threshold = f.useDragThreshold ? dragThresholdPixels() : 0.0f;
        // Measured from the press point, so slow movement adds up. With a threshold of 10, an
        // offset of (6, 7) gives 85 < 100 and waits; (6, 8) gives 100 and starts the drag.
        if ((f.position - f.pressPosition).sqrLength() < threshold * threshold) return;
        execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.onBeginDrag(e); });
        // onBeginDrag sees dragging as false; the onDrag that follows in the same frame sees it as
        // true.
        f.dragging = e.dragging = true;
    }
    // A drag taken by another element (a scroll view around a button) releases the press.
    if (GameObject* pressed = f.press.get(); pressed && pressed != f.drag.get()) {
        execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(e); });
        // The press is emptied so that release sends no second up event. An object that is both
        // pressed and dragged skips this block and can still be clicked after a drag.
        f.eligibleForClick = false;
        f.press.reset();
    }
    if (GameObject* d = f.drag.get()) execute<DragHandler>(d, [&](DragHandler& h) { h.onDrag(e); });
}

// Serves lifts, cancels and lost fingers alike. With click false only the click is held back; the
// up and end-drag events still go out.
void UISystem::release(Finger& f, bool click) {
    GameObject* hit = f.hit.get();
    PointerEvent e = eventOf(f.id, f.position, f.delta, f.pressPosition, hit, f.dragging);
    if (GameObject* pressed = f.press.get())
        execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(e); });
    if (click && f.eligibleForClick) {
        GameObject* clickTarget = f.click.get();
        // Casts again at the lift point, after the up handlers may have changed the UI. Lifting
        // over another child of the same button still clicks it; lifting elsewhere does not.
        if (clickTarget && handlerObject<PointerClickHandler>(raycast(f.position)) == clickTarget)
            execute<PointerClickHandler>(clickTarget, [&](PointerClickHandler& h) { h.onPointerClick(e); });
    }
    if (GameObject* d = f.drag.get(); d && f.dragging)
        execute<EndDragHandler>(d, [&](EndDragHandler& h) { h.onEndDrag(e); });
    f.press.reset();
    f.click.reset();
    f.drag.reset();
    f.dragging = false;
    // Marked rather than erased: beginFrame may be looping over fingers_ now, and pointerOverUI
    // must still find this finger until the next frame.
    f.released = true;
    hover(f, nullptr);
}

// The nearest ScrollHandler at or above the hit gets the event. No finger is involved, hence the
// id -1.
void UISystem::scrollWheel(const Input& in) {
    if (in.wheel() == 0) return;
    GameObject* hit = raycast(in.pointerPosition());
    PointerEvent e = eventOf(-1, in.pointerPosition(), {}, in.pointerPosition(), hit, false);
    e.scrollDelta = in.wheel();
    executeHierarchy<ScrollHandler>(hit, [&](ScrollHandler& h) { h.onScroll(e); });
}

void UISystem::beginFrame() {
    Input* in = world_ ? world_->findSystem<Input>() : nullptr;
    // Comes before any raycast below, which reads the rectangles this pass sets.
    if (layoutNeededBeforeUpdate(in)) layoutNow();
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.released; }),
                   fingers_.end());
    if (!in) return;
    for (const Touch& t : in->touches()) {
        Finger* f = finger(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            // A new press under a known id ends the old one without a click. The old entry is then
            // erased, or finger() would keep finding it first.
            if (f) release(*f, false);
            fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                          [&](const Finger& x) { return x.id == t.fingerId; }),
                           fingers_.end());
            fingers_.push_back(Finger{});
            fingers_.back().id = t.fingerId;
            press(fingers_.back(), t);
            continue;
        }
        if (!f) {
            // A finger that was down before the UI existed: it only hovers.
            fingers_.push_back(Finger{});
            f = &fingers_.back();
            f->id = t.fingerId;
            // Starting at the touch's own position makes the first delta zero, so move returns
            // early and enter events begin with the first real movement.
            f->position = f->pressPosition = t.position;
            GameObject* hit = raycast(t.position);
            f->overUI = hit != nullptr;
            f->hit = hit ? hit->ref() : Ref<GameObject>();
        }
        if (t.phase == TouchPhase::Canceled) {
            release(*f, false);
            continue;
        }
        // Runs for a lift too, so the final position is in place before release tests the click.
        move(*f, t);
        if (t.phase == TouchPhase::Ended) release(*f, true);
    }
    // Fingers the input no longer knows (a lost lift) end without a click.
    for (auto& f : fingers_) {
        if (f.released) continue;
        bool present = false;
        for (const Touch& t : in->touches()) present = present || t.fingerId == f.id;
        if (!present) release(f, false);
    }
    scrollWheel(*in);
}

// ---- drawing ----

void UISystem::render() {
    // One pass at most: a layout that needs two draws the first result and runs again next frame,
    // since settled_ is still false.
    if (!layoutUpToDate()) layoutNow();
    DrawList2D* list = world_ ? world_->findSystem<DrawList2D>() : nullptr;
    if (!list) return;
    UIDrawContext ctx{*list, glyphs_};
    for (Canvas* c : orderedCanvases())
        walk(*c, [&](const UINode& n) {
            // Skips only this object's own graphics. The walk goes on below it, so a child group
            // that ignores its parents can still show under an alpha of 0.
            if (n.alpha <= 0 || hasHiddenMaskGraphic(*n.parts)) return;
            for (Graphic* g : n.parts->graphics)
                if (isLive(g)) g->draw(ctx, n);
        });
    glyphs_.syncTextures();
}

}  // namespace engine
