/*
 * Carries a swatch through press, drag and drop. The placeHolder ref doubles as the drag flag:
 * onBeginDrag sets it, onDrag and onEndDrag do nothing without it, and onEndDrag clears it. During
 * the drag the swatch hangs from the topmost object and not from the row, so the controller's
 * order check can succeed only after onEndDrag has put it back.
 */
#include "games/colour-sort/ColorItem.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "games/colour-sort/ColorController.h"
#include "kit/kit.h"

namespace Game_40 {

void ColorItem::onEnable() {
    if (!thisTrans.get()) thisTrans = gameObject()->ref();
    // Kept once set. If the swatch is enabled again in the middle of a drag, its parent is the
    // topmost object, which must not replace the row.
    if (!parentPlace.get() && gameObject()->parent()) parentPlace = gameObject()->parent()->ref();
}

void ColorItem::OnReset(engine::Color color) {
    if (engine::ImageView* image = _imageColor.get()) image->color = color;
}

// A press answers at once: the swatch rises a little with a soft tick, before any drag.
void ColorItem::onPointerDown(const engine::PointerEvent&) {
    transform().setLocalScale({kLiftScale, kLiftScale, 1});
    kit::playEffect(liftClip);
}

void ColorItem::onPointerUp(const engine::PointerEvent&) {
    // Undoes the lift of a press that never became a drag; after a drag, onEndDrag resets the
    // scale.
    if (!dragging()) transform().setLocalScale({1, 1, 1});
}

void ColorItem::onBeginDrag(const engine::PointerEvent& e) {
    engine::GameObject* row = parentPlace.get();
    if (!row || dragging()) return;
    // A finger that was already down when the row was solved does not drag in the pause.
    ColorController* controller = ColorController::Instance();
    if (controller && controller->canvasGroup.get() && !controller->canvasGroup->blocksRaycasts) return;
    engine::RectTransform* rect = engine::rectOf(gameObject());
    // Size and index are both read before the swatch leaves the row, because the index changes
    // with the parent and follow() needs the size on every move.
    size_ = rect->size();
    const int index = gameObject()->siblingIndex();

    engine::RectTransform* holder = engine::createElement(world(), "PlaceHolder", row);
    holder->transform().setLocalScale({1, 1, 1});
    placeHolder = holder->gameObject()->ref();

    engine::GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    // Under the topmost object the swatch no longer takes up a slot, and the placeholder moves
    // into the index it left.
    gameObject()->setParent(root, false);
    holder->gameObject()->setSiblingIndex(index);
    transform().setLocalScale({kLiftScale, kLiftScale, 1});
    follow(e.position);
}

void ColorItem::onDrag(const engine::PointerEvent& e) {
    engine::GameObject* row = parentPlace.get();
    engine::GameObject* holder = placeHolder.get();
    if (!row || !holder) return;
    follow(e.position);
    const float x = e.position.x;
    // Stays at the child count when the finger is right of every centre, which means the end of
    // the row. The scan stops at the first centre beyond the finger, so it relies on the children
    // running from left to right.
    int index = row->childCount();
    for (int i = 0; i < row->childCount(); ++i) {
        engine::RectTransform* child = engine::rectOf(row->child(i));
        if (child && child->screenRect().center().x > x) {
            index = i;
            break;
        }
    }
    holder->setSiblingIndex(index);
}

void ColorItem::onEndDrag(const engine::PointerEvent&) {
    engine::GameObject* row = parentPlace.get();
    engine::GameObject* holder = placeHolder.get();
    if (!row || !holder) return;
    // Read before the swatch rejoins the row: inserting it at this index pushes the placeholder
    // one further.
    const int index = holder->siblingIndex();
    gameObject()->setParent(row, false);
    gameObject()->setSiblingIndex(index);
    // Out of the row now, so the order below is checked without it.
    holder->setParent(nullptr, false);
    world().destroy(holder);
    // Makes dragging() false at once, so the next drag can begin.
    placeHolder = {};
    transform().setLocalScale({1, 1, 1});
    kit::playEffect(dropClip);
    if (ColorController* controller = ColorController::Instance()) controller->CheckComplete();
}

// The swatch's centre under the finger, in the root canvas's units.
void ColorItem::follow(engine::Vec2 screen) {
    engine::RectTransform* rect = engine::rectOf(gameObject());
    engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    if (!canvas) return;
    const float scale = canvas->scale();
    // Pointer positions are in screen pixels and the canvas has its own units: at scale 2, a
    // finger at (600, 900) puts the centre at (300, 450).
    rect->place({0, 0}, screen / scale, size_, engine::Vec2{0.5f, 0.5f});
}

void ColorItem::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    const engine::ImageView* image = _imageColor.get();
    const engine::Color c = image ? image->color : engine::Color::clear();
    fields["color"] = {c.r, c.g, c.b};
    fields["dragging"] = dragging();
    fields["siblingIndex"] = gameObject()->siblingIndex();
}

}  // namespace Game_40
