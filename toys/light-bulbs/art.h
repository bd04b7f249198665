#pragma once
// The bulb toy's meshes, materials and sounds, made in code once and kept for the process.
#include "base/gameplay/shatter.h"
#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game_34::art {

inline constexpr float kGlassRadius = 0.32f;

// The glass globe and neck, centred on the globe; the screw cap below it.
engine::MeshPtr glassMesh();
engine::MeshPtr capMesh();
engine::MeshPtr filamentMesh();
engine::MaterialPtr glass();
engine::MaterialPtr brass();
engine::MaterialPtr filament();
engine::MaterialPtr launcherPaint();
engine::MaterialPtr sparkle();
// The fairground booth the bulbs are shot up in: a striped tent wall (lit, so the flying
// bulbs' light shows on it), the marquee's lamps along its top and the wooden counter.
engine::MaterialPtr tentWall();
engine::MaterialPtr marqueeLamp();
engine::MaterialPtr counterWood();
// The globe broken into glass shards.
const VelkKit::Base::GamePlay::ShardSet& glassShards();

engine::ClipPtr shatterSound();
// A tap that missed every bulb: a quick swish through the air.
engine::ClipPtr missSound();

void paintIcon(engine::Image& img);

}  // namespace Game_34::art
