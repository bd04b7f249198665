/*
 * Builds the fireworks toy: a camera, a sky with mirrored wings, a spark spray, a hand picture,
 * and the controller that is handed refs to them. Nothing here runs per frame; the builder creates
 * the objects, sets their fields and leaves the play to FireworkController. The spray, the hand
 * and the audio source therefore have to exist before the controller's fields are filled. The
 * scene table reaches all of this through entry().
 */
#include "toys/fireworks/scene.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "kit/kit.h"
#include "toys/fireworks/FireworkController.h"
#include "toys/fireworks/art.h"

namespace Game_13 {

using namespace engine;

namespace {
// The camera shows 10 units top to bottom; the sky is wide enough for a landscape window.
constexpr float kViewHalfHeight = 5.0f;
}  // namespace

void buildFireworksScene(World& world) {
    // The camera spans the window: in a wide one the sky, the town and the bursts carry on
    // beside the column (touches still start in it).
    Camera* camera = kit::addMainCamera(world, {0, 0, -10}, Color::hex(0x2A2352));
    camera->spansWindow = true;
    camera->clearFlags = ClearFlags::Gradient;
    camera->backgroundTop = Color::hex(0x0B0F24);
    camera->setOrthographic(true);
    camera->orthographicSize = kViewHalfHeight;

    GameObject* skyObject = world.createObject("Sky");
    // The camera sits at z = -10 looking along +z, so the sky at 5 lies behind the spark at 0.5
    // and the hand at 0.4.
    skyObject->transform().setPosition({0, 0, 5});
    auto* skyRenderer = skyObject->addComponent<SpriteRenderer>();
    skyRenderer->sprite = art::sky();
    skyRenderer->drawMode = SpriteDrawMode::Sliced;
    // About 18.8 by 10.2 units: the view is 10 high, which leaves 0.1 spare above and below. With
    // a wing on each side the sky is some 56 wide, and a 5:1 window needs 50.
    skyRenderer->size = {2 * kViewHalfHeight * 16.0f / 9.0f + 1.0f, 2 * kViewHalfHeight + 0.2f};
    skyRenderer->sortingOrder = -100;
    // Mirrored copies to either side meet the sky seamlessly, for windows up to 5:1.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* wing = world.createObject(side < 0 ? "Sky Left" : "Sky Right", skyObject);
        wing->transform().setLocalPosition({side * skyRenderer->size.x, 0, 0});
        // Flipping x puts the same edge of the picture on both sides of each seam, so the join
        // does not show.
        wing->transform().setLocalScale({-1, 1, 1});
        auto* r = wing->addComponent<SpriteRenderer>();
        r->sprite = skyRenderer->sprite;
        r->drawMode = SpriteDrawMode::Sliced;
        r->size = skyRenderer->size;
        r->sortingOrder = -100;
    }

    // The spark under the finger: a sparkler's spray of gold.
    GameObject* mini = world.createObject("MiniFirework");
    mini->transform().setPosition({0, 0, 0.5f});
    auto* spray = mini->addComponent<ParticleSystem>();
    // The spray waits to be started; the controller gets a ref to it as parMini.
    spray->playOnAwake = false;
    spray->looping = true;
    spray->shape = ParticleShape::Sphere;
    spray->rateOverTime = 90;
    spray->startLifetime = {0.25f, 0.55f};
    spray->startSpeed = {1.0f, 2.6f};
    spray->startSize = {0.07f, 0.16f};
    spray->startColor = Color::hex(0xFFE6A0);
    spray->startColorAlt = Color::hex(0xFF9D4A);
    spray->gravityModifier = 0.12f;
    spray->drag = 1.5f;
    // At 90 particles a second living 0.55 s at most, about 50 are alive together, so this cap is
    // not reached in steady running.
    spray->maxParticles = 200;
    spray->material = std::make_shared<Material>();
    spray->material->blend = BlendMode::Additive;
    spray->material->texture = softDotTexture();
    spray->sortingOrder = 200;

    GameObject* handObject = world.createObject("Hand");
    handObject->transform().setPosition({0.4f, -1.0f, 0.4f});
    auto* handRenderer = handObject->addComponent<SpriteRenderer>();
    handRenderer->sprite = art::hand();
    handRenderer->sortingOrder = 150;

    GameObject* controllerObject = world.createObject("FireworkController");
    auto* controller = controllerObject->addComponent<FireworkController>();
    auto* audio = controllerObject->addComponent<AudioSource>();
    // Without this the boom assigned below would sound as soon as the scene opens.
    audio->playOnAwake = false;
    audio->clip = art::sounds().boom;
    controller->_audio = audio->ref<AudioSource>();
    controller->lightClip = art::sounds().light;
    controller->_mainCamera = camera->ref<Camera>();
    controller->_tran_MiniFirework = mini->ref();
    controller->parMini = spray->ref<ParticleSystem>();
    controller->_tran_Firework = art::styles();
    controller->_hand = handObject->ref();

    kit::addOverlay(world);
}

SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 4;
    e.name = "Phao Hoa";
    e.displayName = "Fireworks";
    // Both functions are only stored here; the scene is built and the icon painted when the
    // table's user calls them.
    e.build = buildFireworksScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_13
