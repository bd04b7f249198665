#pragma once
// A flat mirror on the water's surface: each frame the camera that shows the water is
// mirrored in the surface's plane and draws into a small picture, which the surface's own
// shader reads through "_ReflectionTex" and maps with "_ProjMatrix".
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"

class WaterReflection : public engine::Component {
public:
    static constexpr int kWaterLayer = 4;

    bool m_DisablePixelLights = true;  // no per-pixel light budget to lower in this engine: a setting only
    int m_TextureSize = 256;           // pixels, square
    float m_ClipPlaneOffset = 0.07f;
    std::uint32_t m_ReflectLayers = 0xFFFFFFFFu;
    std::map<const engine::Camera*, engine::Ref<engine::Camera>> m_ReflectionCameras;
    engine::RenderTargetPtr m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;

    // The mirror for `camera` (set up and asked to draw in this frame's rendering).
    void renderFor(engine::Camera& camera);

    void start() override;
    void lateUpdate() override;
    void onDisable() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    static bool s_InsideRendering;
    int instanceNumber_ = 0;
};
