#pragma once
// The window platform: an SDL2 window with a GL ES 3.0 context, the GL renderer, SDL
// input devices and the SDL sound device.
#include <memory>

#include "engine/runtime/platform.h"

namespace engine {

std::unique_ptr<Platform> makeSdlPlatform();

}  // namespace engine
