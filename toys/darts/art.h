#pragma once
// The darts toy's board, dart, room and sounds, made in code once and kept for the process.
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_24::art {

// The board's face: sectors, doubles and trebles, the bull and the ring of numbers, on a
// transparent square `pixels` across that spans the board's full radius.
engine::Image boardFace(int pixels);
engine::MaterialPtr boardFaceMaterial();
engine::MaterialPtr boardBackMaterial();
// The dart along +z, its point at z = 0.1.
engine::MeshPtr dartBody();
engine::MaterialPtr dartMetal();
// One flight: x across (both sides of the shaft), y along it with the point towards +y,
// a thin plate in z.
engine::MeshPtr dartFlightMesh();
engine::MaterialPtr dartFlight();
engine::MaterialPtr wallMaterial();
// The cork disc the board hangs on, which keeps near misses off the wall.
engine::MaterialPtr surroundMaterial();
engine::MaterialPtr floorMaterial();

engine::ClipPtr throwSound();
engine::ClipPtr hitSound();

// The hub tile's icon, painted into a square image of any size.
void paintIcon(engine::Image& img);

}  // namespace Game_24::art
