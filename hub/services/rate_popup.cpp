/*
 * Builds the rate dialog as a canvas with a dim and a panel, and handles its two buttons. Rate
 * records the press, opens the store page and then closes; the other button just closes. Closing
 * deactivates the canvas object without destroying it, so the whole dialog goes and could be
 * activated again. Both button callbacks reach the popup through a Ref and do nothing once it is
 * gone.
 */
#include "hub/services/rate_popup.h"

#include "engine/art/font.h"
#include "engine/art/palette.h"
#include "engine/core/world.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "hub/art/hub_sprites.h"
#include "hub/services/ads_control.h"

// The flag in AdsControl covers the running launch, and the preference carries the press to later
// ones; the preference is written even when there is no AdsControl. What counts is the press, not
// whether a rating follows. Hiding the dialog is left to the button's callback.
void RatePopup::RateOnclick() {
    if (AdsControl* ads = AdsControl::Instance()) ads->isRate = true;
    engine::preferences().setInt(AdsControl::Key_IsRate, 1);
    kit::openStorePage();
}

// The component sits on the canvas root, so this hides the dim and the panel together.
void RatePopup::CloseOnclick() { gameObject()->setActive(false); }

namespace {

engine::TextView* label(engine::World& world, const char* name, engine::GameObject* parent, const char* text,
                        float size, engine::Color color, bool bold) {
    engine::TextView* t = engine::createText(world, name, parent, text, size);
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = color;
    // Labels lie over buttons, so they must let touches through to the button beneath.
    t->raycastTarget = false;
    if (bold) t->font = engine::systemFont(engine::FontWeight::Bold);
    return t;
}

engine::Button* pillButton(engine::World& world, const char* name, engine::GameObject* parent, engine::Color face,
                           const char* text, engine::Color textColor) {
    engine::Button* b = engine::createButton(world, name, parent, pillButtonSprite(face));
    // Slicing keeps the rounded ends in shape when the pill is drawn at sizes such as 600 by 130.
    b->gameObject()->getComponent<engine::ImageView>()->type = engine::ImageView::Type::Sliced;
    engine::TextView* t = label(world, "Text", b->gameObject(), text, 48, textColor, true);
    engine::rectOf(t)->stretch();
    return b;
}

}  // namespace

engine::GameObject* addRateDialog(engine::World& world) {
    // The order 800 is lower than the 1000 of the splash canvas, which covers the hub while it
    // shows.
    engine::Canvas* canvas = engine::createCanvas(world, "RatePopup", 800);
    canvas->spansWindow = true;  // the dim darkens the whole window; the dialog stays centred
    engine::GameObject* root = canvas->gameObject();
    auto* popup = root->addComponent<RatePopup>();
    engine::Ref<RatePopup> owner = popup->ref<RatePopup>();

    // The dim backdrop takes every touch, so the hub waits until the dialog is closed.
    engine::ImageView* dim = engine::createImage(world, "Dim", root, engine::palette::ink.withAlpha(0.45f));
    engine::rectOf(dim)->stretch();

    engine::ImageView* panel = engine::createImage(world, "Panel", root, dialogSprite());
    panel->type = engine::ImageView::Type::Sliced;
    engine::rectOf(panel)->sizeDelta = {880, 840};
    engine::GameObject* p = panel->gameObject();

    engine::ImageView* logo = engine::createImage(world, "Logo", p, appLogoSprite());
    logo->raycastTarget = false;
    // An anchor y of 1 is the panel's top edge, with negative offsets going down from it. The two
    // buttons use 0, the bottom edge, with positive offsets going up.
    engine::rectOf(logo)->place({0.5f, 1}, {0, -70}, {190, 190});
    engine::TextView* title = label(world, "Title", p, "Enjoying Calmbox?", 64, engine::palette::ink, true);
    engine::rectOf(title)->place({0.5f, 1}, {0, -290}, {760, 90});
    engine::TextView* body = label(world, "Message", p, "If these toys help you unwind, a rating helps others find them.",
                                   40, engine::palette::inkMuted, false);
    engine::rectOf(body)->place({0.5f, 1}, {0, -390}, {720, 130});

    engine::Button* rate = pillButton(world, "RateBtn", p, engine::palette::teal, "Rate Calmbox", engine::palette::inkLight);
    engine::rectOf(rate)->place({0.5f, 0}, {0, 180}, {600, 130});
    // The callback captures the Ref by value, not the raw popup pointer, and tests it when
    // pressed, so a popup destroyed in the meantime is skipped.
    rate->onClick.addListener([owner] {
        if (RatePopup* r = owner.get()) {
            r->RateOnclick();
            r->CloseOnclick();
        }
    });
    engine::Button* later = pillButton(world, "CloseBtn", p, engine::palette::surfaceSunken, "Not now", engine::palette::ink);
    engine::rectOf(later)->place({0.5f, 0}, {0, 50}, {600, 110});
    later->onClick.addListener([owner] {
        if (RatePopup* r = owner.get()) r->CloseOnclick();
    });

    // Hidden once everything is in place. UIMain::start activates it through rateObj when the
    // prompt is due.
    root->setActive(false);
    return root;
}
