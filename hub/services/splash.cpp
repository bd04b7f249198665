/*
 * Times two separate things: how long the overlay stays and when a splash scene moves on. UISplash
 * counts down in update and then switches off its own object, which addSplash makes the root of
 * the whole overlay. SplachScrren instead waits in a routine and loads the next scene by name.
 * Neither relies on the other.
 */
#include "hub/services/splash.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/art/font.h"
#include "engine/art/palette.h"
#include "engine/services/data_dir.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "hub/art/hub_sprites.h"

void UISplash::start() { timecout = m_defaultTime; }

void UISplash::update() {
    if (!isCout) return;
    // The test comes before the subtraction, so the object goes off one update after the time runs
    // out: with 0.5 s frames the eighth update reaches 0 and the ninth hides it. Clearing isCout
    // holds the overlay and its remaining time as they are.
    if (timecout <= 0)
        gameObject()->setActive(false);
    else
        timecout -= time().deltaTime;
}

void UISplash::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["timecout"] = timecout;
    fields["isCout"] = isCout;
}

namespace {
engine::Routine loadMainMenuLater(SplachScrren* self) {
    // The wait suspends this routine while frames go on running, and the load follows when it
    // resumes.
    co_await engine::Wait{SplachScrren::kWait};
    self->world().loadScene("MainMenu");
}
}  // namespace

void SplachScrren::start() { startRoutine(loadMainMenuLater(this)); }

UISplash* addSplash(engine::World& world) {
    engine::Canvas* canvas = engine::createCanvas(world, "Splash", 1000);
    engine::GameObject* root = canvas->gameObject();
    // This image leaves raycastTarget at its default, while the logo and texts turn theirs off, so
    // touches land here and not on the hub.
    engine::ImageView* background = engine::createImage(world, "Background", root, splashBackgroundSprite());
    engine::rectOf(background)->stretch();

    engine::ImageView* logo = engine::createImage(world, "Logo", root, appLogoSprite());
    logo->raycastTarget = false;
    engine::rectOf(logo)->place({0.5f, 0.5f}, {0, 170}, {440, 440});

    engine::TextView* name = engine::createText(world, "Name", root, "Calmbox", 120);
    name->font = engine::systemFont(engine::FontWeight::Bold);
    name->color = engine::palette::ink;
    name->alignment = engine::TextAnchor::MiddleCenter;
    name->raycastTarget = false;
    engine::rectOf(name)->place({0.5f, 0.5f}, {0, -150}, {900, 160});

    engine::TextView* tagline = engine::createText(world, "Tagline", root, "Relaxing touch toys", 48);
    tagline->color = engine::palette::inkMuted;
    tagline->alignment = engine::TextAnchor::MiddleCenter;
    tagline->raycastTarget = false;
    engine::rectOf(tagline)->place({0.5f, 0.5f}, {0, -260}, {900, 80});

    // A run whose data folder cannot be written keeps nothing: its first splash says so.
    static bool told = false;
    // `told` is static because the overlay is built anew at every hub visit, and the notice should
    // not return with each one.
    if (engine::dataDirectory().empty() && !told) {
        told = true;
        engine::TextView* notice = engine::createText(world, "NothingSaved", root, "Nothing will be saved this time", 40);
        notice->color = engine::palette::ink;
        notice->alignment = engine::TextAnchor::MiddleCenter;
        notice->raycastTarget = false;
        engine::rectOf(notice)->place({0.5f, 0.5f}, {0, -360}, {960, 80});
    }

    // It goes on the root so that deactivating its own object takes the background, logo and texts
    // with it.
    return root->addComponent<UISplash>();
}
