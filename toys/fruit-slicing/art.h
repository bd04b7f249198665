#pragma once
// The fruit toy's meshes and materials, made in code once and kept for the process.
#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/math/vec.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_41::art {

// Every slice is this thick: the knife stops half of it past a slice's middle, on the cut.
inline constexpr float kSliceThickness = 0.4f;

struct SliceLook {
    engine::MeshPtr mesh;             // centred on the middle of its slab
    std::vector<engine::Vec3> hull;   // a few dozen corner points for its collider
    float middle = 0;                 // where that middle lies along the fruit
};
// A fruit lying along its local +y from 0, its underside on local z = 0 (so a copy turned
// by (90, 0, 0) lies on the board along +z, resting on the point it is placed at), cut
// across into slices in the order they fall.
struct FruitLook {
    std::string name;
    std::vector<SliceLook> slices;
    engine::MaterialPtr material;
    float widest = 0;  // the axis lies this far above the underside
    float length = 0;  // from end to end
    float stalk = 0;   // a stalk this long stands out of the last slice's end (an apple's)
};
engine::MeshPtr stalkMesh();
engine::MaterialPtr stalkWood();
// Kiwi, orange, banana and apple.
const std::vector<FruitLook>& fruits();

engine::MaterialPtr boardWood();
engine::MaterialPtr counterTop();
engine::MeshPtr bladeMesh();
engine::MeshPtr handleMesh();
engine::MaterialPtr steel();
engine::MaterialPtr handleWood();
engine::MaterialPtr rivet();

void paintIcon(engine::Image& img);

}  // namespace Game_41::art
