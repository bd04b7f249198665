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

// The colliders start just short of the tip, inside the wood, where a thrown knife stops;
// below the point where the knife meets the wood they follow what is drawn.
inline constexpr float kBladeTop = 0.185f;
// A row is drawn where its pixels are at least this opaque (the drop shadow is fainter).
inline constexpr float kSolidAlpha = 0.5f;

}  // namespace Knife::geometry
