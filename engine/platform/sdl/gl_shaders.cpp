/*
 * Holds GLSL ES 3.00 sources as string constants, assembles fragment shaders for custom effects
 * and materials, and compiles and links source pairs into programs. The assembled shaders share
 * one layout: version line, keyword defines, built-in declarations, declared inputs, then the
 * caller's own body. The built-in fragment shaders take textures as premultiplied and write
 * premultiplied colour, so blending has to match. Nothing is cached here: each build makes a new
 * GL program that the caller owns, and building needs a current GL context.
 */
#include "engine/platform/sdl/gl_shaders.h"

#include <vector>

namespace engine::gl {

// The locations must agree with the Attribute enum. A mat4 attribute fills four slots and a mat3
// three, so aModel takes 4 to 7 and aNormalMatrix 8 to 10. The flip comes after the scale and
// offset: with uFlipV at 1, a transformed v of 0.25 is sampled at 0.75. vNormal is left
// unnormalised because interpolation would change its length anyway; kMeshFragment normalises it.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;         // per instance
layout(location = 8) in mat3 aNormalMatrix;  // per instance
uniform mat4 uViewProj;
uniform vec4 uUvTransform;  // scale in xy, offset in zw
uniform float uFlipV;       // 1 for pictures stored top row first
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vec2 uv = aUv * uUvTransform.xy + uUvTransform.zw;
    vUv = vec2(uv.x, mix(uv.y, 1.0 - uv.y, uFlipV));
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

// Soft shading: a sky/ground ambient, diffuse wrapped a little past the terminator so
// shadows never go hard, Blinn-Phong highlights and a faint rim on the silhouette.
// Lighting happens on linear values: surface colours come in as displayed and go out
// so; the light colours arrive already linear (converted once per frame on the CPU).
const char* const kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uSpecular;       // linear, like every light colour below
uniform float uShininess;
uniform float uRim;
uniform int uLit;
uniform vec3 uCameraPos;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uRimColor;
uniform int uLightCount;
uniform vec4 uLightPos[8];    // w = 0: direction towards the light; w = 1: position
uniform vec3 uLightColor[8];
uniform float uLightRange[8];
out vec4 fragColor;

vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 toDisplay(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }

void main() {
    vec4 tex = texture(uTexture, vUv);  // premultiplied
    vec4 tint = vec4(uColor.rgb * uColor.a, uColor.a) * vec4(vColor.rgb * vColor.a, vColor.a);
    vec4 base = tex * tint;
    float a = base.a;
    vec3 albedo = a > 0.0 ? base.rgb / a : vec3(0.0);
    if (uLit == 0) {
        vec3 c = albedo + uEmission;
        fragColor = vec4(c * a, a);
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uCameraPos - vWorldPos);
    vec3 alb = toLinear(albedo);
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 highlight = vec3(0.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= uLightCount) break;
        vec3 l;
        float att = 1.0;
        if (uLightPos[i].w == 0.0) {
            l = uLightPos[i].xyz;
        } else {
            vec3 d = uLightPos[i].xyz - vWorldPos;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            float f = clamp(1.0 - (dist * dist) / (uLightRange[i] * uLightRange[i]), 0.0, 1.0);
            att = f * f;
        }
        vec3 lc = uLightColor[i] * att;
        float ndl = dot(n, l);
        light += lc * max((ndl + 0.35) / 1.35, 0.0);
        vec3 h = normalize(l + v);
        float s = pow(max(dot(n, h), 0.0), uShininess) * smoothstep(0.0, 0.2, ndl);
        highlight += lc * s;
    }
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * uRim;
    vec3 c = alb * light + uSpecular * highlight + uRimColor * rim;
    // A gentle shoulder keeps bright faces from clipping to flat white.
    c = c / (1.0 + 0.12 * c);
    c = toDisplay(c) + uEmission;
    fragColor = vec4(c * a, a);
}
)";

// There is no model matrix, so positions must already be in the space uViewProj expects. Location
// 1 is skipped to keep the slots shared with meshes. uFlipV has the opposite sense to the one in
// kMeshVertex: here 0 suits pictures stored top row first, so the same value cannot be passed to
// both programs.
const char* const kBatchVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform float uFlipV;  // 1 for pictures drawn bottom row first (render targets)
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = vec2(aUv.x, mix(aUv.y, 1.0 - aUv.y, uFlipV));
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The vertex colour arrives with straight alpha and is premultiplied here to match the texture.
// White at alpha 0.5 becomes 0.5 in all four channels, which halves the texel's colour and its
// alpha together.
const char* const kBatchFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// One triangle over the whole viewport; uUvRect picks the part of the source it shows.
const char* const kFullscreenVertex = R"(#version 300 es
uniform vec4 uUvRect;
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = uUvRect.xy + p * uUvRect.zw;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Passes alpha through untouched. Its vUv comes from kFullscreenVertex, so uUvRect decides which
// part of the source is copied.
const char* const kCopyFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
out vec4 fragColor;
void main() { fragColor = texture(uSource, vUv); }
)";

namespace {
// A keyword GLOW becomes a define with no value, so shader code should test it with #ifdef; a bare
// #if GLOW has no expression to evaluate.
std::string keywordLines(const ShaderInputs& in) {
    std::string s;
    for (const auto& k : in.keywords) s += "#define " + k + "\n";
    return s;
}
// Only names go into the source, so changing a value needs no rebuild, while adding or renaming an
// input does. All names share one global scope: they must be valid GLSL identifiers, differ across
// the five kinds, and not clash with built-in declarations such as uTime.
std::string inputUniforms(const ShaderInputs& in) {
    std::string s;
    for (const auto& [name, value] : in.floats) s += "uniform float " + name + ";\n";
    for (const auto& [name, value] : in.vectors) s += "uniform vec4 " + name + ";\n";
    for (const auto& [name, value] : in.matrices) s += "uniform mat4 " + name + ";\n";
    // NAME_at(uv) reads either kind of picture upright: uv from the bottom left, like vUv.
    for (const auto& [name, value] : in.textures)
        s += "uniform sampler2D " + name + ";\nvec4 " + name + "_at(vec2 uv) { return texture(" + name +
             ", vec2(uv.x, 1.0 - uv.y)); }\n";
    // Targets hold their bottom row first, so v is used as it is: 0.25 stays 0.25 here, where the
    // texture version above reads 0.75.
    for (const auto& [name, value] : in.targets)
        s += "uniform sampler2D " + name + ";\nvec4 " + name + "_at(vec2 uv) { return texture(" + name + ", uv); }\n";
    return s;
}
}  // namespace

std::string effectFragment(const FullScreenEffect& effect) {
    std::string s =
        "#version 300 es\n"
        "precision highp float;\n";
    // The defines must follow the #version line, which GLSL requires to come first.
    s += keywordLines(effect);
    s +=
        "in vec2 vUv;\n"
        "uniform sampler2D uSource;\n"
        "uniform vec2 uResolution;\n"
        "uniform float uTime;\n"
        "out vec4 fragColor;\n";
    s += inputUniforms(effect);
    // Restarts line numbering, so compiler messages count from the first line of the effect's own
    // source.
    s += "#line 1\n";
    // The body is appended verbatim: it must define main and must not bring its own #version line.
    s += effect.fragmentSource;
    return s;
}

// The four varyings repeat the outputs of kMeshVertex; a differing type would make linking against
// it fail. Lights, emission and specular are not declared, so a surface shader that wants them
// must receive them as inputs.
std::string surfaceFragment(const Material& material) {
    std::string s =
        "#version 300 es\n"
        "precision highp float;\n";
    s += keywordLines(material.inputs);
    s +=
        "in vec3 vWorldPos;\n"
        "in vec3 vNormal;\n"
        "in vec2 vUv;\n"
        "in vec4 vColor;\n"
        "uniform sampler2D uTexture;\n"
        "uniform vec4 uColor;\n"
        "uniform vec3 uCameraPos;\n"
        "uniform float uTime;\n"
        "out vec4 fragColor;\n";
    s += inputUniforms(material.inputs);
    s += "#line 1\n";
    s += material.surfaceShader;
    return s;
}

namespace {
// Returns a shader the caller must delete, or 0 with the driver's message in log. On success log
// is left alone.
GLuint compile(GLenum type, const char* source, std::string& log) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length includes the terminating null and is 0 when there is no message.
        // Keeping at least one zeroed byte makes the text a valid empty string in that case.
        std::vector<char> text(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, text.data());
        log = text.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GLuint buildProgram(const char* vertexSource, const char* fragmentSource, std::string& log) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) return 0;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        // The vertex shader has already compiled by now and would leak without this.
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it once the program goes, so both exits
    // below need no shader cleanup.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> text(static_cast<size_t>(len > 1 ? len : 1));
        // The message has to be copied out before the program is deleted, since its log goes with
        // it.
        glGetProgramInfoLog(p, len, nullptr, text.data());
        log = text.data();
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace engine::gl
