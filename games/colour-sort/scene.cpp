/*
 * Builds the colour sort's scene and describes it for the scene table. Two helpers make images and
 * labels that leave the finger alone; the builder hangs the counter, the reference bar and the row
 * of swatches under one canvas, then gives the row's ColorController references to the parts it
 * works with. Play itself is left to the components added here.
 */
#include "games/colour-sort/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "games/colour-sort/ColorController.h"
#include "games/colour-sort/ColorItem.h"
#include "games/colour-sort/GradientBar.h"
#include "games/colour-sort/art.h"
#include "kit/kit.h"

namespace Game_40 {

namespace {

// Eight swatches: the gradient's step of 2D/21 takes the strongest channel from D to D/3
// in seven steps. Reference units (1080 x 1920).
constexpr int kSwatches = 8;
// Eight swatches and seven gaps of 16 share the 940 units: (940 - 112) / 8 = 103.5 each when split
// evenly.
constexpr float kRowWidth = 940;
constexpr float kRowHeight = 860;
constexpr float kSpacing = 16;

// Takes no raycasts, so a shadow, colour or gloss laid on a swatch leaves the finger to the
// swatch's own clear image.
engine::ImageView* slicedImage(engine::World& world, const std::string& name, engine::GameObject* parent,
                               const engine::SpritePtr& sprite, engine::Color color = engine::Color::white()) {
    engine::ImageView* image = engine::createImage(world, name, parent, sprite);
    image->type = engine::ImageView::Type::Sliced;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// `at` is measured from `anchor` on the parent, by default the middle of its top edge, so a
// negative y there goes down the screen.
engine::TextView* text(engine::World& world, const std::string& name, engine::GameObject* parent, const std::string& value,
                       float size, engine::Color color, engine::Vec2 at, engine::Vec2 box, engine::Vec2 anchor = {0.5f, 1.0f}) {
    engine::TextView* t = engine::createText(world, name, parent, value, size);
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = color;
    t->raycastTarget = false;
    engine::rectOf(t)->place(anchor, at, box);
    return t;
}

}  // namespace

void buildColourSortScene(engine::World& world) {
    const art::Looks& looks = art::looks();
    engine::Camera* camera = kit::addMainCamera(world, {0, 0, -10}, engine::palette::backgroundBottom);
    camera->clearFlags = engine::ClearFlags::Gradient;
    camera->backgroundTop = engine::palette::backgroundTop;

    engine::Canvas* canvas = engine::createCanvas(world, "Canvas", 5);
    engine::GameObject* root = canvas->gameObject();
    // Just clear of the overlay bar's foot.
    const float top = MainCanvas::kBarBottom + 12;
    // The heights stack down from `top`: 56 for the caption, 90 for the counter, then 75 more to
    // the middle of the bar. Changing one means changing the sums below it.
    text(world, "Caption", root, "Sorted", 44, engine::palette::inkMuted, {0, -(top + 28)}, {400, 56});
    engine::TextView* counter =
        text(world, "Counter", root, "0", 76, engine::palette::ink, {0, -(top + 56 + 40)}, {400, 90});

    // The reference bar: the gradient's two ends.
    const engine::Vec2 barAt{0, -(top + 56 + 90 + 75)}, barSize{900, 110};
    // The shadow is 30 larger than the bar both ways and 10 lower, so it shows 15 past each side,
    // 5 above and 25 below.
    slicedImage(world, "Bar Shadow", root, looks.barShadow, engine::Color(1, 1, 1, 0.6f))
        ->rectTransform()
        ->place({0.5f, 1.0f}, barAt + engine::Vec2{0, -10}, barSize + engine::Vec2{30, 30});
    engine::GameObject* barObject = engine::createElement(world, "Gradient Bar", root)->gameObject();
    engine::rectOf(barObject)->place({0.5f, 1.0f}, barAt, barSize);
    auto* bar = barObject->addComponent<GradientBar>();
    bar->mask = looks.barMask;
    bar->raycastTarget = false;
    slicedImage(world, "Gloss", barObject, looks.barGloss)->rectTransform()->stretch();

    // The tray and the row on it.
    const engine::Vec2 rowAt{0, -120};
    slicedImage(world, "Tray", root, looks.panel)->rectTransform()->place({0.5f, 0.5f}, rowAt, {kRowWidth + 90, kRowHeight + 90});
    engine::GameObject* row = engine::createElement(world, "Row", root)->gameObject();
    engine::rectOf(row)->place({0.5f, 0.5f}, rowAt, {kRowWidth, kRowHeight});
    auto* layout = row->addComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = kSpacing;
    auto* group = row->addComponent<engine::CanvasGroup>();
    auto* controller = row->addComponent<ColorController>();
    auto* source = row->addComponent<engine::AudioSource>();
    // Without this the source could sound as the scene opens, before anything is solved.
    source->playOnAwake = false;
    controller->canvasGroup = group->ref<engine::CanvasGroup>();
    controller->numberText = counter->ref<engine::TextView>();
    controller->audioSource = source->ref<engine::AudioSource>();
    controller->audio = art::solvedSound();
    controller->ma_Gradient = bar->ref<GradientBar>();

    // Fetched once, so the swatches share the same two clips.
    const engine::ClipPtr lift = art::liftSound(), drop = art::dropSound();
    for (int i = 0; i < kSwatches; ++i) {
        // The swatch itself catches the finger through a clear image; its looks do not.
        engine::ImageView* catcher = engine::createImage(world, "Swatch " + std::to_string(i + 1), row, engine::Color::clear());
        engine::GameObject* swatch = catcher->gameObject();
        // Reaches 16 past both sides, 26 below and 8 above, so the shadow falls downwards.
        slicedImage(world, "Shadow", swatch, looks.chipShadow, engine::Color(1, 1, 1, 0.7f))->rectTransform()->stretch({-16, -26}, {16, 8});
        engine::ImageView* colour = slicedImage(world, "Colour", swatch, looks.chip);
        colour->rectTransform()->stretch();
        slicedImage(world, "Gloss", swatch, looks.chipGloss)->rectTransform()->stretch();
        auto* item = swatch->addComponent<ColorItem>();
        // The item is given the colour layer, not the clear image on its own object, which has to
        // stay invisible.
        item->_imageColor = colour->ref<engine::ImageView>();
        item->liftClip = lift;
        item->dropClip = drop;
        // Pushed in creation order, so as built colorItems[i] is the object named "Swatch i + 1".
        controller->colorItems.push_back(item->ref<ColorItem>());
    }

    // Sits at -120 - 430 - 125 = -675 from the canvas middle, clear of the tray, whose foot is at
    // -120 - 475 = -595.
    engine::TextView* badge = text(world, "Solved", root, "In order!", 64, engine::palette::teal, {0, rowAt.y - kRowHeight * 0.5f - 125},
                                   {700, 90}, {0.5f, 0.5f});
    controller->solvedBadge = badge->gameObject()->ref();
    text(world, "Hint", root, "Drag the swatches to match the bar", 40, engine::palette::ink, {0, 80}, {1000, 60},
         {0.5f, 0.0f});

    kit::addOverlay(world);
}

// Only fills in the row: `build` and `paintIcon` are handed over as functions, so this call makes
// neither a scene nor an icon.
engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 37;
    e.name = "Xep Mau";
    e.displayName = "Colour Sort";
    e.build = buildColourSortScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_40
