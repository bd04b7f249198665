#pragma once
// The running game: the scene table, loaded scenes, objects that survive loads, time,
// the shared random generator, the scheduler and the systems.
//
// One frame, in order (frame()):
//   1. systems' beginFrame (input has been read by the caller before)
//   2. fixed steps: start pending components, every fixedUpdate, systems' fixedStep
//   3. start pending components, then every update
//   4. routines, then delayed calls, then systems' animate (animation states)
//   5. every lateUpdate, then systems' lateFrame (tweens)
//   6. systems' render
//   7. destroys take effect, then a requested scene load, then systems' endFrame
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/math/rect.h"
#include "engine/schedule/scheduler.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of this process (there is one at a time).
    static World* current();

    Time time;
    Screen screen;
    // The part of the window the active scene plays in, in window pixels; it spans the
    // whole height, so it reads the same with either origin. A portrait scene plays in a
    // centred 9:16 column (never wider than the window), a landscape one in the window.
    Rect playArea() const;
    Random random;
    Scheduler& scheduler() { return scheduler_; }

    // Scene table.
    // A row whose build number or name is already taken is refused with an error line and
    // kept in tableError(), which the runner reports at start-up.
    bool addScene(SceneInfo info);
    const std::string& tableError() const { return tableError_; }
    const std::vector<SceneInfo>& sceneTable() const { return table_; }
    const SceneInfo* sceneInfo(int buildIndex) const;
    const SceneInfo* sceneInfo(std::string_view name) const;
    // Asks for a scene load at the end of this frame; false if there is no such scene.
    bool loadScene(int buildIndex);
    bool loadScene(std::string_view name);
    // Loads now (used at boot and by tests between frames).
    bool loadSceneNow(int buildIndex);
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return *persistent_; }
    std::vector<Scene*> loadedScenes() const;

    // Objects. New objects go into the active scene.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    GameObject* instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    GameObject* instantiate(const Prefab& prefab, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    void destroy(GameObject* object, float delay = 0);
    void destroy(Component* component);
    void dontDestroyOnLoad(GameObject* object);

    // Searches over loaded scenes; inactive objects only when asked.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    // By name, or by "Root/Child" path; active objects only.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

    // Systems, created on first use.
    template <class T>
    T& system();
    template <class T>
    T* findSystem() const;
    void addSystem(std::unique_ptr<System> system);

    // While a build scope is open, new components wait to be awoken until it closes.
    void beginBuild() { ++buildDepth_; }
    void endBuild();

    // One frame of `dt` real seconds; see the order at the top of this file.
    void frame(float dt);
    // The same, split for callers that read input or render in between.
    void advanceTime(float dt);
    void runFrameBody();
    void finishFrame();
    // Real seconds the world can go without a frame and miss nothing: 0 while anything is
    // in motion (a system says so, a start, destroy or scene load is pending), otherwise
    // until the next routine or delayed call is due (infinity when none is). Input is the
    // caller's: a new event always calls for a frame.
    double secondsAtRest() const;

    // Bumped whenever an object is made, moved to another parent or sibling place,
    // destroyed, or shown or hidden, or a component comes, goes or is switched on or off:
    // what caches a walk over the hierarchy compares it to know the walk still holds.
    unsigned long long hierarchyVersion() const { return hierarchyVersion_; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Internal: called by GameObject and Component.
    void registerComponent(Component* c);
    void awakeComponent(Component* c);
    void componentActivityChanged(Component* c);
    void objectDeactivated(GameObject* o);
    void hierarchyChanged() { ++hierarchyVersion_; }

private:
    void startPending();
    void destroyNow(GameObject* object);
    void destroyComponentNow(Component* c);
    void processDestroys();
    void destroyAllIn(Scene& scene);
    void unloadScenes();
    void buildScene(const SceneInfo& info);
    template <class F>
    void forEachObject(bool includeInactive, F&& f) const;
    void sortSystems();
    template <class F>
    void forEachSystem(F&& f);

    std::vector<SceneInfo> table_;
    std::string tableError_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<Component*> components_;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<std::shared_ptr<GameObject>> pendingDestroyObjects_;
    std::vector<Component*> pendingDestroyComponents_;
    std::optional<int> pendingLoad_;
    std::vector<std::unique_ptr<System>> systems_;
    std::map<std::type_index, System*> systemByType_;
    std::vector<System*> systemSnapshot_;
    bool walkingSystems_ = false;
    Scheduler scheduler_;
    int buildDepth_ = 0;
    bool quitRequested_ = false;
    bool loading_ = false;
    unsigned long long hierarchyVersion_ = 0;
};

template <class F>
void World::forEachObject(bool includeInactive, F&& f) const {
    std::vector<GameObject*> stack;
    for (Scene* s : loadedScenes())
        for (auto it = s->roots().rbegin(); it != s->roots().rend(); ++it) stack.push_back(it->get());
    // Depth-first in hierarchy order.
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
        if (!f(o)) return;
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
}

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    forEachObject(includeInactive, [&](GameObject* o) {
        for (const auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) {
                found = t;
                return false;
            }
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    forEachObject(includeInactive, [&](GameObject* o) {
        for (const auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T& World::system() {
    if (T* s = findSystem<T>()) return *s;
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    addSystem(std::move(owned));
    return *raw;
}

template <class T>
T* World::findSystem() const {
    auto it = systemByType_.find(std::type_index(typeid(T)));
    return it == systemByType_.end() ? nullptr : static_cast<T*>(it->second);
}

// RAII build scope: components made inside are awoken together when it closes.
class BuildScope {
public:
    explicit BuildScope(World& w) : world_(w) { world_.beginBuild(); }
    ~BuildScope() { world_.endBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    World& world_;
};

}  // namespace engine
