#pragma once
// The water's shaders: the three ripple models drawn over the finished frame, the mask
// look, and the lake's surface (its mirror picture, wind ripples and the sun's glitter).
#include "engine/render/full_screen_effect.h"
#include "engine/render/material.h"

namespace water_ripples::shaders {

// Fresh effects for the three models, in ERippleType order.
engine::FullScreenEffectPtr ripple1();
engine::FullScreenEffectPtr ripple2();
engine::FullScreenEffectPtr ripple3();
// What the mask camera draws its objects with: plain white on the black clear.
engine::MaterialPtr rippleMask();
// The lake: reads "_ReflectionTex" through "_ProjMatrix" and bends it by "_Distortion".
engine::MaterialPtr lakeSurface();

}  // namespace water_ripples::shaders
