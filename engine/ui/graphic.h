#pragma once
// The base of everything the UI draws on an element's rectangle (ImageView, TextView).
// Its colour is multiplied by the alpha of the canvas groups above it and by the tint
// a widget puts on it (a button's pressed tint, a toggle's check mark), which is kept
// apart from `color` so game code can set colours freely.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/ui/ui_draw.h"

namespace engine {

class LayoutState;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    // Whether touches on it count as on the UI (and go to the widgets above it).
    bool raycastTarget = true;

    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    // The colour drawn, given the groups' alpha.
    Color drawColor(float groupAlpha) const {
        Color c = color * tint_;
        c.a *= groupAlpha;
        return c;
    }

    RectTransform* rectTransform() const;
    // Natural size in canvas units, for layouts and size fitters (0: none).
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    // Writes down what those sizes read (the UI compares it between frames to know whether
    // to lay out again). By default the two sizes as they are now; a graphic whose sizes
    // follow its rectangle writes its own fields instead.
    virtual void saveLayoutInputs(LayoutState& out) const;
    virtual void draw(UIDrawContext& ctx, const UINode& node) const = 0;

    void dumpFields(nlohmann::json& fields) const override;

private:
    Color tint_ = Color::white();
};

}  // namespace engine
