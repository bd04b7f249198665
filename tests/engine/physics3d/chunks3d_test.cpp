// Chunks of a broken mesh as dynamic bodies with convex colliders.
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_cutting.h"
#include "tests/engine/physics3d/fixture3d.h"

namespace calmbox_test {
namespace {

class Chunks3D : public World3DTest {};

TEST_F(Chunks3D, BrokenChunksFallAndRestOnTheirConvexHulls) {
    ground();
    MeshPtr soap = meshes::extrude(outlines::roundedRect(1.2f, 0.6f, 0.15f, 4), 0.4f);
    Random random(5);
    std::vector<MeshChunk> chunks = breakMesh(*soap, 4, random);
    ASSERT_EQ(chunks.size(), 4u);
    std::vector<GameObject*> bodies;
    for (size_t i = 0; i < chunks.size(); ++i) {
        // Spread out so they land one by one.
        GameObject* o = object("Chunk " + std::to_string(i), chunks[i].center + Vec3{3.0f * static_cast<float>(i), 1, 0});
        auto* c = o->addComponent<MeshCollider>();
        c->setConvex(true);
        c->setMesh(chunks[i].hull, {});
        o->addComponent<Rigidbody>();
        bodies.push_back(o);
    }
    step(300);
    for (size_t i = 0; i < chunks.size(); ++i) {
        // At rest on the ground: its lowest point (as it now lies) is at the ground's top.
        const Transform& t = bodies[i]->transform();
        float lowest = 1e9f;
        for (Vec3 p : chunks[i].hull) lowest = std::min(lowest, (t.position() + t.rotation() * p).y);
        EXPECT_NEAR(lowest, 0.0f, 0.03f) << i;
        EXPECT_LT(bodies[i]->getComponent<Rigidbody>()->velocity().length(), 0.05f) << i;
    }
}

}  // namespace
}  // namespace calmbox_test
