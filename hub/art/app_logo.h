#pragma once
// The app's logo: a rounded square of calm water, a dusk-to-teal face with ripples around
// a drop. The splash shows it and the desktop icon is made from it.
#include <string>

#include "engine/art/image.h"

engine::Image paintAppLogo(int size);
// The same logo as SVG text (a 100-unit view box), for the scalable desktop icon.
std::string appLogoSvg();
