#pragma once
// The overlay bar's icons, painted in code. Icons are glyphs in the
// palette's ink (the heart in coral) on a transparent square, to sit on a round button.
#include "engine/art/image.h"

enum class HubIcon { Home, HeartFilled, HeartEmpty, SoundOn, SoundOff, VibrationOn, VibrationOff };

engine::Image paintHubIcon(HubIcon icon, int size);
