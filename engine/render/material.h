#pragma once
// How a surface looks. Lit materials use soft Blinn-Phong shading (hemisphere
// ambient, wrapped diffuse, specular, a faint rim); unlit ones show colour x texture
// x vertex colour as they are. Materials are shared: change one and every renderer
// using it changes; clone() first for a per-object variant.
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_inputs.h"
#include "engine/render/texture.h"

namespace engine {

enum class Shading { Lit, Unlit };
// Opaque surfaces write depth and draw first; the others draw after them, back to front.
enum class BlendMode { Opaque, Transparent, Additive };
enum class CullMode { Back, Front, Off };

struct Material {
    std::string name;
    Shading shading = Shading::Lit;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    Color color = Color::white();
    TexturePtr texture;             // none: white
    RenderTargetPtr renderTarget;   // shown instead of `texture` when set
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    Color emission = Color::black();          // added after lighting
    Color specular{0.3f, 0.3f, 0.3f, 1};      // highlight colour; black for a matte surface
    float shininess = 32.0f;                  // Blinn-Phong exponent
    float rim = 1.0f;                         // scales the scene's rim light on this surface
    // A surface shader of its own (GLSL ES 3.00, the body defining void main()) in place
    // of the lit or unlit shading. It gets
    //   in vec3 vWorldPos; in vec3 vNormal; in vec2 vUv; in vec4 vColor;
    //   uniform sampler2D uTexture; uniform vec4 uColor; uniform vec3 uCameraPos;
    //   uniform float uTime; out vec4 fragColor (premultiplied)
    // and `inputs` declared as uniforms (see ShaderInputs). Empty: the built-in shading.
    std::string surfaceShader;
    ShaderInputs inputs;

    bool transparent() const { return blend != BlendMode::Opaque; }
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    static std::shared_ptr<Material> lit(Color color = Color::white());
    static std::shared_ptr<Material> unlit(Color color = Color::white(), TexturePtr texture = nullptr);
    // A lit surface you can see through (alpha from the colour and texture).
    static std::shared_ptr<Material> transparentLit(Color color);
};
using MaterialPtr = std::shared_ptr<Material>;

inline std::shared_ptr<Material> Material::lit(Color color) {
    auto m = std::make_shared<Material>();
    m->color = color;
    return m;
}

inline std::shared_ptr<Material> Material::unlit(Color color, TexturePtr texture) {
    auto m = std::make_shared<Material>();
    m->shading = Shading::Unlit;
    m->color = color;
    m->texture = std::move(texture);
    if (color.a < 1.0f) m->blend = BlendMode::Transparent;
    return m;
}

inline std::shared_ptr<Material> Material::transparentLit(Color color) {
    auto m = lit(color);
    m->blend = BlendMode::Transparent;
    return m;
}

}  // namespace engine
