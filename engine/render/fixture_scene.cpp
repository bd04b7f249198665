/*
 * Assembles a fixed picture from code: a camera at z = -10, and primitives, a sprite, text and
 * particles placed at z = 0. One call creates the objects and leaves them in the world, while the
 * white quad is appended anew on each update of a small component. The background, cube and sprite
 * colours and the quad's rectangle are shared through the header, so a pixel check can work out
 * its expected values from the same source.
 */
#include "engine/render/fixture_scene.h"

#include "engine/art/image.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {
namespace {

// Adds the white quad to the overlay every frame.
class FixtureOverlay : public Component {
public:
    void update() override {
        // DrawList2D empties its items in beginFrame, so a quad added only once would vanish.
        // Reading the screen size here also lets it follow a resized window.
        const Screen& s = world().screen;
        world().system<DrawList2D>().quad(fixture::overlayRect(s.width, s.height), Color::white());
    }
};

}  // namespace

// Sizes the quad in proportion to the window and centres it horizontally. A 1000 by 500 window
// gives width 300, height 40, left edge (1000 - 300) / 2 = 350 and bottom edge 30.
Rect fixture::overlayRect(int screenWidth, int screenHeight) {
    float w = screenWidth * 0.3f, h = screenHeight * 0.08f;
    return {(screenWidth - w) * 0.5f, screenHeight * 0.06f, w, h};
}

void buildRenderFixture(World& world) {
    GameObject* cam = world.createObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 0, -10});
    auto* camera = cam->addComponent<Camera>();
    camera->backgroundColor = fixture::kBackground;

    GameObject* light = world.createObject("Key Light");
    light->transform().setEulerAngles({45, 30, 0});
    light->addComponent<Light>();

    GameObject* cube = createPrimitive(world, PrimitiveType::RoundedBox, "Cube");
    cube->transform().setPosition({-1.3f, 2.2f, 0});
    cube->transform().setEulerAngles({-25, 35, 0});
    cube->transform().setLocalScale({1.8f, 1.8f, 1.8f});
    // Relies on createPrimitive having attached a MeshRenderer that already holds a material;
    // neither pointer is checked.
    cube->getComponent<MeshRenderer>()->material->color = fixture::kCubeColor;

    Image blue(128, 128, fixture::kSpriteColor);
    // The pixels move into the texture, so blue must not be read after this.
    auto texture = std::make_shared<Texture>(std::move(blue));
    texture->name = "Blue";
    GameObject* sprite = world.createObject("Sprite");
    sprite->transform().setPosition({1.4f, 2.2f, 0});
    sprite->addComponent<SpriteRenderer>()->sprite = Sprite::whole(texture, 80.0f);

    GameObject* sphere = createPrimitive(world, PrimitiveType::Sphere, "Sphere");
    sphere->transform().setPosition({-1.2f, -0.6f, 0});
    sphere->transform().setLocalScale({1.9f, 1.9f, 1.9f});
    sphere->getComponent<MeshRenderer>()->material->color = Color::hex(0xF5B940);

    GameObject* torus = createPrimitive(world, PrimitiveType::Torus, "Torus");
    torus->transform().setPosition({1.3f, -0.6f, 0});
    torus->transform().setEulerAngles({-60, 0, 0});
    torus->transform().setLocalScale({2.2f, 2.2f, 2.2f});
    torus->getComponent<MeshRenderer>()->material->color = Color::hex(0x6CC08E);

    GameObject* title = world.createObject("Title");
    title->transform().setPosition({0, 4.4f, 0});
    auto* text = title->addComponent<TextMesh>();
    text->text = "Calmbox";
    text->fontSize = 0.9f;
    text->bold = true;

    GameObject* fountain = world.createObject("Fountain");
    fountain->transform().setPosition({0, -3.4f, 0});
    auto* ps = fountain->addComponent<ParticleSystem>();
    ps->rateOverTime = 40;
    ps->startSpeed = {2.0f, 3.0f};
    ps->startSize = {0.15f, 0.3f};
    ps->gravityModifier = 0.25f;
    ps->startColor = Color::hex(0xFDF6EC);
    ps->startColorAlt = Color::hex(0xAAD2F0);
    ps->colorOverLifetime = ColorGradient::fadeOut();

    // This object has nothing to place in the scene; it exists so that the component's update
    // runs.
    world.createObject("Overlay")->addComponent<FixtureOverlay>();
}

}  // namespace engine
