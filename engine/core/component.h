#pragma once
// The base of every behaviour on a scene object. Lifecycle calls, in order:
//   awake        once, when the object is first active (after the scene or prefab that
//                made it is fully built and configured)
//   onEnable     each time it becomes enabled and active
//   start        once, before its first fixedUpdate or update
//   fixedUpdate  every physics step; update every frame; lateUpdate after the routines
//   onDisable    each time it stops being enabled and active
//   onDestroy    once, when it is destroyed (at the end of the frame that asked for it)
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"
#include "engine/schedule/routine.h"
#include "engine/schedule/scheduler.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct Time;
class Random;

using MessageHandler = std::function<void(const std::any&)>;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    World& world() const;
    Time& time() const;
    Random& random() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    // Type as "Namespace::Class", for dumps and logs.
    std::string typeName() const;
    // The values that define this component's state, under the game's own names. The dump
    // writes `enabled` itself, so an override need not call this one.
    virtual void dumpFields(nlohmann::json& fields) const;

    // Lifecycle; see the top of this file.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Named messages: sendMessage("Do_Action") on the object reaches every component
    // that registered that name. Delayed calls by name use the same table.
    void onMessage(std::string name, MessageHandler handler);
    void onMessage(std::string name, std::function<void()> handler);
    bool answers(std::string_view name) const;
    bool receive(std::string_view name, const std::any& arg = {});

    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Calls the named message after `delay` scaled seconds (then every `repeatRate`).
    void invoke(std::string name, float delay);
    void invokeRepeating(std::string name, float delay, float repeatRate);
    void cancelInvoke();
    void cancelInvoke(const std::string& name);
    bool isInvoking(const std::string& name) const;
    // The same for a plain function.
    DelayedCallId after(float delay, std::function<void()> fn);
    void cancelCall(DelayedCallId id);

    template <class T>
    T* getComponent() const;
    template <class T>
    Ref<T> ref() {
        return Ref<T>(alive_, dynamic_cast<T*>(this));
    }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    std::weak_ptr<const void> alive_;
    std::vector<std::pair<std::string, MessageHandler>> messages_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    size_t worldIndex_ = 0;  // slot in the world's update list
};

}  // namespace engine
