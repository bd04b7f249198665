#pragma once
// The cube's look, made in code once per process: a black rounded body for the small
// cubes, a rounded sticker plate with a soft bevel, and the seven sticker materials.
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_25 {

struct CubeArt {
    engine::MeshPtr body;
    engine::MeshPtr sticker;
    engine::MaterialPtr bodyMaterial;
    // White, yellow, green, blue, orange, red, then black for hidden stickers.
    std::vector<engine::MaterialPtr> stickerMaterials;
};

const CubeArt& cubeArt();

// A soft round shadow to lie under the cube, on a flat square facing up.
engine::MeshPtr shadowQuad();
engine::MaterialPtr shadowMaterial();

// A few takes of the soft plastic click of a layer landing.
const std::vector<engine::ClipPtr>& turnSounds();

// Small cubes are one unit wide; the body leaves a hairline gap to its neighbours and
// the stickers sit just proud of it, inset from its edges.
inline constexpr float kBodySize = 0.97f;
inline constexpr float kStickerSize = 0.84f;
inline constexpr float kStickerThickness = 0.022f;

// A flat rounded square in x-z, facing +y, from y = 0 to y = thickness, with a small
// bevel round its top edge.
engine::MeshPtr roundedStickerMesh(float size, float cornerRadius, float thickness, float bevel, int segments);

namespace art {
// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);
}  // namespace art

}  // namespace Game_25
