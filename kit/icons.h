#pragma once
// The shared icon set, painted in code: the overlay bar's glyphs (the app's logo is in
// hub/art/app_logo.h).
// Icons are glyphs in the palette's ink (the heart in coral) on a transparent square, to
// sit on a round button. Toys and the hub draw the same house, heart and speaker.
#include "engine/art/image.h"
#include "engine/art/shape.h"
#include "engine/math/color.h"

enum class HubIcon { Home, HeartFilled, HeartEmpty, SoundOn, SoundOff, VibrationOn, VibrationOff };

engine::Image paintHubIcon(HubIcon icon, int size);

namespace kit {

// The house glyph filling a square of `size` pixels (the home button and the Home tab).
engine::Shape houseShape(float size);
// A shape with the icon set's soft drop shadow under it (`shadow` pixels of blur); the
// house style of tile icons.
void iconShape(engine::Image& img, const engine::Shape& shape, engine::Color color, float shadow);

}  // namespace kit
