/*
 * Connects a component to its owner's world and keeps its table of named message handlers. Most
 * calls go straight through the owner, so it must be set first; the enabled-state methods also
 * cope without one. Routines and delayed calls are handed to the world's scheduler with this
 * component as their owner, and calls by name come back through the same table as direct messages.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
Time& Component::time() const { return owner_->world().time; }
Random& Component::random() const { return owner_->world().random; }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag changes before the world is told, so the world sees the new state when it reacts.
    enabled_ = enabled;
    if (owner_) owner_->world().componentActivityChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

std::string Component::typeName() const {
    // typeid on the dereferenced object gives the most derived type, not Component.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is released with free; null is fine if
    // it failed.
    std::free(demangled);
    return out;
}

void Component::dumpFields(nlohmann::json& fields) const { fields["enabled"] = enabled_; }

// Registering a name again replaces its handler, so each name has at most one entry and lookups
// can stop at the first match.
void Component::onMessage(std::string name, MessageHandler handler) {
    for (auto& m : messages_)
        if (m.first == name) {
            m.second = std::move(handler);
            return;
        }
    messages_.emplace_back(std::move(name), std::move(handler));
}

void Component::onMessage(std::string name, std::function<void()> handler) {
    // The explicit MessageHandler picks the other overload; the wrapper discards the message's
    // argument.
    onMessage(std::move(name), MessageHandler([h = std::move(handler)](const std::any&) { h(); }));
}

bool Component::answers(std::string_view name) const {
    for (const auto& m : messages_)
        if (m.first == name) return true;
    return false;
}

bool Component::receive(std::string_view name, const std::any& arg) {
    for (auto& m : messages_)
        if (m.first == name) {
            MessageHandler h = m.second;  // the handler may re-register itself
            h(arg);
            return true;
        }
    return false;
}

RoutineId Component::startRoutine(Routine routine) {
    // A destroyed component's memory goes at the end of the frame; nothing may wait on it.
    if (destroyed_) return 0;
    if (!owner_->activeInHierarchy()) {
        logWarning("Coroutine couldn't be started because the game object '" + owner_->name + "' is inactive!");
        return 0;
    }
    World& w = world();
    RoutineId id = w.scheduler().start(this, std::move(routine), w.time.time, w.time.unscaledTime, w.time.frameCount);
    // Its first run may have deactivated or destroyed its object, before the id was known.
    if (id && (destroyed_ || !owner_->activeInHierarchy())) {
        w.scheduler().stop(id);
        return 0;
    }
    return id;
}

void Component::stopRoutine(RoutineId id) { world().scheduler().stop(id); }
void Component::stopAllRoutines() { world().scheduler().stopAll(this); }

void Component::invoke(std::string name, float delay) {
    if (destroyed_) return;
    World& w = world();
    std::string n = name;
    // The handler is looked up when the call fires, not now, so one registered or replaced in the
    // meantime is used, and with none nothing happens. The lambda needs its own copy of the name
    // because the original is moved into the scheduler.
    w.scheduler().callLater(this, std::move(name), [this, n] { receive(n); }, w.time.time + delay, 0, false);
}

void Component::invokeRepeating(std::string name, float delay, float repeatRate) {
    if (destroyed_) return;
    World& w = world();
    std::string n = name;
    // Only the first call uses delay: at time 10 with delay 2 it is due at 12, and repeatRate sets
    // the spacing after that.
    w.scheduler().callLater(this, std::move(name), [this, n] { receive(n); }, w.time.time + delay, repeatRate,
                            false);
}

void Component::cancelInvoke() { world().scheduler().cancelCalls(this); }
void Component::cancelInvoke(const std::string& name) { world().scheduler().cancelCalls(this, &name); }
bool Component::isInvoking(const std::string& name) const { return world().scheduler().hasCall(const_cast<Component*>(this), name); }

// Runs the function directly, without the message table; the returned id is what cancelCall takes,
// and a destroyed component gets 0.
DelayedCallId Component::after(float delay, std::function<void()> fn) {
    if (destroyed_) return 0;
    World& w = world();
    return w.scheduler().callLater(this, "", std::move(fn), w.time.time + delay, 0, false);
}

void Component::cancelCall(DelayedCallId id) { world().scheduler().cancel(id); }

}  // namespace engine
