/*
 * Builds the illusion gallery as a stack of full-size pages, one per picture, of which only one is
 * active. Swipes and the two step buttons both end in the controller's ChangeImage, so they share
 * its index, wrapping and sound. The controller is created first because the pages, the swipe
 * component and the buttons all connect to it.
 */
#include "toys/illusion/scene.h"

#include "engine/art/palette.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/illusion/AoAnhController.h"
#include "toys/illusion/GallerySwipe.h"
#include "toys/illusion/art.h"

namespace Game_43 {

namespace {

constexpr float kPictureSize = 900;  // reference pixels

// Adds a centred line of text at height y from the parent's middle. It ignores raycasts, so a
// swipe may start on it.
engine::TextView* addText(engine::World& w, const char* name, engine::GameObject* parent, const std::string& text,
                          float size, engine::Color color, float y) {
    engine::TextView* t = engine::createText(w, name, parent, text, size);
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = color;
    t->raycastTarget = false;
    engine::rectOf(t)->place({0.5f, 0.5f}, {0, y}, {1000, size * 1.6f});
    return t;
}

// Adds a round button near the bottom edge, 220 to the right of centre for next and to the left
// for previous.
engine::Button* addStepButton(engine::World& w, const char* name, engine::GameObject* parent, bool next,
                              AoAnhController* controller) {
    engine::Button* b = engine::createButton(w, name, parent, kit::roundButtonSprite());
    engine::rectOf(b)->place({0.5f, 0.0f}, {next ? 220.0f : -220.0f, 170}, {170, 170});
    engine::ImageView* glyph = engine::createImage(w, "Arrow", b->gameObject(), art::arrow(next));
    engine::rectOf(glyph)->place({0.5f, 0.5f}, {0, 0}, {90, 90});
    // The listener holds a Ref instead of the raw pointer and checks it on each click, so a click
    // after the controller is gone does nothing.
    engine::Ref<AoAnhController> target = kit::refTo(controller);
    const int step = next ? 1 : -1;
    b->onClick.addListener([target, step] {
        if (AoAnhController* c = target.get()) c->ChangeImage(step);
    });
    return b;
}

}  // namespace

void buildIllusionScene(engine::World& world) {
    // The wall's own shade, so the bars beside the column continue it.
    kit::addMainCamera(world, {0, 0, -10}, engine::palette::backgroundTop);
    engine::Canvas* canvas = engine::createCanvas(world, "GalleryCanvas", 0);
    engine::ImageView* wall = engine::createImage(world, "Wall", canvas->gameObject(), engine::palette::backgroundTop);
    engine::rectOf(wall)->stretch();
    wall->raycastTarget = false;  // the page is the toy's: a swipe across it turns it

    engine::GameObject* controllerObject = world.createObject("AoAnhController");
    auto* controller = controllerObject->addComponent<AoAnhController>();
    controller->stepClip = art::stepSound();

    engine::RectTransform* gallery = engine::createElement(world, "Gallery", canvas->gameObject());
    gallery->stretch();
    // The first call paints every picture; later builds of the scene reuse the same sprites.
    const std::vector<art::Illusion>& all = art::illusions();
    for (size_t i = 0; i < all.size(); ++i) {
        engine::RectTransform* page = engine::createElement(world, all[i].name, gallery->gameObject());
        page->stretch();
        engine::ImageView* card = engine::createImage(world, "Card", page->gameObject(), art::card());
        // The card is 70 larger than the picture and shares its centre, leaving a border of 35 on
        // each side. Its top edge is at 505, below the title centred at 610.
        engine::rectOf(card)->place({0.5f, 0.5f}, {0, 20}, {kPictureSize + 70, kPictureSize + 70});
        engine::ImageView* picture = engine::createImage(world, "Picture", page->gameObject(), all[i].picture);
        engine::rectOf(picture)->place({0.5f, 0.5f}, {0, 20}, {kPictureSize, kPictureSize});
        card->raycastTarget = false;
        picture->raycastTarget = false;
        addText(world, "Title", page->gameObject(), all[i].name, 72, engine::palette::ink, 610);
        addText(world, "Hint", page->gameObject(), all[i].hint, 44, engine::palette::inkMuted, -545);
        // Must agree with the controller's numberNow, which starts at 0: the first step hides only
        // that page, so another one left active would stay on screen.
        page->gameObject()->setActive(i == 0);
        // Pages are added in gallery order, which makes the controller's index the illusion's
        // index.
        controller->images.push_back(page->gameObject()->ref());
    }

    controllerObject->addComponent<GallerySwipe>()->gallery = kit::refTo(controller);

    addStepButton(world, "Previous", canvas->gameObject(), false, controller);
    addStepButton(world, "Next", canvas->gameObject(), true, controller);

    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 40;
    e.name = "Ao Anh";
    e.displayName = "Illusions";
    e.build = buildIllusionScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_43
