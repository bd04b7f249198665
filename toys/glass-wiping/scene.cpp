#include "toys/glass-wiping/scene.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/glass-wiping/CleanScript.h"
#include "toys/glass-wiping/WipeFinger.h"
#include "toys/glass-wiping/art.h"

namespace Game_29 {

namespace {

// The window in reference pixels (1080 x 1920, from the top): the frame with its sill,
// and the glass inside it, below the overlay's bar and above the hint.
constexpr float kFrameTop = 215, kFrameWidth = 960, kFrameHeight = 1540;
constexpr float kFrameBar = 52;
constexpr float kPaneWidth = kFrameWidth - 2 * kFrameBar;
constexpr float kPaneHeight = kPaneWidth * art::kPaneHeight / art::kPaneWidth;

engine::ImageView* picture(engine::World& world, const char* name, engine::GameObject* parent,
                           engine::SpritePtr sprite, float top, engine::Vec2 size) {
    engine::ImageView* image = engine::createImage(world, name, parent, std::move(sprite));
    engine::rectOf(image)->place({0.5f, 1.0f}, {0, -top}, size, engine::Vec2{0.5f, 1.0f});
    image->raycastTarget = false;  // the glass is the toy's: touches reach the wipe
    return image;
}

}  // namespace

void buildCleanScene(engine::World& world) {
    const art::Looks& looks = art::looks();
    // A warm plaster wall round the window, continued beside the column by the clear.
    engine::Camera* camera = kit::addMainCamera(world, {0, 0, -10}, engine::Color::hex(0xD6C6AF));
    camera->clearFlags = engine::ClearFlags::Gradient;
    camera->backgroundTop = engine::Color::hex(0xEDE3D4);

    auto pane = std::make_shared<engine::PaintableTexture>(art::dirtyGlass(), art::cleanGlass());
    pane->texture()->name = "Misted Glass";

    engine::Canvas* canvas = engine::createCanvas(world, "WindowCanvas", 0);
    engine::GameObject* root = canvas->gameObject();
    const float paneTop = kFrameTop + kFrameBar;
    picture(world, "View", root, looks.view, paneTop, {kPaneWidth, kPaneHeight});
    engine::ImageView* glass =
        picture(world, "Glass", root, engine::Sprite::whole(pane->texture()), paneTop, {kPaneWidth, kPaneHeight});
    picture(world, "Sheen", root, looks.sheen, paneTop, {kPaneWidth, kPaneHeight});
    picture(world, "Frame", root, looks.frame, kFrameTop, {kFrameWidth, kFrameHeight});
    kit::addHint(world, root, "Wipe the misted glass clean", engine::Color::hex(0x6B5A48));

    // The wipe paints before the check looks, so the frame that cleans the pane replaces it.
    auto* wipe = world.createObject("WipeFinger")->addComponent<WipeFinger>();
    wipe->pane = pane;
    wipe->paneRect = engine::rectOf(glass)->ref<engine::RectTransform>();
    wipe->brush = {26.0f, 0.55f, 1.0f};
    wipe->squeaks = art::squeaks();

    auto* clean = world.createObject("CleanScript")->addComponent<CleanScript>();
    clean->pane = pane;

    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 27;
    e.name = "Lau Kinh";
    e.displayName = "Window Wipe";
    e.build = buildCleanScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_29
