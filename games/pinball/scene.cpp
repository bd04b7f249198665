/*
 * Builds the whole pinball scene in code: camera, table, sounds, flippers, ball and star
 * generators, trigger zones, score display and menus. The helpers create objects and return
 * references, and buildPinballScene stores those in the logic components that use them. Shapes and
 * positions come from the table constants that the art is also painted from. Balls and stars are
 * not placed here; their prefabs go to the generators. entry describes the scene so that it can be
 * listed and built.
 */
#include "games/pinball/scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/text_view.h"
#include "games/pinball/Ball2d.h"
#include "games/pinball/BallGenerator2d.h"
#include "games/pinball/Bumper2d.h"
#include "games/pinball/DotMatrixScore.h"
#include "games/pinball/Flipper2d.h"
#include "games/pinball/GameCamera.h"
#include "games/pinball/GameLogic2d.h"
#include "games/pinball/MenuLogic2d.h"
#include "games/pinball/MusicManager.h"
#include "games/pinball/Star2d.h"
#include "games/pinball/StarGenerator2d.h"
#include "games/pinball/art.h"
#include "games/pinball/sounds.h"
#include "games/pinball/table.h"
#include "kit/arcade.h"
#include "kit/kit.h"

namespace Game_49 {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
namespace palette = engine::palette;

// Higher numbers are drawn over lower ones. Glows use their owner's order minus one and the digits
// use the display's plus one, so leave room when changing these.
constexpr int kOrderField = -10, kOrderStar = 2, kOrderBumper = 3, kOrderFlipper = 4, kOrderBall = 5, kOrderDisplay = 6;
const engine::PhysicsMaterial2D kWallSurface{0.15f, 0.3f};
const engine::PhysicsMaterial2D kRubberSurface{0.2f, 0.85f};
const engine::PhysicsMaterial2D kBumperSurface{0.1f, 0.6f};

engine::SpriteRenderer* sprite(engine::GameObject* o, const engine::SpritePtr& s, int order) {
    auto* r = o->addComponent<engine::SpriteRenderer>();
    r->sprite = s;
    r->sortingOrder = order;
    return r;
}

void addWalls(engine::World& world) {
    engine::GameObject* walls = world.createObject("Walls");
    std::vector<Vec2> points{{-table::kWallX, table::kBottomY}};
    constexpr int kArcSteps = 28;
    for (int i = 0; i <= kArcSteps; ++i) {
        // The angle falls from pi to 0 in 28 steps, which gives 29 points from the left wall over
        // the top to the right wall. Step 14 is the arch's highest point, at x = 0 and kWallX
        // above its centre.
        const float a = 3.14159265f * (1.0f - static_cast<float>(i) / kArcSteps);
        points.push_back({table::kWallX * std::cos(a), table::kArchCentreY + table::kWallX * std::sin(a)});
    }
    // The chain ends at the bottom right without returning to its first point, which leaves the
    // bottom open for the ball to drain.
    points.push_back({table::kWallX, table::kBottomY});
    auto* chain = walls->addComponent<engine::ChainCollider2D>();
    chain->setPoints(points);
    chain->setMaterial(kWallSurface);
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* guide = world.createObject(side < 0 ? "GuideLeft" : "GuideRight");
        auto* edge = guide->addComponent<engine::EdgeCollider2D>();
        edge->setPoints({{side * table::kGuideTop.x, table::kGuideTop.y}, {side * table::kGuideBottom.x, table::kGuideBottom.y}});
        edge->setMaterial(kWallSurface);
        engine::GameObject* sling = world.createObject(side < 0 ? "SlingshotLeft" : "SlingshotRight");
        std::vector<Vec2> pts;
        for (Vec2 p : table::kSlingshot) pts.push_back({-side * p.x, p.y});
        // Mirroring x reverses the order in which the corners run round the triangle; swapping the
        // first and last reverses it back.
        if (side > 0) std::swap(pts[0], pts[2]);  // keep one winding
        auto* poly = sling->addComponent<engine::PolygonCollider2D>();
        poly->setPoints(pts);
        poly->setMaterial(kRubberSurface);
    }
}

// Builds the bumper's picture as two children and puts the Animator on the bumper itself. The hit
// scales only the cap, so the collider on the parent keeps its size while the cap jumps.
engine::Animator* addBumperLights(engine::GameObject* bumper) {
    engine::GameObject* glow = bumper->world().createObject("Glow", bumper);
    // The camera looks along positive z from -10, so this small step puts the glow behind the cap.
    glow->transform().setLocalPosition({0, 0, 0.01f});
    engine::SpriteRenderer* g = sprite(glow, art::bumperGlowSprite(), kOrderBumper - 1);
    g->blend = engine::BlendMode::Transparent;
    const Color dim = Color(1, 1, 1, 0.6f), bright = Color(1, 1, 1, 1);
    g->color = dim;
    engine::GameObject* cap = bumper->world().createObject("Cap", bumper);
    sprite(cap, art::bumperSprite(), kOrderBumper);
    auto* anim = bumper->addComponent<engine::Animator>();
    anim->addState({"Idle"});
    // The colour track ends on the same dim value the glow rests at, so going back to Idle shows
    // no jump in brightness.
    anim->addState({"BumperHit",
                    {engine::track::scalePunch(cap, {1, 1, 1}, 1.16f, 0.16f),
                     engine::track::spriteColor(g, bright, dim, 0.38f, 0, engine::Ease::OutQuad)}});
    anim->addTransition({"BumperHit", "Idle", {}, true});
    return anim;
}

void addBumpers(engine::World& world) {
    int i = 0;
    for (Vec2 at : table::kBumpers) {
        engine::GameObject* b = world.createObject("Bumper" + std::to_string(++i));
        b->transform().setPosition({at.x, at.y, 0});
        auto* circle = b->addComponent<engine::CircleCollider2D>();
        circle->setRadius(table::kBumperRadius);
        circle->setMaterial(kBumperSurface);
        auto* bumper = b->addComponent<Bumper2d>();
        // Bumper2d gets the Animator that owns the BumperHit state, so that name must stay the
        // same on both sides.
        bumper->bumperSprite = addBumperLights(b)->ref<engine::Animator>();
    }
}

engine::Ref<Flipper2d> addFlipper(engine::World& world, float side) {
    engine::GameObject* f = world.createObject(side < 0 ? "FlipperLeft" : "FlipperRight");
    f->transform().setPosition({side * table::kHinge.x, table::kHinge.y, 0});
    // The left bat points along positive x and a negative angle lowers its tip; the right one
    // points the other way and needs the opposite sign for the same droop.
    f->transform().setEulerAngles({0, 0, side < 0 ? -table::kFlipperRestDeg : table::kFlipperRestDeg});
    auto* body = f->addComponent<engine::Rigidbody2D>();
    body->setMass(1.6f);
    // Without gravity and angular drag the bat does not sag under its own weight or lose its swing
    // to damping.
    body->setGravityScale(0);
    body->setAngularDrag(0);
    const float dir = -side;  // the bat points toward the middle
    const float l = table::kFlipperLength;
    // The outline tapers from 0.34 units at the hinge to 0.14 at the tip, close to the painted
    // bat. It is listed clockwise for the left flipper.
    std::vector<Vec2> hull{{0, 0.17f}, {dir * l, 0.07f}, {dir * l, -0.07f}, {0, -0.17f}};
    // Negative dir mirrors the outline and makes it run anticlockwise; reversing the list makes it
    // clockwise again.
    if (dir < 0) std::reverse(hull.begin(), hull.end());
    auto* poly = f->addComponent<engine::PolygonCollider2D>();
    poly->setPoints(hull);
    poly->setMaterial(engine::PhysicsMaterial2D{0.25f, 0.15f});
    auto* hinge = f->addComponent<engine::HingeJoint2D>();
    hinge->setUseLimits(true);
    // The limits count from the rest pose, which is 0 on both sides. The left bat rises by turning
    // anticlockwise, towards positive angles, and the right one by turning clockwise, so its range
    // is negative.
    hinge->setLimits(side < 0 ? engine::JointAngleLimits2D{0, table::kFlipperTravelDeg}
                              : engine::JointAngleLimits2D{-table::kFlipperTravelDeg, 0});
    engine::GameObject* look = world.createObject("Bat", f);
    // The body's origin is the hinge, while the sprite is placed by its centre. Moving the picture
    // along the bat puts the painted pivot on the hinge.
    look->transform().setLocalPosition({dir * art::kFlipperSpriteOffset, 0, 0});
    sprite(look, art::flipperSprite(), kOrderFlipper)->flipX = dir < 0;
    return f->addComponent<Flipper2d>()->ref<Flipper2d>();
}

engine::Prefab ballPrefab() {
    return {"Ball", [](engine::GameObject& o) {
                // Star2d ignores whatever does not carry this tag, so a ball without it would
                // collect no stars.
                o.tag = kTagBall;
                sprite(&o, art::ballSprite(), kOrderBall);
                auto* body = o.addComponent<engine::Rigidbody2D>();
                body->setMass(0.02f);
                body->setGravityScale(1.6f);
                // The ball is small and fast and the walls and guides are thin lines. Continuous
                // detection keeps it from jumping across one between two physics steps.
                body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
                auto* circle = o.addComponent<engine::CircleCollider2D>();
                circle->setRadius(table::kBallRadius);
                circle->setMaterial(engine::PhysicsMaterial2D{0.1f, 0.25f});
                o.addComponent<Ball2d>();
            }};
}

// The trigger and Star2d sit on the root, the picture and its Animator on a child. The pop and the
// burst scale only the child, so the area that catches the ball stays the same.
engine::Prefab starPrefab() {
    return {"Star", [](engine::GameObject& o) {
                o.tag = "STAR";
                auto* circle = o.addComponent<engine::CircleCollider2D>();
                circle->setRadius(table::kStarRadius);
                // As a trigger the star reports the ball's touch without deflecting it.
                circle->setTrigger(true);
                engine::GameObject* look = o.world().createObject("StarSprite", &o);
                engine::SpriteRenderer* star = sprite(look, art::starSprite(), kOrderStar);
                engine::GameObject* glowObject = o.world().createObject("Glow", look);
                engine::SpriteRenderer* glow = sprite(glowObject, art::starGlowSprite(), kOrderStar - 1);
                glow->blend = engine::BlendMode::Additive;
                glow->color = Color(1, 1, 1, 0.6f);
                auto* anim = look->addComponent<engine::Animator>();
                anim->addState({"Idle"});
                const Color shown = Color::white(), gone = Color(1, 1, 1, 0);
                // The star grows from nothing with a slight overshoot. The two colour tracks start
                // and end on the same value because their job is to restore the alpha that StarHit
                // faded to zero.
                anim->addState({"StarSpawn",
                                {engine::track::localScale(look, {0, 0, 1}, {1, 1, 1}, 0.35f, 0, engine::Ease::OutBack),
                                 engine::track::spriteColor(star, shown, shown, 0.01f),
                                 engine::track::spriteColor(glow, Color(1, 1, 1, 0.6f), Color(1, 1, 1, 0.6f), 0.01f)}});
                // The burst takes 0.4 seconds. Star2d recycles the star after 0.5, so a longer
                // burst here would be cut short unless that delay grows too.
                anim->addState({"StarHit",
                                {engine::track::localScale(look, {1, 1, 1}, {1.9f, 1.9f, 1}, 0.4f),
                                 engine::track::spriteColor(star, shown, gone, 0.4f),
                                 engine::track::spriteColor(glow, Color(1, 1, 1, 1), gone, 0.4f)}});
                auto* s = o.addComponent<Star2d>();
                // Star2d looks for its Animator on the object set here, so this must be the child
                // that holds it, not the root.
                s->starSprite = look->ref();
            }};
}

// Makes an invisible trigger strip across the table. It reaches one unit past each wall, so a ball
// cannot slip by at the sides, and its tag tells the zones apart.
engine::GameObject* zone(engine::World& world, const std::string& name, const char* tag, float y) {
    engine::GameObject* o = world.createObject(name);
    o->tag = tag;
    o->transform().setPosition({0, y, 0});
    auto* box = o->addComponent<engine::BoxCollider2D>();
    box->setSize({table::kWallX * 2 + 2, 0.3f});
    box->setTrigger(true);
    return o;
}

engine::GameObject* addDisplay(engine::World& world) {
    engine::GameObject* panel = world.createObject("ScoreDisplay");
    panel->transform().setPosition({0, table::kScoreY, 0});
    sprite(panel, art::scorePanelSprite(), kOrderDisplay);
    auto* dmd = panel->addComponent<DotMatrixScore>();
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* d = world.createObject("Digit" + std::to_string(i), panel);
        // Digits start with glyph 10, the blank, and join the list from index 0 to 5. The value is
        // set after the loop, when the list is complete.
        dmd->digits.push_back(sprite(d, art::dotGlyphSprite(10), kOrderDisplay + 1)->ref<engine::SpriteRenderer>());
    }
    dmd->setValue(0);
    return panel;
}

engine::Ref<engine::AudioSource> addSource(engine::GameObject* o) {
    auto* s = o->addComponent<engine::AudioSource>();
    // Sources stay silent when the scene loads; sounds start only when something asks for them.
    s->playOnAwake = false;
    s->volume = 0.9f;
    return s->ref<engine::AudioSource>();
}

}  // namespace

void buildPinballScene(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, 0, -10}, Color::hex(0x3A2614));
    camera->setOrthographic(true);
    // This is half the view's height, so the view is exactly as tall as the painted playfield.
    camera->orthographicSize = table::kHalfHeight;
    auto* shake = camera->gameObject()->addComponent<GameCamera>();
    shake->menuBackground = palette::backgroundBottom;
    // This reads back the colour given to addMainCamera above, so the table's background is
    // written in one place.
    shake->tableBackground = camera->backgroundColor;

    engine::GameObject* field = world.createObject("Playfield");
    // At z = 1 the field lies behind the pieces, which stand at z = 0.
    field->transform().setPosition({0, 0, 1});
    sprite(field, art::playfieldSprite(), kOrderField);
    addWalls(world);
    addBumpers(world);

    auto* music = world.createObject("MusicManager")->addComponent<MusicManager>();
    // Menu, flipper and ball sounds get separate sources on one object, so each group has its own
    // playback.
    music->audioSourceMenu = addSource(music->gameObject());
    music->audioSourceFlipper = addSource(music->gameObject());
    music->audioSourceBall = addSource(music->gameObject());
    music->audioClipMenuButton = sounds::menuButton();
    music->audioClipGameFlipper = sounds::flipper();
    music->audioClipGameBumper = sounds::bumper();
    music->audioClipGameStarCollect = sounds::starCollect();
    music->audioClipGameDrain = sounds::drain();

    auto* logic = world.createObject("GameLogic2d")->addComponent<GameLogic2d>();
    // The sides must match the fields: -1 builds the left flipper and 1 the right.
    logic->flipperLeft = addFlipper(world, -1);
    logic->flipperRight = addFlipper(world, 1);

    auto* balls = world.createObject("BallGenerator2d")->addComponent<BallGenerator2d>();
    balls->ballTemplate = ballPrefab();
    balls->spawnPoints.assign(table::kBallSpawns.begin(), table::kBallSpawns.end());
    auto* stars = world.createObject("StarGenerator2d")->addComponent<StarGenerator2d>();
    // The generator makes its pool from this prefab in awake, so the field has to be filled while
    // the scene is still being built.
    stars->starTemplate = starPrefab();
    stars->spawnPoints.assign(table::kStarSpots.begin(), table::kStarSpots.end());
    zone(world, "DeadZone", kTagDeadZone, table::kDrainY);
    zone(world, "RecycleBallZone", kTagRecycleZone, table::kRecycleY);

    auto* menu = world.createObject("MenuLogic2d")->addComponent<MenuLogic2d>();
    // The button callbacks outlive this function. They hold a Ref and test it when pressed, so a
    // press does nothing once the menu logic is gone.
    engine::Ref<MenuLogic2d> menuRef = menu->ref<MenuLogic2d>();
    menu->gamePanel = addDisplay(world)->ref();
    // The search goes by name, so addDisplay must have run and its panel must still be called
    // ScoreDisplay.
    menu->gameCurrentScore = world.find("ScoreDisplay")->getComponent<DotMatrixScore>()->ref<DotMatrixScore>();

    kit::arcade::MenuSpec spec;
    spec.title = "Pinball";
    spec.art = art::menuPicture();
    spec.accent = palette::coral;
    spec.backgroundTop = Color::hex(0xD9DEFA);
    spec.backgroundBottom = palette::backgroundBottom;
    spec.onPlay = [menuRef] { if (MenuLogic2d* m = menuRef.get()) m->PressMenuButtonPlay(); };
    kit::arcade::MenuPage page = kit::arcade::addMenuPage(world, spec);
    // The overlay's switch is the table's only sound switch.
    page.sound->gameObject()->setActive(false);
    engine::rectOf(page.back)->place({0.5f, 0.5f}, {0, -580}, {150, 150});
    // The play button's parent serves as the menu's root: the hint is added to it, and MenuLogic2d
    // receives it as the panel.
    engine::GameObject* menuRoot = page.play->gameObject()->parent();
    kit::addHint(world, menuRoot, "Hold the left or right side to flip", palette::inkMuted);
    menu->menuPanel = menuRoot->ref();
    menu->menuBestScore = page.best->ref<engine::TextView>();

    engine::World* w = &world;
    // The first callback restarts the game through MenuLogic2d; the second leaves it by loading
    // scene 0.
    kit::arcade::GameOverPanel* over = kit::arcade::addGameOver(
        world, [menuRef] { if (MenuLogic2d* m = menuRef.get()) m->PressGameOverButtonRestart(); },
        [w] { w->loadScene(0); });
    menu->gameOverPanel = over->ref<kit::arcade::GameOverPanel>();
    kit::addOverlay(world);
}

// Nothing is built or painted here: the builder and the icon painter are stored as functions for
// whoever reads the entry to call.
engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 46;
    e.name = "Pin Ball";
    e.displayName = "Pinball";
    e.build = buildPinballScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_49
