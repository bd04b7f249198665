/*
 * Builds ready-made effects by pairing a GLSL body with default values; each key in floats must
 * match the uniform name the body uses.
 */
#include "engine/render/full_screen_effect.h"

namespace engine::effects {

FullScreenEffectPtr vignette(float strength) {
    auto e = std::make_shared<FullScreenEffect>();
    e->name = "Vignette";
    e->floats["uStrength"] = strength;
    // The x distance is scaled by the aspect ratio to keep the falloff round. Beyond 0.75 the full
    // strength applies: 0.35 leaves 65% of the colour.
    e->fragmentSource = R"(
void main() {
    vec4 c = texture(uSource, vUv);
    vec2 d = vUv - 0.5;
    float v = 1.0 - uStrength * smoothstep(0.2, 0.75, length(d * vec2(uResolution.x / uResolution.y, 1.0)));
    fragColor = vec4(c.rgb * v, c.a);
}
)";
    return e;
}

FullScreenEffectPtr desaturate(float amount) {
    auto e = std::make_shared<FullScreenEffect>();
    e->name = "Desaturate";
    e->floats["uAmount"] = amount;
    e->fragmentSource = R"(
void main() {
    vec4 c = texture(uSource, vUv);
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(c.rgb, vec3(g), uAmount), c.a);
}
)";
    return e;
}

}  // namespace engine::effects
