/*
 * Builds the in-game interface in code: a settings button, a timer label, a win banner and a
 * settings panel. Button presses go to the game manager, except the timer and gyroscope switches,
 * which go through a ButtonChanger on their own button. The manager receives references to the
 * label, banner and panel. Banner and panel are built in full and then switched off, so they stay
 * hidden until something activates them. The sprites are painted once and shared.
 */
#include "games/cube-puzzle/cube_ui.h"

#include <cmath>
#include <functional>
#include <memory>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/sprite_art.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "games/cube-puzzle/ButtonChanger.h"
#include "games/cube-puzzle/GameManager.h"
#include "games/cube-puzzle/player_settings.h"
#include "kit/kit.h"

namespace Game_25 {
namespace {

namespace palette = engine::palette;

// Takes the art by value so its image can be moved into the texture instead of copied. The border
// is a separate member and can still be read after the move.
engine::SpritePtr spriteOf(engine::SpriteArt art, const char* name) {
    auto texture = std::make_shared<engine::Texture>(std::move(art.image));
    texture->name = name;
    auto sprite = engine::Sprite::whole(texture);
    sprite->border = art.border.asLeftBottomRightTop();
    return sprite;
}

struct Looks {
    engine::SpritePtr panel, button, accentButton, round, gear, banner;
};

// A gear on a transparent square, in the palette's ink.
engine::SpritePtr gearIcon(int size) {
    engine::Image image(size, size, engine::Color::clear());
    float c = static_cast<float>(size) * 0.5f;
    // Eight capsules run from the centre to 0.38 of the size, past the disc's 0.30, so their ends
    // stand out as teeth: about 48.6 against 38.4 pixels at size 128.
    engine::Shape gear = engine::Shape::circle({c, c}, size * 0.30f);
    for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * engine::kPi / 4.0f;
        engine::Vec2 dir{std::cos(a), std::sin(a)};
        gear = gear.unite(engine::Shape::capsule({c, c}, engine::Vec2{c, c} + dir * (size * 0.38f), size * 0.07f));
    }
    // The hole has to be cut last, since the capsules start at the centre and would fill it again.
    gear = gear.subtract(engine::Shape::circle({c, c}, size * 0.13f));
    engine::fillShape(image, gear, palette::ink);
    auto texture = std::make_shared<engine::Texture>(std::move(image));
    texture->name = "Gear";
    return engine::Sprite::whole(texture);
}

const Looks& looks() {
    // Painted on the first call and kept for the life of the process, so references and pointers
    // into it stay valid.
    static const Looks l = [] {
        Looks x;
        x.panel = spriteOf(engine::panel(240, 240, palette::surface, 48), "CubePanel");
        x.button = spriteOf(engine::glossyTile(200, 120, palette::teal, 40), "CubeButton");
        x.accentButton = spriteOf(engine::glossyTile(200, 120, palette::coral, 40), "CubeAccentButton");
        x.round = spriteOf(engine::roundButton(160, palette::surface), "CubeRoundButton");
        x.gear = gearIcon(128);
        x.banner = spriteOf(engine::panel(240, 240, palette::lighten(palette::leaf, 0.55f), 48), "CubeBanner");
        return x;
    }();
    return l;
}

engine::Button* labelledButton(engine::World& world, const char* name, engine::GameObject* parent,
                               const engine::SpritePtr& face, const std::string& label) {
    engine::Button* b = engine::createButton(world, name, parent, face);
    // Slicing keeps the rounded corners in shape when the 200 by 120 tile is drawn as a 620 by 130
    // button.
    if (auto* image = b->getComponent<engine::ImageView>()) image->type = engine::ImageView::Type::Sliced;
    engine::TextView* text = engine::createText(world, "Text", b->gameObject(), label, 54);
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = palette::inkLight;
    engine::rectOf(text)->stretch({20, 10}, {-20, -10});
    return b;
}

engine::GameObject* buildSettingsPanel(engine::World& world, engine::GameObject* canvas, GameManager& manager) {
    const Looks& l = looks();
    // The translucent shade fills the canvas and is the parent of the card, so switching this one
    // object shows or hides the whole panel.
    engine::ImageView* shade = engine::createImage(world, "Settings", canvas, engine::Color(0.10f, 0.12f, 0.20f, 0.35f));
    engine::rectOf(shade)->stretch();
    engine::GameObject* settings = shade->gameObject();

    engine::ImageView* card = engine::createImage(world, "Panel", settings, l.panel);
    card->type = engine::ImageView::Type::Sliced;
    engine::rectOf(card)->place({0.5f, 0.5f}, {0, 0}, {820, 1280});

    engine::TextView* title = engine::createText(world, "Title", card->gameObject(), "Settings", 76);
    title->alignment = engine::TextAnchor::MiddleCenter;
    title->color = palette::ink;
    engine::rectOf(title)->place({0.5f, 1.0f}, {0, -130}, {700, 120});

    struct Row {
        const char* name;
        std::string label;
        const engine::SpritePtr* face;
    };
    // The timer text is read when the panel is built; it does not follow later changes to the
    // setting by itself.
    const Row rows[] = {
        {"TimerButton", PlayerSettings::timerOn ? "Timer: ON" : "Timer: OFF", &l.button},
        // The game start always switches the gyroscope off.
        {"GyroButton", "Gyroscope: OFF", &l.button},
        {"ScrambleButton", "Scramble", &l.button},
        {"RestartButton", "Restart", &l.button},
        {"ReturnButton", "Back to Menu", &l.accentButton},
        {"CloseButton", "Close", &l.accentButton},
    };
    // Rows step down from the card's top edge: -290, -440 and so on to -1040 for the sixth. A step
    // of 150 with buttons 130 high leaves gaps of 20.
    float y = -290;
    for (const Row& row : rows) {
        engine::Button* b = labelledButton(world, row.name, card->gameObject(), *row.face, row.label);
        engine::rectOf(b)->place({0.5f, 1.0f}, {0, y}, {620, 130});
        y -= 150;
        // Copied into a string so that the comparisons below test the text; on the raw pointers,
        // == would compare addresses.
        const std::string name = row.name;
        if (name == "TimerButton" || name == "GyroButton") {
            auto* changer = b->gameObject()->addComponent<ButtonChanger>();
            // The listener holds a Ref instead of a raw pointer, and does nothing if the changer
            // is gone when the button is pressed.
            engine::Ref<ButtonChanger> target = changer->ref<ButtonChanger>();
            bool timer = name == "TimerButton";
            b->onClick.addListener([target, timer] {
                if (ButtonChanger* c = target.get()) timer ? c->SwitchTimerButton() : c->SwitchGyroButton();
            });
        } else if (name == "ScrambleButton") {
            kit::bind(b, &manager, &GameManager::ScrambleCube);
        } else if (name == "RestartButton") {
            kit::bind(b, &manager, &GameManager::RestartGame);
        } else if (name == "ReturnButton") {
            kit::bind(b, &manager, &GameManager::ReturnToMenu);
        } else {
            // Any row name not matched above ends up here, so a new row needs its own branch or it
            // will act as a Close button.
            kit::bind(b, &manager, &GameManager::ToggleSettings);
        }
    }
    settings->setActive(false);
    return settings;
}

engine::GameObject* buildWinMessage(engine::World& world, engine::GameObject* canvas, GameManager& manager) {
    const Looks& l = looks();
    engine::ImageView* banner = engine::createImage(world, "WinMessage", canvas, l.banner);
    banner->type = engine::ImageView::Type::Sliced;
    // Anchor and pivot are both at the bottom centre, so the banner's lower edge sits 90 units
    // above the canvas's.
    engine::rectOf(banner)->place({0.5f, 0.0f}, {0, 90}, {900, 460}, engine::Vec2{0.5f, 0.0f});
    engine::TextView* text = engine::createText(world, "Text", banner->gameObject(), "Solved!", 96);
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = palette::ink;
    engine::rectOf(text)->place({0.5f, 1.0f}, {0, -100}, {800, 130});
    engine::Button* again = labelledButton(world, "PlayAgainButton", banner->gameObject(), l.button, "Play Again");
    // The two buttons are centred 205 either side of the middle and are 380 wide, so their inner
    // edges are at -15 and 15, a gap of 30.
    engine::rectOf(again)->place({0.5f, 0.0f}, {-205, 85}, {380, 130}, engine::Vec2{0.5f, 0.0f});
    kit::bind(again, &manager, &GameManager::RestartGame);
    engine::Button* home = labelledButton(world, "ReturnButton", banner->gameObject(), l.accentButton, "Menu");
    engine::rectOf(home)->place({0.5f, 0.0f}, {205, 85}, {380, 130}, engine::Vec2{0.5f, 0.0f});
    kit::bind(home, &manager, &GameManager::ReturnToMenu);
    banner->gameObject()->setActive(false);
    return banner->gameObject();
}

}  // namespace

void buildCubeUI(engine::World& world, GameManager& manager) {
    const Looks& l = looks();
    engine::Canvas* canvas = engine::createCanvas(world, "CubeCanvas", 5);
    engine::GameObject* root = canvas->gameObject();

    // Below the overlay bar, at the right.
    engine::Button* gear = engine::createButton(world, "SettingsButton", root, l.round);
    // The pivot is the button's own top right corner, which puts that corner 40 in from the right
    // and 230 below the top.
    engine::rectOf(gear)->place({1.0f, 1.0f}, {-40, -230}, {150, 150}, engine::Vec2{1.0f, 1.0f});
    engine::ImageView* icon = engine::createImage(world, "Icon", gear->gameObject(), l.gear);
    // The insets leave a 94 by 94 square, so the gear is not distorted, and place it 4 units above
    // the button's centre.
    engine::rectOf(icon)->stretch({28, 32}, {-28, -24});
    // Otherwise the icon could take presses meant for the button under it.
    icon->raycastTarget = false;
    kit::bind(gear, &manager, &GameManager::ToggleSettings);

    engine::TextView* timer = engine::createText(world, "TimerLabel", root, "00:00", 84);
    timer->alignment = engine::TextAnchor::MiddleCenter;
    timer->color = palette::ink;
    engine::rectOf(timer)->place({0.5f, 1.0f}, {0, -300}, {500, 130});
    // With the timer off the label is still created, just inactive, so the manager gets a
    // reference to it either way.
    timer->gameObject()->setActive(PlayerSettings::timerOn);
    manager.timerLabel = timer->ref<engine::TextView>();

    manager.winMessage = buildWinMessage(world, root, manager)->ref();
    manager.settings = buildSettingsPanel(world, root, manager)->ref();
}

}  // namespace Game_25
