#pragma once
// A small scene for checking the renderer by eye and by pixel: a gradient-free solid
// clear, a red lit cube, a blue sprite, a white overlay quad, text, a sphere and a torus
// under a key light, and a gentle particle fountain. The app lists it as "Fixture".
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class World;

namespace fixture {
inline constexpr Color kBackground = Color::hex(0x3A6F8F);
inline constexpr Color kCubeColor = Color::hex(0xD83A3A);
inline constexpr Color kSpriteColor = Color::hex(0x2050E0);
// The overlay quad in window pixels from the bottom left, placed from the bottom
// centre of the screen.
Rect overlayRect(int screenWidth, int screenHeight);
}  // namespace fixture

// Objects: "Main Camera", "Key Light", "Cube", "Sprite", "Sphere", "Torus", "Title", "Fountain".
void buildRenderFixture(World& world);

}  // namespace engine
