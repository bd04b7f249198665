#pragma once
// The root of a UI tree, drawn over the scene in window pixels. Layouts are written for
// a 1080x1920 portrait reference; the canvas scales them to the scene's play area (the
// window, or a portrait scene's column in a wide window: World::playArea). The default
// (Expand) scales by the smaller of width/1080 and height/1920, so the whole reference
// area is always on screen (540x960, taller phones, landscape) and the canvas grows
// in the other direction; elements anchored to edges follow them.
// Canvases draw in increasing sortingOrder (equal orders in the order they were
// enabled), later ones on top and first to receive touches. A canvas below another
// canvas is part of that canvas and uses its scale and order.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/math/vec.h"
#include "engine/ui/ui_placement.h"

namespace engine {

class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class MatchMode {
        MatchWidthOrHeight,  // blend of the two factors by matchWidthOrHeight (0 width .. 1 height)
        Expand,              // the smaller factor: the reference area always fits
        Shrink,              // the larger factor: the reference area always covers the window
    };

    int sortingOrder = 0;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    MatchMode matchMode = MatchMode::Expand;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // with ConstantPixelSize
    // Sprite pixels per canvas unit at a sprite's own pixelsPerUnit (sliced borders use it).
    float referencePixelsPerUnit = 100;
    // Beside a portrait scene's column, the canvas reaches the window's sides (scaled as
    // the column is): for a dim that darkens the whole window behind a dialog. Nothing
    // beside the column takes a touch all the same.
    bool spansWindow = false;

    // Window pixels per canvas unit.
    float scale() const;
    // The window pixels it covers: the scene's play area, or the window's width with it.
    Rect area() const;
    // The canvas in canvas units (the scene's play area divided by the scale).
    Vec2 size() const;
    // The canvas's own rectangle: the scene's play area (a portrait scene's column), so
    // edge anchors follow the column.
    UIPlacement placement() const;
    bool isRootCanvas() const;

    void onEnable() override;
    void onDisable() override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace engine
