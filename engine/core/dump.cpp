/*
 * Turns the loaded world into JSON by walking it top down: scenes, their root objects, then
 * components and children by recursion. Objects and components already marked destroyed are left
 * out at each level. An object's on-screen point comes from a process-wide list of locator
 * functions, so what "screen" holds depends on which locators were added before the dump.
 */
#include "engine/core/dump.h"

#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {
// The list is built on first use, so a locator can be added even from another source file's static
// initializer.
std::vector<ScreenLocator>& locators() {
    static std::vector<ScreenLocator> list;
    return list;
}
}  // namespace

void addScreenLocator(ScreenLocator locator) { locators().push_back(std::move(locator)); }

std::optional<Vec2> screenPointOf(const GameObject& object) {
    // The first locator with an answer wins, so the order of registration is the order of
    // priority.
    for (const auto& l : locators())
        if (auto p = l(object)) return p;
    return std::nullopt;
}

nlohmann::json dumpObject(const GameObject& o) {
    nlohmann::json j;
    j["name"] = o.name;
    j["path"] = o.path();
    j["active"] = o.activeInHierarchy();
    j["tag"] = o.tag;
    j["layer"] = o.layer;
    Vec3 p = o.transform().position();
    j["position"] = {p.x, p.y, p.z};
    // An inactive object gets null without asking the locators; the key is written either way.
    if (auto s = o.activeInHierarchy() ? screenPointOf(o) : std::nullopt)
        j["screen"] = {s->x, s->y};
    else
        j["screen"] = nullptr;
    // Starting from an empty array makes an object without components dump as [] instead of
    // lacking the key.
    j["components"] = nlohmann::json::array();
    for (const auto& c : o.components()) {
        if (c->isDestroyed()) continue;
        nlohmann::json fields = nlohmann::json::object();
        c->dumpFields(fields);
        // Every component's dump says whether it is enabled, whatever its own fields are.
        fields["enabled"] = c->enabled();
        j["components"].push_back({{"type", c->typeName()}, {"fields", fields}});
    }
    j["children"] = nlohmann::json::array();
    for (const auto& ch : o.children())
        if (!ch->isDestroyed()) j["children"].push_back(dumpObject(*ch));
    return j;
}

nlohmann::json dumpWorld(const World& world) {
    nlohmann::json j;
    j["frame"] = world.time.frameCount;
    j["time"] = world.time.time;
    j["scenes"] = nlohmann::json::array();
    for (Scene* s : world.loadedScenes()) {
        nlohmann::json sj;
        sj["index"] = s->buildIndex();
        sj["name"] = s->name();
        sj["objects"] = nlohmann::json::array();
        for (const auto& r : s->roots())
            if (!r->isDestroyed()) sj["objects"].push_back(dumpObject(*r));
        j["scenes"].push_back(sj);
    }
    return j;
}

}  // namespace engine
