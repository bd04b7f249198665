/*
 * Switches one tab between its selected and unselected look and shows or hides its panel. The
 * caller passes the background and must deselect the old tab itself, since a view knows nothing of
 * the others. Parts that are not set are skipped.
 */
#include "hub/menu/base_view.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/art/palette.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"

void BaseView::OnSelect(const engine::SpritePtr& background) {
    if (auto* b = _imageBtn.get()) b->sprite = background;
    if (auto* i = _imageIcon.get()) i->sprite = _spriteOn;
    if (auto* l = _label.get()) l->color = kSelectedInk;
    if (auto* p = panel.get()) p->setActive(true);
}

void BaseView::OnDeSelect(const engine::SpritePtr& background) {
    if (auto* b = _imageBtn.get()) b->sprite = background;
    if (auto* i = _imageIcon.get()) i->sprite = _spriteOff;
    if (auto* l = _label.get()) l->color = engine::palette::ink;
    if (auto* p = panel.get()) p->setActive(false);
}

void BaseView::dumpFields(nlohmann::json& fields) const {
    auto* p = panel.get();
    fields["panelActive"] = p && p->activeSelf();
    auto* i = _imageIcon.get();
    // Read from the sprite on show, as the view keeps no selected flag.
    fields["iconOn"] = i && i->sprite == _spriteOn;
}
