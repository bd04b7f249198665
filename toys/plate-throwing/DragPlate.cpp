/*
 * Turns taps into thrown plates and takes them back. Control runs from the polled tap to a ray
 * cast, then to a pooled copy that is launched and given a timed routine; the copy returns to its
 * pool when it smashes, when its time is up or when a newer throw needs the room. These ways can
 * overlap, so a copy carries its template index, which picks its pool, and a throw number, which
 * tells one outing from the next. The pools are built in awake; until then Throw returns false.
 */
#include "toys/plate-throwing/DragPlate.h"

#include <nlohmann/json.hpp>

#include "base/gameplay/throw_from_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"
#include "kit/kit.h"
#include "toys/plate-throwing/Plate.h"

namespace Game_26 {

using VelkKit::Base::DesignPattern::ListPool;
namespace gameplay = VelkKit::Base::GamePlay;

void DragPlate::awake() {
    // Pools keep the order of lstPlates, since one index picks both a plate's pool and its shard
    // set.
    pools_.clear();
    for (const engine::Prefab& p : lstPlates) pools_.emplace_back(p, ListPool::Options{gameObject()});
}

void DragPlate::update() {
    if (const auto tap = kit::scenePointerDown(world())) Throw(tap->position);
}

bool DragPlate::Throw(engine::Vec2 screenPosition) {
    engine::Camera* camera = mainCamera.get();
    if (!camera || pools_.empty()) return false;
    gameplay::ThrowSettings settings;
    settings.range = rangeCheck;
    settings.layers = layerCheck;
    settings.from = posStart;
    settings.speed = speed;
    // At a speed of 2.5 a target 6 units away means 15 units a second, before the allowance for
    // gravity, and a flight of 0.4 s.
    settings.perDistance = true;
    settings.allowForGravity = true;
    gameplay::CameraThrow shot = gameplay::throwFromCamera(*camera, world().system<engine::Physics3D>(),
                                                           screenPosition, settings);
    ray = shot.ray;
    raycastHit = shot.hit;
    if (!shot.hitSomething()) return false;

    // Done only after a hit, so a miss costs no plate in the air, and before the take: with 20
    // out, one goes back and the new plate makes 20 again.
    makeRoomInFlight();
    engine::Random& rng = random();
    const int design = rng.intExclusive(0, static_cast<int>(pools_.size()));
    engine::GameObject* copy = pools_[static_cast<size_t>(design)].take(posStart, rng.rotation());
    // A frisbee's flat spin about the plate's own axis, plus a little wobble.
    shot.spin = copy->transform().rotation() * engine::Vec3{0, rng.floatInclusive(8.0f, 16.0f), 0} +
                rng.onUnitSphere() * 2.0f;
    if (auto* body = copy->getComponent<engine::Rigidbody>()) gameplay::launch(*body, shot);
    Plate* plate = copy->getComponent<Plate>();
    const uint32_t number = ++throws_;
    if (plate) {
        plate->design = design;
        plate->throwNumber = number;
    }
    ++thrown;
    startRoutine(vanish(copy->ref(), number, design));
    if (throwClip) kit::playEffect(throwClip);
    return true;
}

engine::Routine DragPlate::vanish(engine::Ref<engine::GameObject> copy, uint32_t throwNumber, int design) {
    co_await engine::Wait{kLifetime};
    engine::GameObject* object = copy.get();
    if (!object) co_return;
    // The copy may have smashed (and be back in its pool already), or gone out again for a
    // later throw: that one keeps its own 5 s.
    Plate* plate = object->getComponent<Plate>();
    // Say throw 7 smashes at 1 s and its copy goes out at 2 s as throw 9: the routine of 7 wakes
    // at 5 s, sees 9 and stops, and 9's own ends at 7 s.
    if (plate && plate->throwNumber != throwNumber) co_return;
    // A smashed copy that was not thrown again still has the matching number, so only isOut shows
    // that it is already back.
    if (design < 0 || design >= static_cast<int>(pools_.size()) || !pools_[static_cast<size_t>(design)].isOut(object))
        co_return;
    giveBack(object, design);
}

void DragPlate::giveBack(engine::GameObject* copy, int design) {
    if (design >= 0 && design < static_cast<int>(pools_.size())) pools_[static_cast<size_t>(design)].giveBack(copy);
}

void DragPlate::makeRoomInFlight() {
    for (;;) {
        const std::vector<engine::GameObject*> out = platesInFlight();
        if (static_cast<int>(out.size()) < kMaxInFlight) return;
        engine::GameObject* oldest = nullptr;
        uint32_t oldestNumber = 0;
        // Copies come grouped by template, not by age, so the lowest throw number has to be
        // searched for.
        for (engine::GameObject* o : out) {
            const Plate* p = o->getComponent<Plate>();
            const uint32_t number = p ? p->throwNumber : 0;
            if (!oldest || number < oldestNumber) {
                oldest = o;
                oldestNumber = number;
            }
        }
        const Plate* p = oldest->getComponent<Plate>();
        const int design = p ? p->design : -1;
        // Without this exit a copy that can't be returned would be picked again on each pass and
        // the loop would not end.
        if (design < 0 || design >= static_cast<int>(pools_.size()) ||
            !pools_[static_cast<size_t>(design)].giveBack(oldest))
            return;
    }
}

void DragPlate::Smash(Plate& plate) {
    engine::GameObject* copy = plate.gameObject();
    const auto* body = copy->getComponent<engine::Rigidbody>();
    const engine::Vec3 velocity = body ? body->velocity() : engine::Vec3{};
    if (plate.design >= 0 && plate.design < static_cast<int>(shards.size())) {
        gameplay::ShatterSettings look;
        look.burstSpeed = 1.6f;
        look.keepVelocity = 0.25f;
        look.lifetime = 1.4f;
        look.layer = shardLayer;
        look.cap = &shardCap;
        gameplay::shatter(world(), shards[static_cast<size_t>(plate.design)], copy->transform().position(),
                          copy->transform().rotation(), copy->transform().localScale().x, velocity, look);
    }
    ++broken;
    lastSmashPoint = copy->transform().position();
    if (!crashClips.empty())
        kit::playEffect(crashClips[static_cast<size_t>(random().intExclusive(0, static_cast<int>(crashClips.size())))]);
    kit::vibrate(world());
    // Last, because the position, rotation and velocity used above belong to this throw, and a
    // pooled copy may be thrown again. The routine still waiting for it then finds nothing to do.
    giveBack(copy, plate.design);
}

std::vector<engine::GameObject*> DragPlate::platesInFlight() const {
    std::vector<engine::GameObject*> out;
    for (const ListPool& pool : pools_)
        for (engine::GameObject* o : pool.takenCopies()) out.push_back(o);
    return out;
}

void DragPlate::dumpFields(nlohmann::json& fields) const {
    fields["speed"] = speed;
    fields["rangeCheck"] = rangeCheck;
    fields["layerCheck"] = layerCheck;
    fields["thrown"] = thrown;
    fields["broken"] = broken;
    fields["inFlight"] = platesInFlight().size();
    fields["lastSmashPoint"] = {lastSmashPoint.x, lastSmashPoint.y, lastSmashPoint.z};
    fields["hitPoint"] = {raycastHit.point.x, raycastHit.point.y, raycastHit.point.z};
}

}  // namespace Game_26
