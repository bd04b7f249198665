#pragma once
// The hub's tile menu: title bar, the Home, Favorite and Recent tabs, and a scrolling
// two-column grid of tiles on each tab (each panel holds its own complete set).
namespace engine {
class GameObject;
class World;
}  // namespace engine

// Builds the menu in the scene being built; `rateDialog` is shown by UIMain when due.
void addHubMenu(engine::World& world, engine::GameObject* rateDialog);
