#pragma once
// The three ripple models a ScreenClickRipple can draw, and its touch slots.
#include <cstdint>

enum class ERippleType : std::int32_t { Ripple1 = 0, Ripple2 = 1, Ripple3 = 2 };

// Rings of waves with a gap between them.
struct Ripple1 {
    float Spread = 0.3f;
    float Amplitude = 0.8f;
    float Gap = 0.1f;
};

// A wave train whose strength dies away.
struct Ripple2 {
    float StrengthInit = 0.03f;    // a new touch's strength
    float StrengthDecay = 0.0002f; // lost per 1/60 s
    float Spread = 0.3f;
    float Frequence = 24.0f;
    float Velocity = 16.0f;
};

// One travelling wave front.
struct Ripple3 {
    float Frequence = 60.0f;
    float Speed = 30.0f;
    float Strength = 1.0f;
    float WaveWidth = 0.3f;
    float Spread = 0.3f;
};

// One touch: where (0..1 from the bottom left), how old (Progress 0 at the touch, 1 and
// beyond shows nothing) and, for Ripple2, how strong.
struct RippleClick {
    float MouseX = 0.5f;
    float MouseY = 0.5f;
    float Progress = 1.0f;
    float Strength = 0.0f;
};
