/*
 * Turns the registered cameras, lights and renderers into one RenderFrame and hands it to the back
 * end. render() calls buildFrame, which gathers the lights, sorts the cameras, lets buildPass cull
 * and collect for each of them, and appends the 2D overlay last, all writing into frame_. That
 * frame is rebuilt even when nothing is drawn, so visibility flags and lastFrame() stay current
 * without a window. The component lists hold raw pointers that are not owned, so a component has
 * to be removed before it is destroyed.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/dump.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/atlas_page_texture.h"
#include "engine/render/camera.h"
#include "engine/render/draw_collector.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/frame_signature.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kMaxLights = 8;

// The main camera's view of an object, in window pixels from the top left. UI elements
// are placed by the UI's own locator, so they are left alone here whatever the order.
std::optional<Vec2> locateOnScreen(const GameObject& object) {
    // This test comes before the camera is looked up, so a UI element gets no answer from here
    // even when its position happens to project onto the screen.
    for (const auto& c : object.components())
        if (c->typeName() == "engine::RectTransform") return std::nullopt;
    Camera* cam = Camera::main(object.world());
    if (!cam || cam->targetTexture) return std::nullopt;
    Vec3 s = cam->worldToScreenPoint(object.transform().position());
    const Screen& screen = object.world().screen;
    float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // Written as !(z > 0) so that a NaN depth is refused along with points behind the camera.
    // Points exactly on the window's edge still count as on screen.
    if (!(s.z > 0) || s.x < 0 || s.y < 0 || s.x > w || s.y > h) return std::nullopt;
    // The camera measures y from the bottom and the caller wants it from the top: in a window 960
    // high, y = 200 becomes 760.
    return Vec2{s.x, h - s.y};
}

// A point p is on the inner side when dot(n, p) + d >= 0. The normal is not scaled to unit length,
// so that sum gives a side, not a distance.
struct Plane {
    Vec3 n;
    float d;
};

// The six clip planes of a view-projection matrix (GL clip space, -w..w).
void frustumPlanes(const Mat4& m, Plane out[6]) {
    auto row = [&](int r) { return Vec4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto make = [](Vec4 a, Vec4 b, float s) {
        return Plane{{a.x + s * b.x, a.y + s * b.y, a.z + s * b.z}, a.w + s * b.w};
    };
    // Clip space keeps -w <= x, which is w + x >= 0, so the left plane is row 3 plus row 0 and the
    // right plane row 3 minus row 0. The same pairs follow for bottom and top, then near and far.
    out[0] = make(r3, r0, 1);
    out[1] = make(r3, r0, -1);
    out[2] = make(r3, r1, 1);
    out[3] = make(r3, r1, -1);
    out[4] = make(r3, r2, 1);
    out[5] = make(r3, r2, -1);
}

bool intersects(const Plane planes[6], const Bounds& b) {
    for (int i = 0; i < 6; ++i) {
        const Plane& p = planes[i];
        float r = b.extents.x * std::fabs(p.n.x) + b.extents.y * std::fabs(p.n.y) + b.extents.z * std::fabs(p.n.z);
        // A little slack keeps flat things lying exactly on a plane.
        if (Vec3::dot(p.n, b.center) + p.d + r < -1e-5f) return false;
    }
    return true;
}

// An untinted, unclipped, axis-aligned quad over the whole screen.
bool coversScreen(const DrawItem2D& item, int width, int height) {
    // Any colour will do as long as its alpha is full; one that lets the picture below show
    // through must not hide it.
    if (item.color.a < 1.0f || item.clip) return false;
    const Vec2* c = item.corners;
    bool axisAligned = c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
    // Taking min and max of opposite corners lets mirrored quads count too.
    return axisAligned && std::min(c[0].x, c[1].x) <= 0 && std::max(c[0].x, c[1].x) >= static_cast<float>(width) &&
           std::min(c[0].y, c[3].y) <= 0 && std::max(c[0].y, c[3].y) >= static_cast<float>(height);
}

// Layers outside 0 to 31 have no bit in the mask, so they show to every camera; testing them first
// also keeps the shift in range. With mask 5, layers 0 and 2 are seen and layer 1 is not.
bool layerVisible(uint32_t mask, int layer) { return layer < 0 || layer > 31 || ((mask >> layer) & 1u) != 0; }

}  // namespace

// The flag is shared by all render systems, so a second one does not register the locator again.
// One registration is enough because the function finds its world through the object it is given.
RenderSystem::RenderSystem() {
    static bool locatorAdded = false;
    if (!locatorAdded) {
        locatorAdded = true;
        addScreenLocator(locateOnScreen);
    }
}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::of(const World& world) { return world.findSystem<RenderSystem>(); }

void RenderSystem::add(Renderer* r) {
    renderers_.push_back(r);
    // Particle systems sit in both lists: renderers_ for drawing, particles_ for stepping in
    // lateFrame and for inMotion.
    if (auto* p = dynamic_cast<ParticleSystem*>(r)) particles_.push_back(p);
}

void RenderSystem::remove(Camera* c) { cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end()); }
void RenderSystem::remove(Light* l) { lights_.erase(std::remove(lights_.begin(), lights_.end(), l), lights_.end()); }

void RenderSystem::remove(Renderer* r) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), r), renderers_.end());
    // Compared through the base pointer, so no cast is needed, and a renderer that is no particle
    // system simply matches nothing.
    particles_.erase(std::remove(particles_.begin(), particles_.end(), r), particles_.end());
}

// The reference points into atlasPages_, which grows on demand, so a later call with a higher
// index can move it; copy the pointer to keep it.
const TexturePtr& RenderSystem::atlasPage(int index) {
    size_t i = static_cast<size_t>(index);
    if (atlasPages_.size() <= i) atlasPages_.resize(i + 1);
    if (followAtlasPage(atlasPages_[i], atlas_, index)) atlasPages_[i]->name = "GlyphAtlas";
    return atlasPages_[i];
}

// Scanning every pixel is slow, so the answer is cached until the texture's version changes. The
// weak owner guards against a new texture at the address of a freed one: the old owner no longer
// locks to the same object and the scan runs again. No texture counts as opaque, an empty image
// does not.
bool RenderSystem::opaque(const TexturePtr& texture) {
    if (!texture) return true;
    Opacity& o = opacity_[texture.get()];
    if (o.owner.lock() == texture && o.version == texture->version()) return o.opaque;
    o.owner = texture;
    o.version = texture->version();
    const auto& px = texture->image().pixels();
    o.opaque = !px.empty() && std::all_of(px.begin(), px.end(), [](Rgba8 p) { return p.a == 255; });
    return o.opaque;
}

bool RenderSystem::inMotion() const {
    if (drewLast_ || redraw_) return true;
    for (const ParticleSystem* p : particles_)
        if (p->isActiveAndEnabled() && p->isAlive()) return true;
    return false;
}

void RenderSystem::lateFrame() {
    // Indexing: a finished system may destroy its object, which only takes effect later.
    for (size_t i = 0; i < particles_.size(); ++i) {
        ParticleSystem* p = particles_[i];
        if (p->isActiveAndEnabled()) p->simulate(p->time().deltaTime);
    }
}

void RenderSystem::render() {
    World* world = World::current();
    if (!world) return;
    buildFrame(*world);
    drewLast_ = false;
    // Leaving here keeps redraw_ set, so a redraw asked for while hidden still happens once the
    // window shows again.
    if (!backend_ || hidden_) return;
    if (drawOnlyChanges_) {
        uint64_t signature = frameSignature(frame_);
        // An animated frame is drawn even when its signature matches the last one.
        bool same = signature == lastSignature_ && !redraw_ && !frameIsAnimated(frame_);
        lastSignature_ = signature;
        if (same) return;
    }
    redraw_ = false;
    backend_->drawFrame(frame_);
    drewLast_ = true;
    ++framesDrawn_;
}

void RenderSystem::gatherLights() {
    // Directional lights go in first, so the limit cuts the others: with 3 directional and 7 other
    // lights, all 3 are kept and the first 5 of the rest.
    for (int pass = 0; pass < 2; ++pass)
        for (Light* l : lights_) {
            if (!l->isActiveAndEnabled() || static_cast<int>(frame_.lights.size()) >= kMaxLights) continue;
            bool directional = l->type == LightType::Directional;
            if (directional != (pass == 0)) continue;
            LightData d;
            d.directional = directional;
            d.direction = l->transform().forward();
            d.position = l->transform().position();
            d.color = l->color * l->intensity;
            d.color.a = 1;
            d.range = l->range;
            frame_.lights.push_back(d);
        }
    if (frame_.lights.empty() && settings.defaultLight) {
        LightData d;
        d.direction = Quat::euler(50, -30, 0) * Vec3::forward();
        d.color = Color(1.0f, 0.97f, 0.92f);
        frame_.lights.push_back(d);
    }
}

void RenderSystem::buildFrame(World& world) {
    // The command lists are emptied but keep their memory, and are set aside before frame_.clear()
    // so that buildPass can take them up again.
    for (CameraPass& p : frame_.passes) {
        p.commands.clear();
        spareCommands_.push_back(std::move(p.commands));
    }
    frame_.clear();
    frame_.width = world.screen.width;
    frame_.height = world.screen.height;
    frame_.time = static_cast<float>(world.time.time);
    frame_.msaaSamples = settings.msaaSamples;
    frame_.ambientSky = settings.ambientSky;
    frame_.ambientGround = settings.ambientGround;
    frame_.rimColor = settings.rimColor;
    gatherLights();
    // Cleared once here, not in each pass, so that being seen by one camera is enough to stay
    // visible.
    for (Renderer* r : renderers_) r->visible_ = false;

    // Cameras by depth, those drawing into targets first so that screen cameras can show
    // their pictures; an in-place insertion sort keeps equal ones in order without allocating.
    std::vector<Camera*>& cams = frameCameras_;
    cams.clear();
    for (Camera* c : cameras_) {
        // A request draws a disabled camera for this frame as long as its object is active. It is
        // cleared whether or not it was met, so it never carries over.
        const bool asked = c->renderRequested() && c->gameObject()->activeInHierarchy();
        c->clearRenderRequest();
        if (c->isActiveAndEnabled() || asked) cams.push_back(c);
    }
    auto before = [](const Camera* a, const Camera* b) {
        bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        // A screen camera at depth 0, a target camera at depth 5 and a screen camera at depth -1
        // end up as 5, -1, 0.
        return ta != tb ? ta : a->depth < b->depth;
    };
    for (size_t i = 1; i < cams.size(); ++i)
        for (size_t j = i; j > 0 && before(cams[j], cams[j - 1]); --j) std::swap(cams[j], cams[j - 1]);
    for (Camera* c : cams) buildPass(world, *c);
    buildOverlay(world);
}

void RenderSystem::buildPass(World&, Camera& camera) {
    Rect px = camera.pixelRect();
    if (px.width <= 0 || px.height <= 0) return;
    CameraView v;
    v.view = camera.drawingView();
    v.projection = camera.drawingProjection();
    v.viewProjection = v.projection * v.view;
    const Transform& t = camera.transform();
    v.position = t.position();
    v.forward = t.forward();
    v.right = t.right();
    v.up = t.up();
    v.orthographic = camera.orthographic();
    v.orthographicSize = camera.orthographicSize;
    v.fieldOfView = camera.fieldOfView;
    v.pixelRect = px;

    Plane planes[6];
    frustumPlanes(v.viewProjection, planes);
    DrawCollector collector(frame_, v, collectScratch_, settings.instancing);
    collector.setReplacement(camera.replacementMaterial);
    for (size_t i = 0; i < renderers_.size(); ++i) {
        Renderer* r = renderers_[i];
        if (!r->isActiveAndEnabled() || !layerVisible(camera.cullingMask, r->gameObject()->layer)) continue;
        if (!intersects(planes, r->bounds())) continue;
        r->visible_ = true;
        collector.setCurrent(r);
        r->collect(collector);
        collector.endTriangles();  // in case a renderer left a run open
    }

    CameraPass pass;
    if (!spareCommands_.empty()) {
        pass.commands = std::move(spareCommands_.back());
        spareCommands_.pop_back();
    }
    pass.view = v.view;
    pass.projection = v.projection;
    pass.position = v.position;
    pass.viewport = px;
    pass.clearArea = px;
    // A camera whose viewport spans the full width clears whole window rows, including columns
    // that its pixel rectangle leaves out.
    if (!camera.targetTexture && camera.viewport.x <= 0 && camera.viewport.xMax() >= 1)
        pass.clearArea = Rect(0, px.y, static_cast<float>(frame_.width), px.height);
    pass.clear = camera.clearFlags;
    pass.clearColor = camera.backgroundColor;
    pass.clearTop = camera.backgroundTop;
    pass.target = camera.targetTexture;
    pass.invertCulling = camera.invertCulling;
    for (const auto& e : camera.effects)
        if (e && e->enabled) pass.effects.push_back(e);
    collector.finish(pass);
    frame_.passes.push_back(std::move(pass));
}

void RenderSystem::buildOverlay(World& world) {
    DrawList2D* list = world.findSystem<DrawList2D>();
    if (!list) return;
    const std::vector<DrawItem2D>& items = list->items();
    // Whatever lies under the last opaque full-screen picture cannot be seen.
    size_t first = 0;
    // Searches from the top down, so the first match hides the most.
    for (size_t i = items.size(); i-- > 0;)
        if (coversScreen(items[i], frame_.width, frame_.height) && opaque(items[i].texture)) {
            first = i;
            frame_.overlayCoversScreen = true;
            break;
        }
    for (size_t i = first; i < items.size(); ++i) {
        const DrawItem2D& item = items[i];
        uint32_t base = static_cast<uint32_t>(frame_.vertices.size());
        for (int i = 0; i < 4; ++i) frame_.vertices.push_back({Vec3{item.corners[i], 0}, item.uv[i], item.color});
        BatchDraw* last = frame_.overlay.empty() ? nullptr : &frame_.overlay.back();
        // Only neighbours with the same texture and clip share a batch, because merging across
        // others would change what lies on top: A, A, B, A gives three batches.
        if (!last || last->texture != item.texture || last->clip != item.clip) {
            BatchDraw b;
            b.texture = item.texture;
            b.clip = item.clip;
            b.firstIndex = static_cast<uint32_t>(frame_.indices.size());
            frame_.overlay.push_back(std::move(b));
            last = &frame_.overlay.back();
        }
        // Two triangles over the four corners just added; with base 40 they are 40, 43, 42 and 40,
        // 42, 41.
        uint32_t q[6] = {0, 3, 2, 0, 2, 1};
        for (uint32_t k : q) frame_.indices.push_back(base + k);
        last->indexCount += 6;
    }
}

}  // namespace engine
