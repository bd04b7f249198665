#pragma once
// What a custom shader (a full-screen effect or a material's surface shader) is given
// besides the engine's own inputs: one uniform per entry, declared for the shader, and
// keywords that become `#define NAME` lines so one source serves several variants.
//
// Pictures: each texture or target NAME also gets `vec4 NAME_at(vec2 uv)`, which reads it
// upright, uv from the bottom left like vUv: a picture made at the screen's shape lines up
// with the screen, whichever kind it is. (A plain texture(NAME, uv) reads a texture with
// v = 0 at its image's top row, and a target with v = 0 at its bottom row.)
#include <map>
#include <set>
#include <string>

#include "engine/math/mat4.h"
#include "engine/math/vec.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace engine {

struct ShaderInputs {
    std::map<std::string, float> floats;        // uniform float
    std::map<std::string, Vec4> vectors;        // uniform vec4
    std::map<std::string, Mat4> matrices;       // uniform mat4
    std::map<std::string, TexturePtr> textures;     // uniform sampler2D (none: white)
    std::map<std::string, RenderTargetPtr> targets; // uniform sampler2D (none: clear)
    std::set<std::string> keywords;             // #define NAME

    void setKeyword(const std::string& name, bool on) {
        if (on)
            keywords.insert(name);
        else
            keywords.erase(name);
    }
    bool hasKeyword(const std::string& name) const { return keywords.count(name) != 0; }
};

}  // namespace engine
