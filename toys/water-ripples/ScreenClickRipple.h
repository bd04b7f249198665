#pragma once
// Rings of ripples spreading across the finished picture from where a finger lifts: the
// camera's frame is drawn again through the chosen model's effect, up to three rings at
// once, a fourth reusing the oldest slot.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/full_screen_effect.h"
#include "engine/render/render_target.h"
#include "toys/water-ripples/RippleModels.h"

class ScreenClickRipple : public engine::Component {
public:
    // Age gained per second: 0.01 a frame at 60 frames a second, at any frame rate.
    static constexpr float kProgressPerSecond = 0.6f;
    static constexpr float kReferenceFrameRate = 60.0f;

    std::vector<engine::FullScreenEffectPtr> m_Mat;  // Ripple1, Ripple2, Ripple3
    engine::Ref<engine::Camera> m_Camera;            // empty: the main camera
    ERippleType m_RippleType = ERippleType::Ripple1;
    std::string m_RippleMaskName = "TransparentFX";
    int m_RippleMaskLayer = 1;                       // the layer of that name
    engine::MaterialPtr m_SdrRippleMask;             // draws the mask layer's objects
    bool m_EnableMaskObjects = false;
    bool m_ShowInternalMaps = false;
    bool m_AntiAliasing = false;
    Ripple1 m_Ripple1;
    Ripple2 m_Ripple2;
    Ripple3 m_Ripple3;
    std::array<RippleClick, 3> m_RippleClick{};
    int m_CurrentRippleClick = 0;
    engine::Ref<engine::Camera> m_RTCam;
    engine::RenderTargetPtr m_RTRippleMask;
    engine::ClipPtr dropClip;  // heard as a ring starts
    // The mask's size as a share of the picture's: its edges are soft anyway, and a
    // software renderer pays for every pixel.
    float maskScale = 1.0f;

    // Whether the set-up holds (three materials); false after it was refused.
    bool ready() const { return ready_; }

    void start() override;
    void update() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void startRipple(engine::Vec2 screenPoint, engine::Vec2 screenSize);
    void drawMask(engine::Camera& camera);
    void pushParameters();
    void chooseEffect(engine::Camera& camera, bool showing);
    bool ready_ = false;
    int savedSamples_ = -1;
};
