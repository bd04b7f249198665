#pragma once
// Where the table's parts stand, in world units (the camera shows x -4.5..4.5 and
// y -8..8). The painted playfield and the colliders both read these, so they agree.
#include <array>

#include "engine/math/vec.h"

namespace Game_49::table {

inline constexpr float kHalfWidth = 4.5f;
inline constexpr float kHalfHeight = 8.0f;
inline constexpr float kWallX = 4.1f;          // the side walls' inner faces
inline constexpr float kArchCentreY = 1.0f;    // the top arch: a half circle over the walls
inline constexpr float kArchTopY = kArchCentreY + kWallX;
inline constexpr float kBottomY = -9.0f;       // the walls run on below the screen

// The guides down to the flippers: from the wall to just above each hinge.
inline constexpr engine::Vec2 kGuideTop{kWallX, -3.5f};
inline constexpr engine::Vec2 kGuideBottom{1.98f, -5.45f};

// The flippers: hinge, length, resting angle (below the horizontal) and travel.
inline constexpr engine::Vec2 kHinge{1.95f, -5.6f};
inline constexpr float kFlipperLength = 1.55f;
inline constexpr float kFlipperRestDeg = 28.0f;
inline constexpr float kFlipperTravelDeg = 52.0f;

inline constexpr float kBallRadius = 0.25f;
inline constexpr float kBumperRadius = 0.55f;
inline constexpr float kStarRadius = 0.38f;

inline constexpr std::array<engine::Vec2, 3> kBumpers = {{{-1.35f, 2.5f}, {1.35f, 2.5f}, {0.0f, 0.9f}}};
// The slingshots above the flippers (left one; the right one mirrors it).
inline constexpr std::array<engine::Vec2, 3> kSlingshot = {{{-3.25f, -2.2f}, {-3.25f, -3.45f}, {-2.35f, -3.95f}}};
inline constexpr std::array<engine::Vec2, 7> kStarSpots = {
    {{-2.9f, 1.4f}, {2.9f, 1.4f}, {0.0f, 3.7f}, {-1.7f, -1.1f}, {1.7f, -1.1f}, {0.0f, -2.7f}, {0.0f, 2.3f}}};
inline constexpr std::array<engine::Vec2, 3> kBallSpawns = {{{-2.4f, 3.9f}, {2.4f, 3.9f}, {-0.6f, 4.5f}}};

inline constexpr float kDrainY = -7.85f;    // the drain line, just above the screen's bottom
inline constexpr float kRecycleY = -9.6f;   // where a lost ball is collected, off screen
inline constexpr float kScoreY = 5.95f;     // the dot-matrix display's centre

}  // namespace Game_49::table
