/*
 * Converts the play area from screen pixels to canvas units and registers the canvas with the
 * UISystem while it is enabled. scale() gives the pixels per unit, area() the pixels covered, and
 * size() and placement() divide the second by the first.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace engine {

float Canvas::scale() const {
    const Rect area = world().playArea();
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Keeps zero sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || area.width <= 0 || area.height <= 0) return 1.0f;
    float fx = area.width / referenceResolution.x;
    float fy = area.height / referenceResolution.y;
    switch (matchMode) {
        case MatchMode::Expand: return std::min(fx, fy);
        case MatchMode::Shrink: return std::max(fx, fy);
        case MatchMode::MatchWidthOrHeight: break;
    }
    // A blend in log space, so equal steps of the slider mean equal ratios.
    float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With fx 1, fy 4 and t 0.5 the logs 0 and 2 blend to 1, giving a scale of 2, where a plain
    // average gives 2.5.
    return std::exp2(std::log2(fx) * (1 - t) + std::log2(fy) * t);
}

Rect Canvas::area() const {
    const Rect column = world().playArea();
    if (!spansWindow) return column;
    // Only the horizontal extent widens; scale() still works from the play area, so units keep
    // their size.
    return Rect(0, column.y, static_cast<float>(world().screen.width), column.height);
}

Vec2 Canvas::size() const {
    float k = scale();
    const Rect a = area();
    return {a.width / k, a.height / k};
}

UIPlacement Canvas::placement() const {
    UIPlacement p;
    const float k = scale();
    const Rect area = this->area();
    p.rect = Rect(area.x / k, area.y / k, area.width / k, area.height / k);
    p.canvasScale = k;
    return p;
}

// A disabled canvas further up does not count, so the answer can change as ancestors are switched
// on or off.
bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::onEnable() { world().system<UISystem>().addCanvas(this); }

void Canvas::onDisable() {
    if (UISystem* ui = world().findSystem<UISystem>()) ui->removeCanvas(this);
}

void Canvas::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["sortingOrder"] = sortingOrder;
    fields["scale"] = scale();
}

}  // namespace engine
