/*
 * Folds a prepared frame into one 64-bit value, and tells separately whether its shaders read the
 * clock. The add functions feed a single Hasher field by field, so the order of calls is part of
 * the result. Meshes and textures count by address and version, materials by address and their
 * current values. When the overlay covers the screen, the passes, mesh draws and scene batches are
 * left out, but the vertex and index arrays are still hashed whole.
 */
#include "engine/render/frame_signature.h"

#include <cstring>
#include <type_traits>

namespace engine {
namespace {

// Word-at-a-time multiply-rotate mix; quality enough to tell frames apart, fast enough
// to run over every vertex of a frame.
class Hasher {
public:
    void word(uint64_t w) {
        h_ ^= w * 0x9E3779B97F4A7C15ull;
        // Multiplying carries changes only towards higher bits; the rotation brings the high ones
        // back down so the next step spreads them too.
        h_ = (h_ << 31 | h_ >> 33) * 0xBF58476D1CE4E5B9ull;
    }
    void bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        // The length goes first because the tail is padded with zeros: the bytes {1} and {1, 0}
        // give the same tail word and differ only here. Twelve bytes become three words: 12, the
        // first eight bytes and the last four padded.
        word(n);
        for (; n >= 8; n -= 8, p += 8) {
            uint64_t w;
            // Copied rather than read through a cast pointer, as the data need not be aligned to
            // eight bytes.
            std::memcpy(&w, p, 8);
            word(w);
        }
        uint64_t tail = 0;
        if (n > 0) std::memcpy(&tail, p, n);  // an empty vector's data() may be null
        word(tail);
    }
    template <class T>
    void pod(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        // The raw bytes count, not equality of values: 0.0f and -0.0f hash differently.
        bytes(&value, sizeof value);
    }
    void pointer(const void* p) { word(reinterpret_cast<uintptr_t>(p)); }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0x84222325CBF29CE4ull;
};

void addTexture(Hasher& h, const TexturePtr& t) {
    h.pointer(t.get());
    // The address alone would miss a texture changed in place.
    if (t) h.word(t->version());
}

void addTarget(Hasher& h, const RenderTargetPtr& t) {
    h.pointer(t.get());
    if (t) {
        // Width fills the high half and height the low one. The 32-bit cast stops a negative
        // height from spreading its sign bits into the width.
        h.word(static_cast<uint64_t>(t->width()) << 32 | static_cast<uint32_t>(t->height()));
        h.word(t->multisample());
    }
}

// The length keeps neighbouring strings apart: "ab", "c" doesn't feed the same words as "a", "bc".
void addText(Hasher& h, const std::string& s) {
    h.word(s.size());
    h.bytes(s.data(), s.size());
}

// Names are hashed with their values, so moving a value to another uniform changes the result. The
// order in which the containers are walked counts too.
void addInputs(Hasher& h, const ShaderInputs& in) {
    for (const auto& [name, v] : in.floats) {
        addText(h, name);
        h.pod(v);
    }
    for (const auto& [name, v] : in.vectors) {
        addText(h, name);
        h.pod(v);
    }
    for (const auto& [name, v] : in.matrices) {
        addText(h, name);
        h.pod(v);
    }
    for (const auto& [name, t] : in.textures) {
        addText(h, name);
        addTexture(h, t);
    }
    for (const auto& [name, t] : in.targets) {
        addText(h, name);
        addTarget(h, t);
    }
    for (const auto& k : in.keywords) addText(h, k);
}

void addMaterial(Hasher& h, const Material* m) {
    h.pointer(m);
    if (!m) return;
    // One byte per enum: Lit (0), Transparent (1) and Off (2) pack to 256 + 131072 = 131328. This
    // needs each value to stay below 256.
    h.word(static_cast<uint64_t>(m->shading) | static_cast<uint64_t>(m->blend) << 8 |
           static_cast<uint64_t>(m->cull) << 16);
    // Materials can be edited in place and no version is read here, so the fields themselves are
    // hashed.
    h.pod(m->color);
    addTexture(h, m->texture);
    addTarget(h, m->renderTarget);
    h.pod(m->textureScale);
    h.pod(m->textureOffset);
    h.pod(m->emission);
    h.pod(m->specular);
    h.pod(m->shininess);
    h.pod(m->rim);
    addText(h, m->surfaceShader);
    // The inputs are declared only for a surface shader, so without one they can change without
    // forcing a redraw.
    if (!m->surfaceShader.empty()) addInputs(h, m->inputs);
}

void addBatch(Hasher& h, const BatchDraw& b) {
    addTexture(h, b.texture);
    addTarget(h, b.renderTarget);
    h.word(static_cast<uint64_t>(b.blend));
    h.word(static_cast<uint64_t>(b.firstIndex) << 32 | b.indexCount);
    // The flag tells a batch without a clip from one that has one, whatever its rectangle.
    h.word(b.clip.has_value());
    if (b.clip) h.pod(*b.clip);
}

}  // namespace

uint64_t frameSignature(const RenderFrame& f) {
    Hasher h;
    h.word(static_cast<uint64_t>(f.width) << 32 | static_cast<uint32_t>(f.height));
    h.word(static_cast<uint64_t>(f.msaaSamples));
    h.pod(f.ambientSky);
    h.pod(f.ambientGround);
    h.pod(f.rimColor);
    for (const LightData& l : f.lights) {
        h.word(l.directional);
        h.pod(l.direction);
        h.pod(l.position);
        h.pod(l.color);
        h.pod(l.range);
    }
    h.word(f.overlayCoversScreen);
    for (const CameraPass& p : f.passes) {
        if (f.overlayCoversScreen) break;
        h.pod(p.view);
        h.pod(p.projection);
        h.pod(p.position);
        h.pod(p.viewport);
        h.word(static_cast<uint64_t>(p.clear));
        h.pod(p.clearColor);
        h.pod(p.clearTop);
        addTarget(h, p.target);
        h.word(p.invertCulling);
        for (const FullScreenEffectPtr& e : p.effects) {
            h.pointer(e.get());
            addText(h, e->fragmentSource);
            // Passes the effect as its ShaderInputs base, so the same walk serves effects and
            // materials.
            addInputs(h, *e);
        }
        for (const DrawCommand& c : p.commands) {
            // Commands refer to meshes and batches by index, so regrouping or reordering draws
            // changes the signature even if the lists themselves stay equal.
            h.word(static_cast<uint64_t>(c.kind) << 32 | c.index);
            h.word(c.count);
        }
    }
    for (const MeshDraw& m : f.meshes) {
        if (f.overlayCoversScreen) break;
        h.pointer(m.mesh.get());
        if (m.mesh) h.word(m.mesh->version());
        h.pod(m.model);
        addMaterial(h, m.material.get());
    }
    h.word(f.batches.size());
    if (!f.overlayCoversScreen)
        for (const BatchDraw& b : f.batches) addBatch(h, b);
    // Scene and overlay batches are hashed alike; the two counts keep a batch that moves from one
    // list to the other from going unnoticed.
    h.word(f.overlay.size());
    for (const BatchDraw& b : f.overlay) addBatch(h, b);
    h.bytes(f.vertices.data(), f.vertices.size() * sizeof(BatchVertex));
    h.bytes(f.indices.data(), f.indices.size() * sizeof(uint32_t));
    return h.value();
}

bool frameIsAnimated(const RenderFrame& f) {
    // Scene shaders can't show through a covering overlay, so the clock doesn't matter.
    if (f.overlayCoversScreen) return false;
    for (const CameraPass& p : f.passes)
        for (const FullScreenEffectPtr& e : p.effects)
            if (e->fragmentSource.find("uTime") != std::string::npos) return true;
    for (const MeshDraw& m : f.meshes)
        if (m.material && m.material->surfaceShader.find("uTime") != std::string::npos) return true;
    return false;
}

}  // namespace engine
