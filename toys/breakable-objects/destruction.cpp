/*
 * Breaks one object and reports it. A "Crushing" message, a collision or a timer leads to
 * Crushing(), which hides the intact model, wakes and throws the chunks, and lowers the
 * controller's total by one. isBroken is the state that all these routes share.
 */
#include "toys/breakable-objects/destruction.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "kit/kit.h"
#include "toys/breakable-objects/BrokenController.h"

namespace Game_21 {

void destruction::awake() {
    onMessage("Crushing", [this] { Crushing(); });
    onMessage("DestructObject", [this] { DestructObject(); });
    if (AutoDestroy) invoke("Crushing", AutoDestTime);
    // A random pitch makes the few crash clips sound less alike from object to object.
    if (auto* source = gameObject()->getComponent<engine::AudioSource>())
        source->pitch = random().floatInclusive(0.7f, 1.1f);
    for (const auto& o : HidingObjs)
        if (engine::GameObject* g = o.get()) g->setActive(true);
}

void destruction::Crushing() {
    // A second break (a knock after the tap, a timer after a knock) would count the
    // object twice and throw its chunks again.
    if (isBroken) return;
    // Set before any chunk wakes, so a collision they cause with this object finds it already
    // broken.
    isBroken = true;
    for (const auto& o : HidingObjs)
        if (engine::GameObject* g = o.get()) g->setActive(false);
    if (engine::GameObject* fx = FX.get()) {
        fx->setActive(true);
        if (auto* p = fx->getComponent<engine::ParticleSystem>()) p->play();
    }
    if (auto* source = gameObject()->getComponent<engine::AudioSource>()) kit::play(*source);
    // Only the intact model's parts are switched off. The object itself stays active, because the
    // chunks and the dust are its children and its audio source is still playing.
    if (auto* r = gameObject()->getComponent<engine::MeshRenderer>()) r->setEnabled(false);
    if (auto* c = gameObject()->getComponent<engine::Collider>()) c->setEnabled(false);
    // Without a collider a free body would fall through the shelf, so it is held in place.
    if (auto* body = gameObject()->getComponent<engine::Rigidbody>()) body->setKinematic(true);
    engine::Random& rng = random();
    for (const auto& chunk : Chunks) {
        engine::GameObject* g = chunk.get();
        if (!g) continue;
        g->setActive(true);
        if (auto* body = g->getComponent<engine::Rigidbody>()) {
            const float r1 = rng.floatInclusive(-5.0f, 5.0f), r2 = rng.floatInclusive(-5.0f, 5.0f);
            // The force is relative to the chunk, whose -z was turned outward when it was cut, so
            // one value drives the pieces apart in all directions. The spin varies: with
            // ChunksRotation at 0.005 each torque lies between -0.025 and 0.025.
            body->addRelativeForce({0, 0, -ExplosionForce});
            body->addRelativeTorque({0, 0, -ChunksRotation * r1});
            body->addRelativeTorque({-ChunksRotation * r2, 0, 0});
        }
    }
    // The scene leaves this off, so the remains lie there until the controller clears the set.
    if (DestroyAftertime) invoke("DestructObject", time);
    // Breaking the last object takes the total from 1 to 0, which makes the controller schedule a
    // new set. Without a controller the object still breaks.
    if (BrokenController* controller = BrokenController::Instance())
        controller->setNumber_Total(controller->Number_Total() - 1);
}

void destruction::DestructObject() { world().destroy(gameObject()); }

void destruction::onCollisionEnter(const engine::Collision& collision) {
    if (isBroken) return;
    const engine::GameObject* other = collision.gameObject();
    // Chunks carry "Destroyer" and intact neighbours "Pickup". The shelf has neither tag, so
    // landing on it breaks nothing. Speed isn't tested: contact with a tagged object is enough.
    if (!other || (other->tag != "Destroyer" && other->tag != "Pickup")) return;
    Health = 0;
    Crushing();
}

void destruction::dumpFields(nlohmann::json& fields) const {
    fields["isBroken"] = isBroken;
    fields["Health"] = Health;
    fields["ExplosionForce"] = ExplosionForce;
    fields["ChunksRotation"] = ChunksRotation;
    fields["Chunks"] = Chunks.size();
}

}  // namespace Game_21
