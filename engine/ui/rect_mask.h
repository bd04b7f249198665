#pragma once
// Clips everything below an element to its rectangle, for drawing and for touches (a
// scroll view's viewport). Mask does the same and can hide its own graphic.
#include "engine/core/component.h"

namespace engine {

class RectMask2D : public Component {};

class Mask : public RectMask2D {
public:
    // Draw the mask object's own graphic (off: it only clips).
    bool showMaskGraphic = true;
};

}  // namespace engine
