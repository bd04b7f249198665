/*
 * Ties renderers to their world's RenderSystem from awake to destruction, and keeps one
 * process-wide list of sorting layer names whose positions relative to "Default" become the sort
 * values.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {
std::vector<std::string>& layerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

void Renderer::awake() { world().system<RenderSystem>().add(this); }

void Renderer::onDestroy() {
    if (RenderSystem* rs = RenderSystem::of(world())) rs->remove(this);
}

void defineSortingLayers(const std::vector<std::string>& namesBackToFront) {
    // "Default" keeps the value 0; layers listed before it get negative values.
    auto& names = layerNames();
    names = namesBackToFront;
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
}

// With Back, Default, Front defined, Back is -1 and Front is 1; asking for an unknown Top appends
// it as 2. Redefining the layers can change values already handed out.
int sortingLayerValue(const std::string& name) {
    auto& names = layerNames();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
        names.push_back(name);
        it = names.end() - 1;
    }
    auto zero = std::find(names.begin(), names.end(), "Default");
    return static_cast<int>(it - zero);
}

}  // namespace engine
