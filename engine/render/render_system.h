#pragma once
// Gathers cameras, lights and renderers and prepares each frame: particles advance in
// lateFrame (headless too, from the world's shared random generator), and render()
// builds the frame's draw lists and hands them to the installed back end. Without a
// back end (headless) the same lists are built and nothing is drawn.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/art/glyph_atlas.h"
#include "engine/core/system.h"
#include "engine/render/draw_collector.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_settings.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class ParticleSystem;
class World;
struct CameraView;

class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;
    // After every other system, so the overlay and all state are final.
    int order() const override { return 10000; }
    void lateFrame() override;
    void render() override;

    RenderSettings settings;

    void setBackend(std::unique_ptr<RenderBackend> backend) {
        backend_ = std::move(backend);
        redraw_ = true;
    }
    RenderBackend* backend() const { return backend_.get(); }

    // A window keeps its last picture: with this on, a frame whose signature matches the
    // last one drawn is not drawn again (the back end keeps showing the old one).
    void setDrawOnlyChanges(bool on) { drawOnlyChanges_ = on; }
    // The next frame is drawn whatever its signature (the picture was lost or resized).
    void requestRedraw() { redraw_ = true; }
    // A hidden or minimised window draws nothing.
    void setHidden(bool hidden) {
        if (hidden_ && !hidden) redraw_ = true;
        hidden_ = hidden;
    }
    // Whether the last render() handed a frame to the back end.
    bool drewLastFrame() const { return drewLast_; }
    // The last frame drew something new, a redraw is asked for, or particles are alive.
    bool inMotion() const override;
    uint64_t framesDrawn() const { return framesDrawn_; }
    // The frame prepared by the last render().
    const RenderFrame& lastFrame() const { return frame_; }

    // Registered components (in the order they woke); callers check isActiveAndEnabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    // Text glyphs shared by every TextMesh, and the textures its pages are drawn from.
    GlyphAtlas& glyphAtlas() { return atlas_; }
    const TexturePtr& atlasPage(int index);

    // Internal: registration by the components.
    void add(Camera* c) { cameras_.push_back(c); }
    void add(Light* l) { lights_.push_back(l); }
    void add(Renderer* r);
    void remove(Camera* c);
    void remove(Light* l);
    void remove(Renderer* r);

    static RenderSystem* of(const World& world);

private:
    void buildFrame(World& world);
    void buildPass(World& world, Camera& camera);
    void buildOverlay(World& world);
    void gatherLights();
    bool opaque(const TexturePtr& texture);

    RenderFrame frame_;
    std::unique_ptr<RenderBackend> backend_;
    std::vector<Camera*> cameras_;
    std::vector<Camera*> frameCameras_;
    // Kept from frame to frame so a steady frame allocates nothing for its passes.
    DrawCollector::Scratch collectScratch_;
    std::vector<std::vector<DrawCommand>> spareCommands_;
    std::vector<Light*> lights_;
    std::vector<Renderer*> renderers_;
    std::vector<ParticleSystem*> particles_;
    GlyphAtlas atlas_;
    std::vector<TexturePtr> atlasPages_;
    struct Opacity {
        std::weak_ptr<Texture> owner;
        uint64_t version = 0;
        bool opaque = false;
    };
    std::unordered_map<const Texture*, Opacity> opacity_;
    bool drawOnlyChanges_ = false;
    bool redraw_ = true;
    bool hidden_ = false;
    bool drewLast_ = false;
    uint64_t lastSignature_ = 0;
    uint64_t framesDrawn_ = 0;
};

}  // namespace engine
