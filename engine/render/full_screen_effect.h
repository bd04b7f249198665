#pragma once
// A full-screen pass with a custom GLSL ES 3.00 fragment shader, run after its camera
// has drawn (Camera::effects, in order). The source is the body of the shader: it gets
//   in vec2 vUv;                 // 0..1 across the camera's viewport
//   uniform sampler2D uSource;   // what the camera drew (and earlier effects made of it)
//   uniform vec2 uResolution;    // viewport size in pixels
//   uniform float uTime;         // scaled seconds since the world started
//   out vec4 fragColor;          // premultiplied colour
// plus one uniform per input (ShaderInputs: floats, vectors, matrices, textures and
// targets), declared for you, and a `#define` per keyword.
#include <memory>
#include <string>

#include "engine/render/shader_inputs.h"

namespace engine {

struct FullScreenEffect : ShaderInputs {
    std::string name;
    std::string fragmentSource;  // must define void main()
    bool enabled = true;
};
using FullScreenEffectPtr = std::shared_ptr<FullScreenEffect>;

// Ready-made effects.
namespace effects {
// Darkens the corners; strength 0..1.
FullScreenEffectPtr vignette(float strength = 0.35f);
// Turns the picture to grey by `amount` 0..1.
FullScreenEffectPtr desaturate(float amount = 1.0f);
}  // namespace effects

}  // namespace engine
