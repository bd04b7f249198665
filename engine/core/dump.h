#pragma once
// The --dump view of the loaded scenes:
//   {"frame": N, "time": T, "scenes": [{"index": N, "name": "...", "objects": [OBJECT...]}]}
//   OBJECT = {"name", "path", "active", "tag", "layer", "position", "screen", "components", "children"}
// "screen" comes from the screen locators that the UI and render modules register.
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/math/vec.h"

namespace engine {

class World;
class GameObject;

// Returns the object's on-screen point in window pixels from the top left, if it has one.
using ScreenLocator = std::function<std::optional<Vec2>(const GameObject&)>;
void addScreenLocator(ScreenLocator locator);
std::optional<Vec2> screenPointOf(const GameObject& object);

nlohmann::json dumpWorld(const World& world);
nlohmann::json dumpObject(const GameObject& object);

}  // namespace engine
