#pragma once
// The one measure every knife is drawn and built to, in the knife's own units (before
// the play scale), +y toward the tip. The knife's origin is where it meets the wood:
// the blade above it sinks in, out of sight behind the wood.
namespace Knife::geometry {

inline constexpr int kImageWidth = 80;
inline constexpr int kImageHeight = 320;
inline constexpr float kLength = 1.4f;  // tip to pommel
inline constexpr float kPixelsPerUnit = kImageHeight / kLength;
inline constexpr float kTipAboveOrigin = 0.3f;
// Image rows (from the top) of the blade's end at the guard and of the handle's end.
inline constexpr float kGuardRow = 186.0f;
inline constexpr float kHandleEndRow = 312.0f;

// The colliders: the blade from just short of its tip down to the guard, and the handle.
inline constexpr float kBladeTop = 0.185f;
inline constexpr float kGuardY = kTipAboveOrigin - kGuardRow / kPixelsPerUnit;
inline constexpr float kHandleEndY = kTipAboveOrigin - kHandleEndRow / kPixelsPerUnit;
inline constexpr float kBladeWidth = 0.14f;
inline constexpr float kHandleWidth = 0.16f;

}  // namespace Knife::geometry
