/*
 * Works in two steps: makeShards cuts a mesh into chunks once, and shatter turns them into
 * short-lived physics objects. The set is only read while shattering, so one set can serve many
 * breaks.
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
    // A private generator makes the cut depend on the seed and leaves the world's random sequence
    // alone.
    engine::Random random(seed);
    ShardSet set;
    set.chunks = engine::breakMesh(mesh, pieces, random, cut);
    set.material = std::move(material);
    return set;
}

int shatter(engine::World& world, const ShardSet& shards, engine::Vec3 position, engine::Quat rotation, float scale,
            engine::Vec3 velocity, const ShatterSettings& settings) {
    engine::Random& random = world.random;
    int made = 0;
    for (const engine::MeshChunk& chunk : shards.chunks) {
        // Fewer than 4 points cannot enclose a volume, so such a chunk makes no piece and is not
        // counted.
        if (!chunk.mesh || chunk.hull.size() < 4) continue;
        engine::GameObject* piece = world.createObject("Shard");
        piece->layer = settings.layer;
        const engine::Vec3 offset = rotation * (chunk.center * scale);
        piece->transform().setPosition(position + offset);
        piece->transform().setRotation(rotation);
        piece->transform().setLocalScale(engine::Vec3::one() * scale);
        auto* look = piece->addComponent<engine::MeshRenderer>();
        look->mesh = chunk.mesh;
        look->material = shards.material;
        auto* hull = piece->addComponent<engine::MeshCollider>();
        hull->setConvex(true);
        hull->setMesh(chunk.hull, {});
        auto* body = piece->addComponent<engine::Rigidbody>();
        // Volume grows with the cube of the scale: at scale 2 a piece weighs 8 times as much. The
        // floor keeps tiny slivers from having almost no mass.
        body->setMass(std::max(0.01f, chunk.volume * scale * scale * scale * settings.density));
        body->setUseGravity(settings.gravity);
        // A chunk at the very centre has no outward direction to normalize, so it gets a random
        // one.
        const engine::Vec3 outwards = offset.sqrLength() > 1e-8f ? offset.normalized() : random.onUnitSphere();
        body->setVelocity(velocity * settings.keepVelocity +
                          (outwards + random.onUnitSphere() * 0.35f) * settings.burstSpeed *
                              random.floatInclusive(0.6f, 1.2f));
        body->setAngularVelocity(random.onUnitSphere() * random.floatInclusive(0.3f, 1.0f) * settings.spin);
        // The shrink ends just as the piece is destroyed: a lifetime of 2 waits 1.5 and shrinks
        // for 0.5, while 0.6 splits into 0.3 and 0.3.
        const float shrink = std::min(0.5f, settings.lifetime * 0.5f);
        engine::tween::scaleTo(piece, engine::Vec3::zero(), shrink).setDelay(settings.lifetime - shrink);
        world.destroy(piece, settings.lifetime);
        ++made;
    }
    return made;
}

}  // namespace VelkKit::Base::GamePlay
