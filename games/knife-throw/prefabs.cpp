/*
 * Builds the templates that the knife scenes copy: knives, wood and boss circles, the apple, shop
 * tiles and particle effects. A template is a name plus a function that fills a bare game object
 * with components, so calling these functions describes an object without making one. The public
 * functions keep their result in a function-local static, which means repeated calls hand out the
 * same template pointers. Circle templates also share one set of hit and break effects, and the
 * one-shot particle effects start from a common burst setup that their callers then adjust.
 */
#include "games/knife-throw/prefabs.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/ui_factory.h"
#include "games/knife-throw/Apple.h"
#include "games/knife-throw/art.h"
#include "games/knife-throw/circle_templates.h"
#include "games/knife-throw/GamePlayManager.h"
#include "games/knife-throw/Knife.h"
#include "games/knife-throw/ShopItem.h"

namespace Knife::prefabs {

namespace {

using engine::Color;

// The build function is stored here and not run. It outlives the caller's arguments, so lambdas
// passed in must capture by value, as the ones below do.
PrefabPtr makePrefab(std::string name, std::function<void(engine::GameObject&)> build) {
    return std::make_shared<const engine::Prefab>(engine::Prefab{std::move(name), std::move(build)});
}

engine::MaterialPtr particleMaterial(const engine::TexturePtr& texture) {
    auto m = engine::Material::unlit(Color::white(), texture);
    // The bursts fade by lowering alpha, which needs a blending material to show. The white base
    // colour leaves the texture's own colours unchanged.
    m->blend = engine::BlendMode::Transparent;
    return m;
}

// A one-off burst that removes itself when its last particle is gone.
engine::ParticleSystem* burst(engine::GameObject& o, const engine::TexturePtr& texture, int count) {
    auto* ps = o.addComponent<engine::ParticleSystem>();
    ps->looping = false;
    // The effect waits until something plays it. Callers that want it to start by itself set this
    // back to true after the call.
    ps->playOnAwake = false;
    ps->duration = 0.1f;
    // With no steady rate, the particles come from the one burst at time zero, so count is the
    // whole effect.
    ps->rateOverTime = 0;
    ps->bursts = {{0, count}};
    // This suits an effect that owns its whole object. Bursts placed on a child object switch it
    // off again.
    ps->destroyWhenFinished = true;
    ps->material = particleMaterial(texture);
    ps->sortingOrder = kEffectOrder;
    ps->startRotation = {0, 360};
    return ps;
}

// The minimums are fractions of the given maximums. For the hit effect, with 3.5, 0.4 and 0.55,
// speeds run from about 1.2 to 3.5, sizes from 0.2 to 0.4 and lifetimes from 0.33 to 0.55 seconds.
PrefabPtr splinters(bool blue, int count, float speedMax, float sizeMax, float life, const std::string& name) {
    return makePrefab(name, [=](engine::GameObject& o) {
        auto* ps = burst(o, art::splinter(blue), count);
        ps->shape = engine::ParticleShape::Circle;
        ps->shapeRadius = 0.1f;
        ps->startSpeed = {speedMax * 0.35f, speedMax};
        ps->startSize = {sizeMax * 0.5f, sizeMax};
        ps->startLifetime = {life * 0.6f, life};
        ps->gravityModifier = 0.6f;
        ps->drag = 1.2f;
        // Splinters stay solid for the first 70 percent of their life and fade out over the rest,
        // so they don't vanish abruptly.
        ps->colorOverLifetime = engine::ColorGradient({{0, Color::white()}, {0.7f, Color::white()}, {1, Color(1, 1, 1, 0)}});
    });
}

PrefabPtr dustPuff() {
    return makePrefab("Splash", [](engine::GameObject& o) {
        auto* ps = burst(o, art::spark(), 8);
        ps->shape = engine::ParticleShape::Circle;
        ps->shapeRadius = 0.3f;
        ps->startSpeed = {0.3f, 0.9f};
        ps->startSize = {0.25f, 0.5f};
        ps->startLifetime = {0.3f, 0.5f};
        ps->startColor = Color(1.0f, 0.9f, 0.75f, 0.35f);
        ps->startColorAlt = Color(1.0f, 1.0f, 1.0f, 0.2f);
        // This replaces the order set by burst(). 5 + 2 = 7 puts the dust over the circle and the
        // apples at 6, but under the splinters at 20.
        ps->sortingOrder = kCircleOrder + 2;
        ps->colorOverLifetime = engine::ColorGradient::fadeOut();
    });
}

// The wood burst of a broken circle: a shower of splinters and a flash of dust.
PrefabPtr woodSplat(bool blue) {
    return makePrefab(blue ? "BlueWoodSplat" : "WoodSplat", [blue](engine::GameObject& o) {
        auto* ps = burst(o, art::splinter(blue), 40);
        ps->shape = engine::ParticleShape::Circle;
        ps->shapeRadius = 0.9f;
        ps->startSpeed = {2.0f, 7.0f};
        ps->startSize = {0.22f, 0.5f};
        ps->startLifetime = {0.9f, 1.5f};
        ps->gravityModifier = 1.4f;
        ps->drag = 0.3f;
        ps->colorOverLifetime = engine::ColorGradient({{0, Color::white()}, {0.75f, Color::white()}, {1, Color(1, 1, 1, 0)}});
        // The dust needs a child object because the splinters already use the particle system on
        // the root.
        engine::GameObject* dust = o.world().createObject("Dust", &o);
        auto* d = burst(*dust, art::spark(), 14);
        // Removal is left to the splinters on the parent. They live 0.9 to 1.5 seconds and the
        // dust at most 0.8, so the dust has faded before the parent is finished.
        d->destroyWhenFinished = false;
        d->shape = engine::ParticleShape::Circle;
        d->shapeRadius = 0.8f;
        d->startSpeed = {0.5f, 1.8f};
        d->startSize = {0.5f, 1.1f};
        d->startLifetime = {0.4f, 0.8f};
        d->startColor = blue ? Color(0.7f, 0.85f, 1.0f, 0.35f) : Color(1.0f, 0.85f, 0.6f, 0.35f);
        d->startColorAlt = d->startColor.withAlpha(0.15f);
        d->colorOverLifetime = engine::ColorGradient::fadeOut();
        // The dust starts by itself, while the splinter system keeps the setting from burst() and
        // has to be played.
        d->playOnAwake = true;
    });
}

// One set of effect templates for all circles, normal and boss. The initialisers only store build
// functions; textures are asked for when an effect is actually built.
struct Effects {
    PrefabPtr hit = splinters(false, 10, 3.5f, 0.4f, 0.55f, "HitSplinters");
    PrefabPtr splash = dustPuff();
    PrefabPtr wood = woodSplat(false);
    PrefabPtr blueWood = woodSplat(true);
};
const Effects& effects() {
    static const Effects e;
    return e;
}

// A circle template: its look, its collider, and its design's rules.
PrefabPtr circlePrefab(const std::string& name, const CircleDesign& design, engine::SpritePtr look, bool isBoss) {
    // The design and sprite are copied into the lambda, since the template is built long after
    // these reference parameters are gone.
    return makePrefab(name, [design, look, isBoss](engine::GameObject& o) {
        o.tag = "Wood";
        auto* sprite = o.addComponent<engine::SpriteRenderer>();
        sprite->sprite = look;
        sprite->sortingOrder = kCircleOrder;
        // The radius comes from the art code, which keeps the collision edge in step with the
        // drawn rim. The home scene uses the same value to place its knives.
        o.addComponent<engine::CircleCollider2D>()->setRadius(art::circleRadius());
        auto* c = o.addComponent<Circle>();
        c->totalKnife = design.totalKnife;
        c->RandomRotation = design.rotation;
        c->RandomLevels = design.levels;
        c->isBoss = isBoss;
        // Both wood looks and both break effects go to every circle, whichever sprite it starts
        // with, so the component can choose between them.
        c->woodSprite = art::woodCircle();
        c->blueWoodSprite = art::blueWoodCircle();
        c->hitParticle = effects().hit;
        c->splashParticle = effects().splash;
        c->WoodSplatParticle = effects().wood;
        c->BlueWoodSplatParticle = effects().blueWood;
        c->woodHitSfx = art::sounds().woodHit;
        c->LasthitSfx = art::sounds().lastHit;
    });
}

PrefabPtr knifePrefab(const art::KnifeLook& look) {
    return makePrefab("Knife", [look](engine::GameObject& o) {
        o.tag = "Knife";
        auto* sprite = o.addComponent<engine::SpriteRenderer>();
        sprite->sprite = look.sprite;
        sprite->sortingOrder = kKnifeOrder;
        auto* body = o.addComponent<engine::Rigidbody2D>();
        // Without gravity a waiting knife stays at its spawn point, and with rotation frozen a
        // collision can't spin it.
        body->setGravityScale(0);
        body->setFreezeRotation(true);
        // At speed 28 a knife covers about 0.47 units in a sixtieth of a second. Continuous
        // detection keeps it from passing through a thin collider between two physics steps.
        body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        // A knife may have several boxes to follow its outline. Each rectangle is relative to the
        // knife's origin, so its centre becomes the collider's offset.
        for (const engine::Rect& box : look.body) {
            auto* collider = o.addComponent<engine::BoxCollider2D>();
            collider->setSize({box.width, box.height});
            collider->setOffset(box.center());
            // Off until the knife is thrown (or stuck in the wood from the start).
            collider->setEnabled(false);
        }
        auto* k = o.addComponent<Knife>();
        k->speed = kKnifeSpeed;
        k->knifeHitsfx = art::sounds().knifeHit;
        k->ThrowKnifeSfx = art::sounds().throwKnife;
    });
}

}  // namespace

// The list is built on the first call and keeps the order of art::knives(), so one index means the
// same knife in both lists. The returned reference stays valid for the rest of the program.
const std::vector<KnifeTemplate>& knives() {
    static const std::vector<KnifeTemplate> all = [] {
        std::vector<KnifeTemplate> out;
        for (const art::KnifeLook& look : art::knives()) out.push_back({look.name, knifePrefab(look), look.sprite});
        return out;
    }();
    return all;
}

// Callers get their own copy of the list, but the pointers in it lead to the same shared
// templates.
std::vector<PrefabPtr> normalCircles() {
    static const std::vector<PrefabPtr> all = [] {
        std::vector<PrefabPtr> out;
        int stage = 1;
        // The names count from one, so the first design becomes Circle1 and the second Circle2.
        for (const CircleDesign& design : normalCircleDesigns())
            out.push_back(circlePrefab("Circle" + std::to_string(stage++), design, art::woodCircle(), false));
        return out;
    }();
    return all;
}

std::vector<Bosses> bosses() {
    static const std::vector<Bosses> all = [] {
        std::vector<Bosses> out;
        // Bosses go through the same builder as normal circles and differ in their design, their
        // sprite and the final flag, which sets isBoss.
        for (const BossDesign& boss : bossDesigns())
            out.push_back({boss.name, circlePrefab("Boss " + boss.name, boss.circle, art::bossCircle(boss.look), true)});
        return out;
    }();
    return all;
}

PrefabPtr apple() {
    static const PrefabPtr prefab = makePrefab("Apple", [](engine::GameObject& o) {
        o.tag = "Apple";
        auto* sprite = o.addComponent<engine::SpriteRenderer>();
        sprite->sprite = art::apple();
        sprite->sortingOrder = kAppleOrder;
        auto* collider = o.addComponent<engine::CircleCollider2D>();
        collider->setRadius(0.22f);
        // A trigger reports the overlap without a physical push, so an apple doesn't deflect the
        // knife that hits it.
        collider->setTrigger(true);
        o.addComponent<engine::Rigidbody2D>()->setGravityScale(0);
        engine::GameObject* splat = o.world().createObject("Splat", &o);
        auto* ps = burst(*splat, art::appleBit(), 12);
        // The splat is part of the apple and the Apple component holds a reference to it, so it
        // must not remove itself. It also keeps playOnAwake off and stays quiet until played.
        ps->destroyWhenFinished = false;
        ps->shape = engine::ParticleShape::Circle;
        ps->shapeRadius = 0.12f;
        ps->startSpeed = {1.5f, 4.0f};
        ps->startSize = {0.1f, 0.22f};
        ps->startLifetime = {0.5f, 0.9f};
        ps->gravityModifier = 1.2f;
        ps->colorOverLifetime = engine::ColorGradient({{0, Color::white()}, {0.7f, Color::white()}, {1, Color(1, 1, 1, 0)}});
        auto* a = o.addComponent<Apple>();
        a->Sprite = sprite->ref<engine::SpriteRenderer>();
        a->splatApple = ps->ref<engine::ParticleSystem>();
        a->appleHitSfx = art::sounds().appleHit;
    });
    return prefab;
}

PrefabPtr knifeIcon() {
    static const PrefabPtr prefab = makePrefab("KnifeIcon", [](engine::GameObject& o) {
        engine::World& w = o.world();
        engine::ImageView* image = engine::createImage(w, "Icon", &o, art::knifeIcon());
        image->preserveAspect = true;
        image->raycastTarget = false;
        engine::rectOf(image)->stretch();
        auto* rect = o.getComponent<engine::RectTransform>();
        // The object may already have a RectTransform, so one is added only when the lookup finds
        // none.
        if (!rect) rect = o.addComponent<engine::RectTransform>();
        // The knife counter's column doesn't size its children, so the icons keep this size. 32
        // units fit its width of 60.
        rect->sizeDelta = {32, 80};
    });
    return prefab;
}

PrefabPtr shopTile() {
    static const PrefabPtr prefab = makePrefab("ShopTile", [](engine::GameObject& o) {
        engine::World& w = o.world();
        if (!o.getComponent<engine::RectTransform>()) o.addComponent<engine::RectTransform>();
        auto* bg = o.addComponent<engine::ImageView>();
        bg->sprite = art::tile();
        bg->type = engine::ImageView::Type::Sliced;
        auto* button = o.addComponent<engine::Button>();
        engine::ImageView* frame = engine::createImage(w, "Select", &o, art::selectFrame());
        frame->type = engine::ImageView::Type::Sliced;
        frame->raycastTarget = false;
        // Negative lower and positive upper offsets let the frame reach 6 units beyond the tile on
        // each side. The knife below uses the opposite signs to stay inside it.
        engine::rectOf(frame)->stretch({-6, -6}, {6, 6});
        // The first knife's sprite is used for the starting picture, so art::knives() must not be
        // empty.
        engine::ImageView* knife = engine::createImage(w, "Knife", &o, art::knives()[0].sprite);
        knife->preserveAspect = true;
        knife->raycastTarget = false;
        engine::rectOf(knife)->stretch({20, 14}, {-20, -14});
        // This image is a child stretched over the knife, with the same sprite and aspect rule, so
        // the two outlines coincide.
        engine::ImageView* tint = engine::createImage(w, "Lock", knife->gameObject(), art::knives()[0].sprite);
        tint->preserveAspect = true;
        tint->raycastTarget = false;
        engine::rectOf(tint)->stretch();
        auto* item = o.addComponent<ShopItem>();
        item->bgImage = bg->ref<engine::ImageView>();
        item->knifeImage = knife->ref<engine::ImageView>();
        item->selectIamge = frame->gameObject()->ref();
        item->unlockKnifeBGColor = Color::hex(0x5A6A9E);
        item->lockKnifeBGColor = Color::hex(0x394261);
        item->unlockKnifeColor = Color(1, 1, 1, 0);
        item->lockKnifeColor = Color(0.13f, 0.15f, 0.24f, 0.96f);
        item->unlockKnifesfx = art::sounds().button;
        item->lockKnifesfx = art::sounds().locked;
        item->confirmKnifeSfx = art::sounds().confirm;
        frame->gameObject()->setActive(false);
        // The listener holds a reference that can be checked instead of a raw pointer, so a click
        // after the item is gone does nothing.
        engine::Ref<ShopItem> self = item->ref<ShopItem>();
        button->onClick.addListener([self] {
            if (ShopItem* i = self.get()) i->OnClick();
        });
    });
    return prefab;
}

PrefabPtr giftSparkles() {
    static const PrefabPtr prefab = makePrefab("GiftSparkles", [](engine::GameObject& o) {
        auto* ps = burst(o, art::spark(), 40);
        ps->shape = engine::ParticleShape::Circle;
        ps->shapeRadius = 0.3f;
        ps->startSpeed = {1.5f, 4.5f};
        ps->startSize = {0.12f, 0.3f};
        ps->startLifetime = {0.8f, 1.6f};
        ps->gravityModifier = 0.3f;
        ps->startColor = Color::hex(0xFFE08A);
        ps->startColorAlt = Color::hex(0xFFFFFF);
        // This lifts the sparkles from the usual effect order of 20 to 100, a higher number than
        // the 50 given to the gift canvas.
        ps->sortingOrder = 100;
        ps->playOnAwake = true;
        ps->colorOverLifetime = engine::ColorGradient::fadeOut(Color::white());
    });
    return prefab;
}

}  // namespace Knife::prefabs
