/*
 * Drives the loaded scenes frame by frame: time advances, components and systems run in a fixed
 * order, then queued destroys and a queued scene load take effect. A component waits in
 * pendingAwake_ while a build is open, then in pendingStart_ until its start, and is updated from
 * its slot in components_ after that. Destruction empties the slot instead of removing it, so the
 * update loops can keep their indices; finishFrame closes the gaps. Callbacks may create, destroy
 * or load at nearly every step, which is why the queues are walked by index or swapped out before
 * they are worked through.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

// An active scene exists from the start, so createObject has a place for root objects before the
// first load.
World::World()
    : persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")), active_(std::make_unique<Scene>(-1, "")) {
    g_current = this;
}

World::~World() {
    // Objects go first (their onDestroy may still use systems), then systems in reverse.
    processDestroys();
    // The active scene comes first in this list, so its objects are torn down while the persistent
    // ones still exist.
    for (Scene* s : loadedScenes()) destroyAllIn(*s);
    while (!systems_.empty()) systems_.pop_back();
    // A world constructed later may have taken over as the current one; it must keep that place.
    if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }

// Refuses a row whose build number or name is already taken and keeps the first such message in
// tableError_. Accepted rows are kept sorted by build number.
bool World::addScene(SceneInfo info) {
    for (const auto& row : table_)
        if (row.buildIndex == info.buildIndex || row.name == info.name) {
            std::string what = row.buildIndex == info.buildIndex ? "build number " + std::to_string(info.buildIndex)
                                                                 : "scene name '" + info.name + "'";
            std::string message = "scene table: " + what + " is taken twice ('" + row.name + "' and '" + info.name + "')";
            logError(message);
            if (tableError_.empty()) tableError_ = message;
            return false;
        }
    table_.push_back(std::move(info));
    std::sort(table_.begin(), table_.end(),
              [](const SceneInfo& a, const SceneInfo& b) { return a.buildIndex < b.buildIndex; });
    return true;
}

// The result points into table_, so adding a row can leave it dangling.
const SceneInfo* World::sceneInfo(int buildIndex) const {
    for (const auto& row : table_)
        if (row.buildIndex == buildIndex) return &row;
    return nullptr;
}

const SceneInfo* World::sceneInfo(std::string_view name) const {
    for (const auto& row : table_)
        if (row.name == name) return &row;
    return nullptr;
}

Rect World::playArea() const {
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const SceneInfo* info = active_ ? sceneInfo(active_->buildIndex()) : nullptr;
    if (info && info->orientation == Orientation::Landscape) return {0, 0, w, h};
    // Whole pixels, so the column's edges stay crisp.
    const float column = std::min(w, std::round(h * 9.0f / 16.0f));
    return {std::floor((w - column) * 0.5f), 0, column, h};
}

// Only records the request; finishFrame carries it out. A later valid request in the same frame
// replaces this one, while a failed one leaves it standing.
bool World::loadScene(int buildIndex) {
    if (!sceneInfo(buildIndex)) {
        logError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return false;
    }
    pendingLoad_ = buildIndex;
    return true;
}

bool World::loadScene(std::string_view name) {
    const SceneInfo* info = sceneInfo(name);
    if (!info) {
        logError("Scene '" + std::string(name) + "' couldn't be loaded");
        return false;
    }
    pendingLoad_ = info->buildIndex;
    return true;
}

// Loads at once instead of at the end of the frame, so pointers into the old active scene are dead
// on return. Destroys are processed before the unload for what was already queued, and after the
// build for what the build or its awakes asked for.
bool World::loadSceneNow(int buildIndex) {
    const SceneInfo* info = sceneInfo(buildIndex);
    if (!info) return false;
    processDestroys();
    unloadScenes();
    buildScene(*info);
    processDestroys();
    return true;
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    if (active_) out.push_back(active_.get());
    out.push_back(persistent_.get());
    return out;
}

// The parent's child list, or the active scene's root list, owns the new object; the returned
// pointer does not. A child takes its scene and active state from the parent.
GameObject* World::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_shared<GameObject>(this, std::move(name));
    GameObject* raw = obj.get();
    hierarchyChanged();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        raw->scene_ = active_.get();
        active_->roots_.push_back(std::move(obj));
    }
    return raw;
}

// The scope holds back awake until the prefab is configured. Inside a larger build, such as a
// scene's, it waits for the outermost scope to end.
GameObject* World::instantiate(const Prefab& prefab, GameObject* parent) {
    BuildScope scope(*this);
    GameObject* obj = createObject(prefab.name + "(Clone)", parent);
    if (prefab.build) prefab.build(*obj);
    return obj;
}

GameObject* World::instantiate(const Prefab& prefab, Vec3 position, Quat rotation, GameObject* parent) {
    BuildScope scope(*this);
    GameObject* obj = createObject(prefab.name + "(Clone)", parent);
    if (prefab.build) prefab.build(*obj);
    // Set after build, so it overrides the root pose build chose, and before the scope ends, so
    // awake already sees it.
    obj->transform().setPositionAndRotation(position, rotation);
    return obj;
}

void World::destroy(GameObject* object, float delay) {
    if (!object || object->destroyed_ || object->pendingDestroy_) return;
    if (delay > 0) {
        // The Ref reads as null if the object dies before the delay is over, and the inner destroy
        // then returns at once. A raw pointer would dangle.
        Ref<GameObject> target = object->ref();
        scheduler_.callLater(nullptr, "", [this, target] { destroy(target.get()); }, time.time + delay, 0, false);
        return;
    }
    // The flag keeps a second request from queueing the object twice; the shared pointer keeps it
    // alive until the queue is processed.
    object->pendingDestroy_ = true;
    pendingDestroyObjects_.push_back(object->shared_from_this());
}

void World::destroy(Component* c) {
    if (!c || c->destroyed_ || c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    // A raw pointer is enough here because destroyComponentNow nulls this entry if the component
    // goes first with its object.
    pendingDestroyComponents_.push_back(c);
}

void World::dontDestroyOnLoad(GameObject* object) {
    if (!object || object->destroyed_ || object->scene_ == persistent_.get()) return;
    hierarchyChanged();
    // Only roots are held by a scene's list, so a child is detached before it can move between
    // lists.
    if (object->parent_) object->setParent(nullptr);
    // Holds the object while it is in neither list; the erase could otherwise free it.
    std::shared_ptr<GameObject> self = object->shared_from_this();
    auto& from = object->scene_->roots_;
    from.erase(std::remove(from.begin(), from.end(), self), from.end());
    persistent_->roots_.push_back(self);
    // Every descendant carries its own scene pointer, and all must change before the old scene is
    // replaced on a load.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = persistent_.get();
        for (const auto& ch : o->children_) stack.push_back(ch.get());
    }
}

GameObject* World::find(std::string_view nameOrPath) const {
    // For "A/B/C" an active root named "A" is looked up and asked for "B/C". If that gives nothing
    // active, the next root of the same name is tried.
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (Scene* s : loadedScenes())
            for (const auto& r : s->roots())
                if (r->name == rootName && r->activeInHierarchy() && !r->isDestroyed())
                    if (GameObject* g = r->find(nameOrPath.substr(slash + 1)); g && g->activeInHierarchy())
                        return g;
        return nullptr;
    }
    GameObject* found = nullptr;
    forEachObject(false, [&](GameObject* o) {
        if (o->name == nameOrPath) {
            found = o;
            return false;
        }
        return true;
    });
    return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachObject(false, [&](GameObject* o) {
        if (o->tag == tag) {
            found = o;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject(false, [&](GameObject* o) {
        if (o->tag == tag) out.push_back(o);
        return true;
    });
    return out;
}

void World::addSystem(std::unique_ptr<System> system) {
    System* raw = system.get();
    // Keyed by the object's concrete class, not by the System base.
    systemByType_[std::type_index(typeid(*raw))] = raw;
    systems_.push_back(std::move(system));
    sortSystems();
}

void World::sortSystems() {
    // A stable sort keeps systems of equal order in the sequence they were added.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

void World::endBuild() {
    assert(buildDepth_ > 0 && "a build scope ends that never began");
    // Only the outermost scope wakes anything. The depth is already 0 in the loop below, so an
    // awake that instantiates a prefab closes a scope of its own: that inner call walks this same
    // list from the start, wakes what is left and clears it, and the outer loop then ends on its
    // size check.
    if (--buildDepth_ > 0) return;
    // Awake everything the build made, in creation order; awake may make more.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (c && !c->destroyed_ && !c->awoken_) componentActivityChanged(c);
    }
    pendingAwake_.clear();
}

void World::registerComponent(Component* c) {
    // The remembered slot lets destroyComponentNow clear the entry without a search.
    c->worldIndex_ = components_.size();
    components_.push_back(c);
}

// Brings a component's callbacks in line with its current state. It compares what should hold with
// what was last reported in enabledCalled_, so repeated calls without a change trigger nothing.
// Awake depends only on the object being active: a disabled component is still awoken, but gets no
// onEnable.
void World::componentActivityChanged(Component* c) {
    hierarchyChanged();
    GameObject* o = c->owner_;
    if (c->destroyed_) return;
    if (!c->awoken_) {
        if (!o->activeInHierarchy_) return;
        if (buildDepth_ > 0) {
            // The state may change several times during one build, but the component is queued
            // once.
            if (std::find(pendingAwake_.begin(), pendingAwake_.end(), c) == pendingAwake_.end())
                pendingAwake_.push_back(c);
            return;
        }
        // Set before the call, so a state change made inside awake cannot run awake again.
        c->awoken_ = true;
        c->awake();
        if (c->destroyed_) return;
    }
    // Worked out after awake, which may have disabled the component or deactivated its object.
    bool shouldRun = c->enabled_ && o->activeInHierarchy_ && !c->destroyed_;
    if (shouldRun && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->onEnable();
        // Being disabled and enabled again before start queues the component twice; startPending
        // skips the second entry through started_.
        if (!c->started_) pendingStart_.push_back(c);
    } else if (!shouldRun && c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
    }
}

void World::awakeComponent(Component* c) { componentActivityChanged(c); }

void World::objectDeactivated(GameObject* o) {
    // A deactivated object's routines end, as they would with the object gone.
    for (const auto& c : o->components_) scheduler_.stopAll(c.get());
}

void World::startPending() {
    if (pendingStart_.empty()) return;
    // start() may create components that join the list; index, don't iterate.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->destroyed_ || c->started_) continue;
        // A component disabled before its start is dropped from the list here; enabling it again
        // queues it anew.
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
    pendingStart_.clear();
}

void World::advanceTime(float dt) {
    // A negative dt counts as 0 and a long one is cut. With the default cap, 2 seconds at
    // timeScale 0.5 become 0.25 unscaled and 0.125 scaled, so both clocks lose the rest of the
    // stall.
    float unscaled = std::min(std::max(dt, 0.0f), time.maximumDeltaTime);
    time.unscaledDeltaTime = unscaled;
    time.deltaTime = unscaled * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += unscaled;
    ++time.frameCount;
}

template <class F>
void World::forEachSystem(F&& f) {
    // A hook may create the first system of a kind (a click starting the first tween), so
    // walk a copy: the new system joins from the next hook on.
    // The walk reuses one list; a hook that walks again (never in a normal frame) gets its own.
    std::vector<System*> local;
    std::vector<System*>& snapshot = walkingSystems_ ? local : systemSnapshot_;
    bool outer = !walkingSystems_;
    walkingSystems_ = true;
    snapshot.clear();
    for (auto& s : systems_) snapshot.push_back(s.get());
    for (System* s : snapshot) f(*s);
    // Only the outermost walk lowers the flag; if a nested one did, the next nested walk would
    // clear the list still being iterated.
    if (outer) walkingSystems_ = false;
}

// Returns 0 while anything is queued or a system is in motion, otherwise the scheduler's time to
// its next due work. Components are not asked, so an update that animates on its own does not
// count.
double World::secondsAtRest() const {
    if (!pendingStart_.empty() || !pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty() ||
        pendingLoad_)
        return 0;
    for (const auto& s : systems_)
        if (s->inMotion()) return 0;
    return scheduler_.secondsToNextDue(time.time, time.unscaledTime, time.timeScale);
}

void World::runFrameBody() {
    forEachSystem([](System& s) { s.beginFrame(); });
    startPending();

    // Kept because each fixed step overwrites deltaTime, and update must see the frame's value
    // again.
    float frameDelta = time.deltaTime;
    // Catches up in whole steps and leaves the remainder for later frames: with steps of 0.02, a
    // first frame of 0.05 runs two and leaves 0.01. The small tolerance keeps rounding from
    // delaying a step that is due. fixedDeltaTime must be above 0, or the loop would not end.
    while (time.fixedTime + time.fixedDeltaTime <= time.time + 1e-9) {
        time.fixedTime += time.fixedDeltaTime;
        time.inFixedStep = true;
        time.deltaTime = time.fixedDeltaTime;
        // The count is taken once, so components added by a callback wait for a later pass.
        // Indexing survives the list growing, and empty slots belong to components destroyed on
        // the way.
        for (size_t i = 0, n = components_.size(); i < n; ++i) {
            Component* c = components_[i];
            if (c && c->started_ && c->isActiveAndEnabled()) c->fixedUpdate();
        }
        forEachSystem([this](System& s) { s.fixedStep(time.fixedDeltaTime); });
        time.inFixedStep = false;
        time.deltaTime = frameDelta;
        // Objects made during this step are started before the next step's fixedUpdate.
        startPending();
    }

    startPending();
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->update();
    }
    scheduler_.tick(time.time, time.unscaledTime, time.frameCount);
    forEachSystem([](System& s) { s.animate(); });
    // Components created since the last startPending have not started, so they get no lateUpdate
    // this frame.
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->lateUpdate();
    }
    forEachSystem([](System& s) { s.lateFrame(); });
    forEachSystem([](System& s) { s.render(); });
}

void World::finishFrame() {
    processDestroys();
    if (pendingLoad_) {
        int index = *pendingLoad_;
        // Cleared before the build, so a loadScene called by the new scene's build or awakes
        // survives as a request for the next frame.
        pendingLoad_.reset();
        if (const SceneInfo* info = sceneInfo(index)) {
            unloadScenes();
            buildScene(*info);
            processDestroys();
        }
    }
    // Drop the slots of destroyed components.
    size_t w = 0;
    // Moves live entries forward in their existing order and renumbers them: A, empty, B becomes
    // A, B with B now in slot 1. This must wait until no update loop is running, as it shifts
    // indices.
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]) {
            components_[i]->worldIndex_ = w;
            components_[w++] = components_[i];
        }
    components_.resize(w);
    forEachSystem([](System& s) { s.endFrame(); });
}

void World::frame(float dt) {
    advanceTime(dt);
    runFrameBody();
    finishFrame();
}

void World::destroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    hierarchyChanged();
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
    }
    // A component that was never awoken gets no onDestroy either.
    if (c->awoken_) c->onDestroy();
    // Comes after the callbacks, so work they schedule for this component is dropped as well.
    scheduler_.forget(c);
    c->destroyed_ = true;
    // Its memory may go before the next frame starts what is pending (a scene load right
    // after a build), so the pending lists forget it; the slot stays for their loops.
    std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
    std::replace(pendingAwake_.begin(), pendingAwake_.end(), c, static_cast<Component*>(nullptr));
    std::replace(pendingDestroyComponents_.begin(), pendingDestroyComponents_.end(), c,
                 static_cast<Component*>(nullptr));
    if (c->worldIndex_ < components_.size() && components_[c->worldIndex_] == c)
        components_[c->worldIndex_] = nullptr;
}

void World::destroyNow(GameObject* object) {
    if (object->destroyed_) return;
    hierarchyChanged();
    // Removal from the owner's list below could otherwise free the object while it is still in
    // use.
    std::shared_ptr<GameObject> keep = object->shared_from_this();
    // onDisable/onDestroy may add components or children to the dying objects; sweep until
    // none is left, or they would be freed with their object while still registered.
    for (bool again = true; again;) {
        again = false;
        // The subtree, parents before children, kept alive while its callbacks run.
        std::vector<std::shared_ptr<GameObject>> subtree{keep};
        // The list grows as it is walked, which gathers all levels; it is indexed because
        // push_back may move its storage.
        for (size_t i = 0; i < subtree.size(); ++i)
            for (const auto& ch : subtree[i]->children_) subtree.push_back(ch);
        // The whole subtree is marked before the first callback, so callbacks see every object in
        // it as destroyed and a new destroy request for one is ignored.
        for (const auto& o : subtree) {
            o->pendingDestroy_ = true;
            o->destroyed_ = true;
        }
        for (const auto& o : subtree)
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->destroyed_) continue;
                destroyComponentNow(c);
                again = true;
            }
    }
    // Only the top object is detached; its descendants stay linked below it and are released along
    // with it.
    auto& from = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
    from.erase(std::remove(from.begin(), from.end(), keep), from.end());
    object->parent_ = nullptr;
}

void World::processDestroys() {
    // Callbacks can queue more destroys, so this repeats until both queues are empty. Each queue
    // is swapped into a local list first, so new requests do not disturb the one being walked.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        std::vector<Component*> comps;
        comps.swap(pendingDestroyComponents_);
        for (Component* c : comps) {
            if (!c || c->destroyed_) continue;
            GameObject* o = c->owner_;
            // Shares ownership so the component outlives its callbacks and its removal from the
            // object, which happens only after they ran.
            std::shared_ptr<Component> keep;
            for (const auto& sp : o->components_)
                if (sp.get() == c) keep = sp;
            destroyComponentNow(c);
            auto& list = o->components_;
            list.erase(std::remove(list.begin(), list.end(), keep), list.end());
        }
        std::vector<std::shared_ptr<GameObject>> objs;
        objs.swap(pendingDestroyObjects_);
        // An object may already have gone with its parent earlier in this list; the list keeps it
        // alive, and destroyNow returns at once for it.
        for (const auto& o : objs) destroyNow(o.get());
    }
}

void World::destroyAllIn(Scene& scene) {
    // An onDestroy may make new objects, which land in this same scene: they go too.
    while (!scene.roots_.empty()) {
        // A copy, because destroyNow removes entries from roots_.
        std::vector<std::shared_ptr<GameObject>> roots = scene.roots_;
        for (const auto& r : roots) destroyNow(r.get());
        std::erase_if(scene.roots_, [](const auto& r) { return r->destroyed_; });
        processDestroys();
    }
}

void World::unloadScenes() {
    // Systems are told while the old scene's objects still exist. Persistent objects are left in
    // place throughout.
    forEachSystem([](System& s) { s.sceneUnloading(); });
    destroyAllIn(*active_);
    // Work scheduled by objects of the old scene without an owner (delayed destroys) goes too.
    scheduler_.forget(nullptr);
}

void World::buildScene(const SceneInfo& info) {
    forEachSystem([&info](System& s) { s.sceneLoading(info); });
    // Frees the old scene, which must be empty by now because its objects hold raw pointers to it.
    active_ = std::make_unique<Scene>(info.buildIndex, info.name);
    {
        // The scope ends with this block, so active objects' components are awoken before systems
        // hear sceneLoaded. loading_ covers only the build function and is already false when
        // those awakes run.
        BuildScope scope(*this);
        loading_ = true;
        if (info.build) info.build(*this);
        loading_ = false;
    }
    forEachSystem([this](System& s) { s.sceneLoaded(*active_); });
}

}  // namespace engine
