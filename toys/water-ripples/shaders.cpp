/*
 * Holds the GLSL of the ripples and the lake as text, with starting values for its inputs. A
 * ripple effect is joined from fade(), the model's own wave() and a common main() that sums three
 * slots, scales the sum by the mask and shifts the picture by it. In a slot, xy is the centre, z
 * the progress and w a strength. Distances count in screen heights, so rings stay round in a wide
 * window.
 */
#include "toys/water-ripples/shaders.h"

#include <string>

namespace water_ripples::shaders {

namespace {

// Shared by the three models: each slot's wave (height h, slope s) from `wave()`, which a
// model defines; the picture is pushed along the slope, and slopes turned to the sky
// catch its light, so the crests glint.
const char* const kRippleMain = R"(
float mask() {
#ifdef SR_MASK
    vec3 m = _MaskTex_at(vUv).rgb;
    return 1.0 - clamp(max(m.r, max(m.g, m.b)), 0.0, 1.0);
#else
    return 1.0;
#endif
}
void addSlot(vec4 r, inout vec2 offset, inout float shine) {
    vec2 d = (vUv - r.xy) * vec2(uResolution.x / uResolution.y, 1.0);
    float dist = length(d);
    vec2 dir = dist > 1e-4 ? d / dist : vec2(0.0);
    float s;
    float h = wave(r, dist, s);
    offset += dir * h;
    // Light from up the screen (the sky): slopes facing it brighten, the others darken.
    shine += s * dot(dir, vec2(-0.35, 0.94));
}
void main() {
    vec2 offset = vec2(0.0);
    float shine = 0.0;
    addSlot(_Ripple1, offset, shine);
    addSlot(_Ripple2, offset, shine);
    addSlot(_Ripple3, offset, shine);
    float m = mask();
    vec2 uv = vUv + offset * m * vec2(uResolution.y / uResolution.x, 1.0) * 0.016;
    vec4 c = texture(uSource, clamp(uv, vec2(0.001), vec2(0.999)));
    float light = shine * m;
    c.rgb += vec3(1.0, 0.93, 0.8) * max(light, 0.0) * 0.42 - vec3(0.06, 0.08, 0.12) * max(-light, 0.0) * 0.6;
    fragColor = vec4(max(c.rgb, vec3(0.0)), c.a);
}
)";

// Progress 0 starts at the point, 1 and beyond shows nothing.
const char* const kFade = R"(
float fade(float progress) {
    float f = clamp(1.0 - progress, 0.0, 1.0);
    return f * sqrt(f) * smoothstep(0.0, 0.03, progress);
}
)";

// The order of the joined text matters: GLSL wants a function declared before its use, so fade()
// precedes wave() and wave() precedes main(). A new effect is made per call, so values changed on
// one leave the others alone.
engine::FullScreenEffectPtr effect(const char* name, const std::string& wave) {
    auto e = std::make_shared<engine::FullScreenEffect>();
    e->name = name;
    // An idle slot: progress 1 makes fade() return 0, and strength 0 silences the model that does
    // not call fade().
    for (const char* slot : {"_Ripple1", "_Ripple2", "_Ripple3"}) e->vectors[slot] = {0.5f, 0.5f, 1.0f, 0.0f};
    e->fragmentSource = std::string(kFade) + wave + kRippleMain;
    return e;
}

}  // namespace

// Rings behind a widening front, `_Gap` apart.
engine::FullScreenEffectPtr ripple1() {
    // x counts rings behind the front, one per 0.45 * _Gap, or 0.045 with the values below. At
    // progress 0.5 the front is at 0.5 * 0.65 = 0.325, so a pixel at distance 0.28 has x = 1 and a
    // train of exp(-0.4), about 0.67. Ahead of the front x is negative and the train dies off much
    // faster. The floor of 0.005 prevents a division by zero when _Gap is 0.
    auto e = effect("Ripple1", R"(
float wave(vec4 r, float dist, out float s) {
    float front = r.z * (_Spread + 0.35);
    float x = (front - dist) / max(_Gap * 0.45, 0.005);
    float train = x < 0.0 ? exp(-x * x * 4.0) : exp(-x * 0.4);
    float a = train * fade(r.z) * _Amplitude;
    s = cos(x * 6.2832) * a;
    return sin(x * 6.2832) * a;
}
)");
    e->floats = {{"_Spread", 0.3f}, {"_Amplitude", 0.8f}, {"_Gap", 0.1f}};
    return e;
}

// A wave train running out from the point, as strong as the slot's strength.
engine::FullScreenEffectPtr ripple2() {
    // Progress does not fade this model: the slot's w alone sets its size, times 30, so w = 0.02
    // gives 0.6. Crests move 16 / 24, about 0.67, over a full run of progress, close to the
    // front's 0.65.
    auto e = effect("Ripple2", R"(
float wave(vec4 r, float dist, out float s) {
    float front = r.z * (_Spread + 0.35);
    float inside = smoothstep(front, front - 0.08, dist);
    float phase = dist * _Frequence - r.z * _Velocity;
    float a = inside * r.w * 30.0;
    s = cos(phase) * a;
    return sin(phase) * a;
}
)");
    e->floats = {{"_Spread", 0.3f}, {"_Frequence", 24.0f}, {"_Velocity", 16.0f}};
    return e;
}

// One band of waves travelling out, `_WaveWidth` wide.
engine::FullScreenEffectPtr ripple3() {
    // The band is a bell curve centred on the front: with _WaveWidth 0.3 it falls to about 0.37 at
    // 0.075 to either side. uTime also moves the phase, so the waves slide within the band even
    // while progress stands still.
    auto e = effect("Ripple3", R"(
float wave(vec4 r, float dist, out float s) {
    float front = r.z * (_Spread + 0.35);
    float x = (dist - front) / max(_WaveWidth * 0.25, 0.005);
    float band = exp(-x * x);
    float phase = (dist - front) * _Frequence + uTime * _Speed * 0.1;
    float a = band * fade(r.z) * _Strength;
    s = cos(phase) * a;
    return sin(phase) * a;
}
)");
    e->floats = {{"_Frequence", 60.0f}, {"_Speed", 30.0f}, {"_Strength", 1.0f},
                 {"_WaveWidth", 0.3f},  {"_Spread", 0.3f}, {"_CurWaveDis", 1.0f}};
    return e;
}

// mask() returns 1 minus the brightest channel, so white gives 0 and stops both the shift and the
// shine. It has to be unlit, as shading would darken the white and let part of a ripple through.
engine::MaterialPtr rippleMask() {
    auto m = engine::Material::unlit(engine::Color::white());
    m->name = "Ripple Mask";
    return m;
}

engine::MaterialPtr lakeSurface() {
    auto m = std::make_shared<engine::Material>();
    m->name = "Lake Water";
    m->inputs.targets["_ReflectionTex"] = nullptr;  // the mirror's picture, set each frame
    // The shader uses p.xy / p.w directly as texture coordinates, so the matrix put here must
    // already map to the 0 to 1 range.
    m->inputs.matrices["_ProjMatrix"] = engine::Mat4::identity();
    // Weakens with distance: from 40 units on, the shader applies 0.4 of it, about 0.007.
    m->inputs.floats["_Distortion"] = 0.018f;
    m->inputs.vectors["_WaterColor"] = {0.07f, 0.13f, 0.22f, 1};
    m->inputs.vectors["_SunDir"] = {-0.1f, 0.16f, 1.0f, 0};  // towards the low sun, ahead
    m->inputs.vectors["_SunColor"] = {1.0f, 0.78f, 0.55f, 1};
    // The wave slopes tilt one normal, which then drives everything else: the shift of the mirror
    // lookup, the mix and the sun's glint. The mirror's share is 0.35 when looking straight along
    // the normal and rises to 1 at a grazing angle, so near water shows more of _WaterColor.
    // Clamping the lookup keeps bent coordinates inside the picture.
    m->surfaceShader = R"(
void main() {
    vec4 p = _ProjMatrix * vec4(vWorldPos, 1.0);
    vec2 uv = p.xy / p.w;
    // Wind ripples: a few travelling waves, their slopes bending the normal.
    vec2 q = vWorldPos.xz;
    float t = uTime;
    vec2 g = vec2(0.8, 0.3) * cos(dot(q, vec2(0.8, 0.3)) * 2.3 + t * 1.1)
           + vec2(-0.45, 0.9) * cos(dot(q, vec2(-0.45, 0.9)) * 3.7 + t * 1.6) * 0.7
           + vec2(0.2, -1.0) * cos(dot(q, vec2(0.2, -1.0)) * 6.9 + t * 2.2) * 0.4
           + vec2(1.0, 0.1) * cos(dot(q, vec2(1.0, 0.1)) * 11.0 - t * 2.9) * 0.25;
    vec3 n = normalize(vec3(-g.x * 0.09, 1.0, -g.y * 0.09));
    vec3 v = normalize(uCameraPos - vWorldPos);
    float far = clamp(length(uCameraPos - vWorldPos) / 40.0, 0.0, 1.0);
    uv += n.xz * _Distortion * (1.0 - 0.6 * far);
    vec3 refl = _ReflectionTex_at(clamp(uv, vec2(0.002), vec2(0.998))).rgb;
    float fres = 0.35 + 0.65 * pow(1.0 - max(dot(n, v), 0.0), 3.0);
    vec3 c = mix(_WaterColor.rgb, refl, fres);
    vec3 l = normalize(_SunDir.xyz);
    vec3 h = normalize(l + v);
    float glint = pow(max(dot(n, h), 0.0), 220.0);
    c += _SunColor.rgb * glint * 1.6;
    fragColor = vec4(c, 1.0);
}
)";
    return m;
}

}  // namespace water_ripples::shaders
