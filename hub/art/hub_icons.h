#pragma once
// The overlay bar's icons and the app's logo, painted in code. Icons are glyphs in the
// palette's ink (the heart in coral) on a transparent square, to sit on a round button.
#include <string>

#include "engine/art/image.h"

enum class HubIcon { Home, HeartFilled, HeartEmpty, SoundOn, SoundOff, VibrationOn, VibrationOff };

engine::Image paintHubIcon(HubIcon icon, int size);
// A rounded square of calm water: a dusk-to-teal face with ripples around a drop.
engine::Image paintAppLogo(int size);
// The same logo as SVG text (a 100-unit view box), for the scalable desktop icon.
std::string appLogoSvg();
