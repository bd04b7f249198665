/*
 * Builds the lake scene in depth along z: lily pads between 0 and 4, the boardwalk at 7, pines and
 * hills from 33 to 62 and the sky at 80. Small helpers create the objects, and the layer given to
 * an object decides whether ripples may cross it. The camera is made first, because the ripple
 * component added near the end lives on the camera's object and is handed the camera itself. The
 * scene table gets its row from a separate function that builds nothing.
 */
#include "toys/water-ripples/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "kit/kit.h"
#include "toys/water-ripples/Girl2D.h"
#include "toys/water-ripples/ScreenClickRipple.h"
#include "toys/water-ripples/WaterReflection.h"
#include "toys/water-ripples/art.h"
#include "toys/water-ripples/shaders.h"

namespace water_ripples {

namespace {

// What is not water goes on this layer: the mask keeps ripples off it.
constexpr int kDryLayer = 1;

// `at` and `scale` are local, so a part with a parent is placed relative to it. The default layer
// keeps ripples off; a part that should ripple has to pass its own, as the lily pads do. The
// primitive must come with a MeshRenderer, because the look is set straight through it.
engine::GameObject* part(engine::World& world, const char* name, engine::PrimitiveType type, engine::Vec3 at,
                         engine::Vec3 scale, engine::MaterialPtr look, engine::GameObject* parent = nullptr,
                         int layer = kDryLayer) {
    engine::GameObject* o = engine::createPrimitive(world, type, name, parent);
    o->transform().setLocalPosition(at);
    o->transform().setLocalScale(scale);
    o->layer = layer;
    o->getComponent<engine::MeshRenderer>()->material = std::move(look);
    return o;
}

// Does for the meshes from art what part() does for primitives. A bare object has no renderer, so
// one is added here. The mesh is shared, so hills or pines differ only in transform and look.
engine::GameObject* shaped(engine::World& world, const char* name, const engine::MeshPtr& mesh, engine::Vec3 at,
                           engine::Vec3 scale, engine::MaterialPtr look) {
    engine::GameObject* o = world.createObject(name);
    o->transform().setPosition(at);
    o->transform().setLocalScale(scale);
    o->layer = kDryLayer;
    auto* r = o->addComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->material = std::move(look);
    return o;
}

void addFarShore(engine::World& world) {
    const art::Looks& looks = art::looks();
    // Hills fading into the haze with distance, then a row of pines on the far bank.
    struct Hill {
        float x, z, width, height;
        uint32_t color;
    };
    // Colours run from pale 0x8B73A0 at z = 58 to 62 down to dark 0x3A3A60 at z = 40 to 42, and
    // unlit looks keep the lights from upsetting that haze. Depth is 0.3 of the width, so the hill
    // 26 wide gets a z scale of 7.8.
    for (Hill h : {Hill{-22, 58, 26, 7, 0x8B73A0}, Hill{14, 62, 30, 9, 0x8B73A0}, Hill{-6, 48, 20, 4.5f, 0x5E5382},
                   Hill{20, 44, 16, 3.5f, 0x4A4470}, Hill{-20, 40, 14, 3, 0x3A3A60}, Hill{-55, 60, 34, 8, 0x8B73A0},
                   Hill{48, 56, 30, 6, 0x7E6A98}, Hill{-40, 46, 18, 3.5f, 0x4A4470}, Hill{38, 42, 16, 2.8f, 0x3A3A60}})
        shaped(world, "Hill", looks.hill, {h.x, 0, h.z}, {h.width, h.height, h.width * 0.3f},
               engine::Material::unlit(engine::Color::hex(h.color)));
    auto pineLook = engine::Material::unlit(engine::Color::hex(0x1F2740));
    // Rows are x, z and size. The pine mesh is 1 unit tall, so the size is also the tree's height.
    const float pines[][3] = {{-13, 34, 3.2f}, {-11.5f, 35, 2.4f}, {-9.8f, 33.5f, 2.9f}, {-4, 36, 1.8f},
                              {7, 34, 2.2f},   {9, 35.5f, 3.0f},   {10.6f, 34, 2.5f},   {12.5f, 33, 3.4f},
                              {-30, 36, 3.0f}, {-27.5f, 35, 2.2f}, {26, 35, 2.8f},     {29, 36, 3.3f}};
    for (const auto& p : pines) shaped(world, "Pine", looks.pine, {p[0], 0, p[1]}, {p[2], p[2], p[2]}, pineLook);
}

// A boardwalk across the view, its posts standing in the water, and someone strolling on it
// with a lantern.
void addBoardwalk(engine::World& world) {
    auto wood = kit::tiledMaterial(
        [] {
            engine::Image img(64, 64, engine::Color::hex(0x7A5236));
            // Dark seams at x = 0, 16, 32 and 48 make four equal planks. They stay evenly spaced
            // when the image repeats, since 64 is a multiple of 16.
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    if (x % 16 == 0) img.setColor(x, y, engine::Color::hex(0x4E3322));
            return img;
        }(),
        "Boardwalk Planks", {20, 1}, "Boardwalk", engine::Color(0.1f, 0.08f, 0.06f));
    part(world, "Boardwalk", engine::PrimitiveType::Cube, {0, 0.42f, 7}, {40, 0.14f, 1.3f}, wood);
    auto post = engine::Material::lit(engine::Color::hex(0x4A3222));
    // 27 pairs of posts run from x = -19.5 to 19.5, just inside the deck's 40 units of length.
    // They stand 0.55 either side of its centre line z = 7, within its half width of 0.65.
    for (int i = -13; i <= 13; ++i) {
        float x = static_cast<float>(i) * 1.5f;
        part(world, "Post", engine::PrimitiveType::Cylinder, {x, 0.2f, 6.45f}, {0.14f, 0.2f, 0.14f}, post);
        part(world, "Post", engine::PrimitiveType::Cylinder, {x, 0.2f, 7.55f}, {0.14f, 0.2f, 0.14f}, post);
    }

    engine::GameObject* walker = world.createObject("Stroller");
    // The deck's top is 0.42 + 0.14 / 2 = 0.49, so the walker's origin is at foot level and its
    // parts measure their heights from there. Moving this parent carries the body and the lantern
    // along.
    walker->transform().setPosition({0, 0.49f, 7});
    walker->layer = kDryLayer;
    part(world, "Dress", engine::PrimitiveType::Capsule, {0, 0.42f, 0}, {0.34f, 0.42f, 0.3f},
         engine::Material::lit(engine::Color::hex(0xE0705C)), walker);
    part(world, "Head", engine::PrimitiveType::Sphere, {0, 1.02f, 0}, {0.24f, 0.26f, 0.24f},
         engine::Material::lit(engine::Color::hex(0xF0C7A4)), walker);
    part(world, "Hair", engine::PrimitiveType::Sphere, {0, 1.07f, 0.03f}, {0.26f, 0.22f, 0.26f},
         engine::Material::lit(engine::Color::hex(0x3B2618)), walker);
    auto glow = engine::Material::unlit(engine::Color::hex(0xFFD37A));
    part(world, "Lantern", engine::PrimitiveType::Sphere, {0.22f, 0.5f, -0.12f}, {0.12f, 0.14f, 0.12f}, glow, walker);
    auto* girl = walker->addComponent<Girl2D>();
    girl->m_MoveDistance = 3.0f;
}

// Lily pads on the near water: they ride the ripples with it.
void addLilyPads(engine::World& world) {
    auto pad = engine::Material::lit(engine::Color::hex(0x3E7A4A));
    pad->specular = engine::Color(0.25f, 0.3f, 0.25f);
    auto bloom = engine::Material::lit(engine::Color::hex(0xF3B6C8));
    const float pads[][3] = {{-1.6f, 1.5f, 0.5f}, {-2.3f, 2.4f, 0.38f}, {1.9f, 3.4f, 0.45f}, {0.7f, 0.2f, 0.3f}};
    for (const auto& p : pads) {
        // Layer 0 in place of kDryLayer leaves the pads out of the ripple mask. The third number
        // is doubled for x and taken 1.6 times for z, so 0.5 gives an oval of 1.0 by 0.8.
        part(world, "Lily Pad", engine::PrimitiveType::Cylinder, {p[0], 0.01f, p[1]}, {p[2] * 2, 0.01f, p[2] * 1.6f}, pad,
             nullptr, 0);
    }
    // Shares x and z with the first pad, so the two have to move together.
    part(world, "Water Lily", engine::PrimitiveType::Sphere, {-1.6f, 0.08f, 1.5f}, {0.22f, 0.12f, 0.22f}, bloom,
         nullptr, 0);
}

}  // namespace

void buildWaterScene(engine::World& world) {
    const art::Looks& looks = art::looks();
    engine::Camera* camera =
        kit::addMainCamera(world, {0, 3.0f, -6}, {0, 0.0f, 12}, engine::Color::hex(0x1E3050));
    // Has to reach past the sky, which stands 86 units beyond the camera's z of -6.
    camera->farClipPlane = 200;
    // In a wide window the lake and its shores go on beside the column (touches still
    // start in it).
    camera->spansWindow = true;
    kit::addKeyAndFillLights(world, {18, 190, 0}, 0.9f, {35, 20, 0}, 0.45f, engine::Color::hex(0xB8C8F0));

    // Centred at half its height of 110, the quad has its lower edge at y = 0, level with the
    // water.
    part(world, "Sky", engine::PrimitiveType::Quad, {0, 55, 80}, {260, 110, 1},
         engine::Material::unlit(engine::Color::white(), looks.sky));
    addFarShore(world);
    addBoardwalk(world);
    addLilyPads(world);

    engine::GameObject* lake = part(world, "Lake", engine::PrimitiveType::Plane, {0, 0, 40}, {30, 1, 10},
                                    shaders::lakeSurface(), nullptr, WaterReflection::kWaterLayer);
    lake->addComponent<WaterReflection>();

    auto* ripple = camera->gameObject()->addComponent<ScreenClickRipple>();
    // Kept in ERippleType order, so a type's place in the enum matches its effect here.
    ripple->m_Mat = {shaders::ripple1(), shaders::ripple2(), shaders::ripple3()};
    ripple->m_Camera = camera->ref<engine::Camera>();
    ripple->m_RippleType = ERippleType::Ripple1;
    ripple->m_SdrRippleMask = shaders::rippleMask();
    // Has to be the layer part() and shaped() give out, or the mask would miss the things meant to
    // stay dry.
    ripple->m_RippleMaskLayer = kDryLayer;
    ripple->m_EnableMaskObjects = true;  // the boardwalk and its stroller stay dry
    ripple->maskScale = 0.5f;
    // front() needs art::drops() to hold at least one clip.
    ripple->dropClip = art::drops().front();

    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 13;
    e.name = "Song Nuoc";
    e.displayName = "Water Ripples";
    // The functions are only stored here, so asking for the row builds no scene and paints no
    // icon.
    e.build = buildWaterScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace water_ripples
