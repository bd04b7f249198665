#pragma once
// The base of everything the render system draws. Opaque meshes draw first; the rest
// (sprites, text, lines, particles, transparent meshes) draw after them, ordered by
// sortingLayer, then sortingOrder, then back to front.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/rect.h"

namespace engine {

class DrawCollector;

class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    // World-space box around what is drawn; the same headless and in a window.
    virtual Bounds bounds() const = 0;
    // Appends this renderer's draws for one camera.
    virtual void collect(DrawCollector& out) const = 0;

    // Whether some camera drew it in the last rendered frame.
    bool isVisible() const { return visible_; }

    // Subclasses that override these call the base too.
    void awake() override;
    void onDestroy() override;

private:
    friend class RenderSystem;
    bool visible_ = false;
};

// Sorting layers by name, in drawing order; "Default" is 0. Unknown names are added
// after the known ones.
int sortingLayerValue(const std::string& name);
void defineSortingLayers(const std::vector<std::string>& namesBackToFront);

}  // namespace engine
