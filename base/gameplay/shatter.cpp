/*
 * Turns a mesh into reusable chunks, then spawns a rigid body per usable chunk whenever something
 * breaks. The cut draws on its own seeded generator, while the flight of the pieces draws on the
 * world's. When a cap is set, room is made before the first piece is spawned, and each new piece
 * then joins the back of its queue, which keeps the queue in order of age.
 */
#include "base/gameplay/shatter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace VelkKit::Base::GamePlay {

ShardSet makeShards(const engine::Mesh& mesh, int pieces, uint32_t seed, engine::MaterialPtr material,
                    const engine::CutOptions& cut) {
    engine::Random random(seed);
    ShardSet set;
    set.chunks = engine::breakMesh(mesh, pieces, random, cut);
    set.material = std::move(material);
    return set;
}

void ShardCap::forgetGone() {
    // Stops at the first living piece, so one destroyed out of turn further back stays queued;
    // live() therefore tests each entry again.
    while (!pieces_.empty()) {
        const engine::GameObject* front = pieces_.front().get();
        if (front && !front->isDestroyed()) break;
        pieces_.pop_front();
    }
}

int ShardCap::live() {
    forgetGone();
    int n = 0;
    for (const auto& piece : pieces_)
        if (const engine::GameObject* o = piece.get(); o && !o->isDestroyed()) ++n;
    return n;
}

void ShardCap::makeRoom(engine::World& world, int incoming) {
    // With a maximum of 40, 35 live and 10 incoming, keep is 30 and the five oldest go. If
    // incoming exceeds the maximum, keep is 0 and the queue is emptied.
    const int keep = std::max(0, max_ - incoming);
    int live = this->live();
    while (live > keep && !pieces_.empty()) {
        engine::GameObject* oldest = pieces_.front().get();
        pieces_.pop_front();
        // A piece already gone was not counted in live, so dropping it must not lower the count.
        if (!oldest || oldest->isDestroyed()) continue;
        world.destroy(oldest);
        --live;
    }
}

void ShardCap::add(engine::GameObject* piece) { pieces_.push_back(piece->ref()); }

int shatter(engine::World& world, const ShardSet& shards, engine::Vec3 position, engine::Quat rotation, float scale,
            engine::Vec3 velocity, const ShatterSettings& settings) {
    engine::Random& random = world.random;
    // Four points are the fewest that can enclose a volume. The same test sizes the room made and
    // picks the chunks spawned, so the two agree.
    auto usable = [](const engine::MeshChunk& chunk) { return chunk.mesh && chunk.hull.size() >= 4; };
    if (settings.cap)
        settings.cap->makeRoom(world, static_cast<int>(std::count_if(shards.chunks.begin(), shards.chunks.end(), usable)));
    int made = 0;
    for (const engine::MeshChunk& chunk : shards.chunks) {
        if (!usable(chunk)) continue;
        engine::GameObject* piece = world.createObject("Shard");
        piece->layer = settings.layer;
        const engine::Vec3 offset = rotation * (chunk.center * scale);
        piece->transform().setPosition(position + offset);
        piece->transform().setRotation(rotation);
        piece->transform().setLocalScale(engine::Vec3::one() * scale);
        engine::GameObject* look = world.createObject("Look", piece);
        auto* renderer = look->addComponent<engine::MeshRenderer>();
        renderer->mesh = chunk.mesh;
        renderer->material = shards.material;
        auto* hull = piece->addComponent<engine::MeshCollider>();
        hull->setConvex(true);
        hull->setMesh(chunk.hull, {});
        auto* body = piece->addComponent<engine::Rigidbody>();
        // Volume grows with the cube of scale: 0.02 at scale 0.5 and density 400 gives a mass of
        // 1. The floor keeps tiny slivers from having almost none.
        body->setMass(std::max(0.01f, chunk.volume * scale * scale * scale * settings.density));
        body->setUseGravity(settings.gravity);
        // A chunk at the very middle has no outward direction to normalize, so it gets a random
        // one.
        const engine::Vec3 outwards = offset.sqrLength() > 1e-8f ? offset.normalized() : random.onUnitSphere();
        body->setVelocity(velocity * settings.keepVelocity +
                          (outwards + random.onUnitSphere() * 0.35f) * settings.burstSpeed *
                              random.floatInclusive(0.6f, 1.2f));
        body->setAngularVelocity(random.onUnitSphere() * random.floatInclusive(0.3f, 1.0f) * settings.spin);
        // A lifetime of 2.5 shrinks over 0.5 after a delay of 2; a lifetime of 0.6 splits into 0.3
        // and 0.3, so the delay stays positive for short lives.
        const float shrink = std::min(0.5f, settings.lifetime * 0.5f);
        engine::tween::scaleTo(look, engine::Vec3::zero(), shrink).setDelay(settings.lifetime - shrink);
        world.destroy(piece, settings.lifetime);
        if (settings.cap) settings.cap->add(piece);
        ++made;
    }
    return made;
}

}  // namespace VelkKit::Base::GamePlay
