/*
 * Draws the scene as seen in a flat surface and hands the picture to that surface's material.
 * lateUpdate() asks renderFor() for the main camera's mirror; it keeps one hidden camera for each
 * viewing camera and one texture shared by them. Both are made on first need, and onDisable()
 * drops them, so the next renderFor() starts afresh.
 */
#include "toys/water-ripples/WaterReflection.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

// Shared by all instances: a renderFor() reached while a mirror is drawing returns at once, so
// mirrors cannot set each other off without end.
bool WaterReflection::s_InsideRendering = false;

namespace {

// Reflection about the plane n.p + d = 0 (n of unit length).
engine::Mat4 reflectionMatrix(engine::Vec3 n, float d) {
    engine::Mat4 r;
    const float v[3] = {n.x, n.y, n.z};
    for (int row = 0; row < 3; ++row) {
        // With n = (0, 1, 0) and d = -2, water at height 2, y becomes 4 - y: a point at 5 lands at
        // -1, as far below the surface as it was above.
        for (int col = 0; col < 3; ++col) r.at(row, col) = (row == col ? 1.0f : 0.0f) - 2.0f * v[row] * v[col];
        r.at(row, 3) = -2.0f * d * v[row];
    }
    return r;
}

}  // namespace

void WaterReflection::start() {
    // Numbered within the scene, so two runs of one scene name their pictures alike.
    const auto all = world().findObjectsOfType<WaterReflection>(true);
    // Place in the scene's list, counted from 1.
    instanceNumber_ = static_cast<int>(std::find(all.begin(), all.end(), this) - all.begin()) + 1;
}

void WaterReflection::lateUpdate() {
    if (engine::Camera* main = engine::Camera::main(world())) renderFor(*main);
}

void WaterReflection::renderFor(engine::Camera& camera) {
    auto* renderer = gameObject()->getComponent<engine::MeshRenderer>();
    if (!isActiveAndEnabled() || !renderer || !renderer->enabled() || !renderer->material) return;
    if (s_InsideRendering) return;
    // The flag stays set until the last line of this method. A return added in between has to
    // clear it, or no mirror would draw again.
    s_InsideRendering = true;

    const int size = std::max(16, m_TextureSize);
    // The target is remade only when the size changes; sizes under 16 count as 16.
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != size) {
        m_ReflectionTexture = std::make_shared<engine::RenderTarget>(size, size, true);
        m_ReflectionTexture->name = "__MirrorReflection" + std::to_string(instanceNumber_);
        m_OldReflectionTextureSize = size;
    }
    engine::Camera* mirror = nullptr;
    auto found = m_ReflectionCameras.find(&camera);
    if (found != m_ReflectionCameras.end()) mirror = found->second.get();
    // Covers both a camera seen for the first time and one whose mirror object has since been
    // destroyed.
    if (!mirror) {
        engine::GameObject* o = world().createObject("Mirror Refl Camera id" + std::to_string(instanceNumber_) + " for " +
                                                     camera.gameObject()->name);
        o->transform().setPosition(transform().position());
        mirror = o->addComponent<engine::Camera>();
        mirror->setEnabled(false);  // draws only when asked, below
        m_ReflectionCameras[&camera] = mirror->ref<engine::Camera>();
    }

    // The mirror plane: through the surface, facing its up, lifted by the offset so the
    // water's own edge does not show in its reflection.
    const engine::Vec3 normal = transform().up().normalized();
    const engine::Vec3 pos = transform().position();
    // This d is for the plane right at the surface; the offset enters only in clipD below.
    const float d = -engine::Vec3::dot(normal, pos);

    mirror->clearFlags = camera.clearFlags;
    mirror->backgroundColor = camera.backgroundColor;
    mirror->backgroundTop = camera.backgroundTop;
    mirror->nearClipPlane = camera.nearClipPlane;
    mirror->farClipPlane = camera.farClipPlane;
    mirror->projection = camera.projection;
    mirror->fieldOfView = camera.fieldOfView;
    mirror->orthographicSize = camera.orthographicSize;

    // Read from the right: the world is reflected first, then seen through the ordinary camera.
    const engine::Mat4 view = camera.worldToCameraMatrix() * reflectionMatrix(normal, d);
    mirror->customView = view;
    // The clip plane in the mirrored camera's space; what lies under the water is cut.
    const float clipD = -engine::Vec3::dot(normal, pos + normal * m_ClipPlaneOffset);
    const engine::Vec4 worldPlane{normal.x, normal.y, normal.z, clipD};
    // A plane needs the inverse transpose of the matrix that moves points, or it would no longer
    // hold the same points after the change of space.
    const engine::Vec4 viewPlane = view.inverse().transposed() * worldPlane;
    mirror->customProjection = engine::Camera::obliqueNearPlane(camera.projectionMatrix(), viewPlane);
    // The water's layer is always taken out, so the surface does not block or draw itself in its
    // own reflection.
    mirror->cullingMask = m_ReflectLayers & ~(1u << kWaterLayer);
    mirror->targetTexture = m_ReflectionTexture;
    mirror->invertCulling = true;  // a mirrored view turns every face round
    const engine::Vec3 eye = camera.transform().position();
    // Steps back twice the eye's distance from the plane: an eye at height 3 over water at 1 goes
    // to -1.
    mirror->transform().setPosition(eye - normal * (2.0f * (engine::Vec3::dot(normal, eye) + d)));
    const engine::Vec3 e = camera.transform().eulerAngles();
    // Turning pitch and roll round while keeping yaw matches a mirror that lies level.
    mirror->transform().setEulerAngles({-e.x, e.y, -e.z});
    mirror->render();

    // The surface's shader maps its points to the picture the way the camera sees them.
    const engine::Mat4 bias = engine::Mat4::translate({0.5f, 0.5f, 0.5f}) * engine::Mat4::scale({0.5f, 0.5f, 0.5f});
    engine::Material& m = *renderer->material;
    // The picture is set only where the material already has this slot; no new one is added.
    if (m.inputs.targets.count("_ReflectionTex")) m.inputs.targets["_ReflectionTex"] = m_ReflectionTexture;
    m.inputs.matrices["_ProjMatrix"] = bias * camera.projectionMatrix() * camera.worldToCameraMatrix();

    s_InsideRendering = false;
}

void WaterReflection::onDisable() {
    for (auto& [cam, ref] : m_ReflectionCameras)
        if (engine::Camera* c = ref.get()) world().destroy(c->gameObject());
    m_ReflectionCameras.clear();
    m_ReflectionTexture.reset();
    m_OldReflectionTextureSize = 0;
}

void WaterReflection::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["m_TextureSize"] = m_TextureSize;
    fields["cameras"] = static_cast<int>(m_ReflectionCameras.size());
    fields["texture"] = m_ReflectionTexture ? m_ReflectionTexture->name : std::string();
}
