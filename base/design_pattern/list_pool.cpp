/*
 * Keeps one entry per copy the pool has made, with a flag for whether it is out, and a separate
 * queue of the free ones. A take drops dead entries, then resets and activates the front of the
 * queue, or builds a new copy when the queue is empty. A return clears the flag, resets the copy
 * and queues it at the end, whether it comes through giveBack or from a watcher that sees the copy
 * switched off. The flag keeps these two paths apart, so a return must clear it before switching
 * the copy off.
 */
#include "base/design_pattern/list_pool.h"

#include <algorithm>
#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/tween/tween.h"

namespace VelkKit::Base::DesignPattern {

using engine::GameObject;
using engine::Ref;

struct ListPool::State {
    struct Part {
        Ref<GameObject> object;
        engine::Vec3 scale;
    };
    struct Entry {
        Ref<GameObject> copy;
        const GameObject* raw = nullptr;  // identity only; `copy` says whether it lives
        std::vector<Part> parts;          // the copy and its children as built
        bool out = false;
        std::uint64_t takenAt = 0;
    };

    engine::Prefab prefab;
    Options options;
    std::vector<Entry> entries;
    std::vector<const GameObject*> free;  // front is taken next
    std::uint64_t takes = 0;
    bool warned = false;

    // Matching the address is not enough: the entry must also be alive, because a destroyed copy's
    // address can be reused by an unrelated object.
    Entry* find(const GameObject* copy) {
        for (auto& e : entries)
            if (e.raw == copy && e.copy) return &e;
        return nullptr;
    }
    const Entry* find(const GameObject* copy) const { return const_cast<State*>(this)->find(copy); }

    // The free queue holds bare pointers, so dead copies leave it before their entries go. Running
    // this before a take means the front of the queue still has an entry.
    void prune() {
        auto gone = [](const Entry& e) { return !e.copy; };
        for (const auto& e : entries)
            if (gone(e)) free.erase(std::remove(free.begin(), free.end(), e.raw), free.end());
        entries.erase(std::remove_if(entries.begin(), entries.end(), gone), entries.end());
    }

    Entry& make(bool active, const engine::Vec3* position, const engine::Quat* rotation);
    void reset(Entry& e);
    // Both kinds of misuse share one flag, so after the first warning of either kind the pool
    // stays silent.
    void warnOnce(const std::string& what) {
        if (warned) return;
        warned = true;
        engine::logWarning("ListPool '" + prefab.name + "': " + what);
    }
    void copyDeactivated(GameObject* copy);
};

namespace {

// Walks the copy depth first and records each scale as built. Children added later are not in the
// list, so reset does not restore their scale.
void collectParts(GameObject* o, std::vector<ListPool::State::Part>& out) {
    out.push_back({o->ref(), o->transform().localScale()});
    for (const auto& c : o->children()) collectParts(c.get(), out);
}

}  // namespace

namespace pool_detail {

// Tells the pool when a copy switches itself off (returnWhenDeactivated).
class PooledCopy : public engine::Component {
public:
    std::weak_ptr<ListPool::State> pool;
    void onDisable() override;
};

}  // namespace pool_detail

using pool_detail::PooledCopy;

// With no parent set, a current world must exist. The returned reference points into a vector and
// is good only until the next copy is made.
ListPool::State::Entry& ListPool::State::make(bool active, const engine::Vec3* position, const engine::Quat* rotation) {
    engine::World& w = options.parent ? options.parent->world() : *engine::World::current();
    GameObject* copy = position ? w.instantiate(prefab, *position, rotation ? *rotation : engine::Quat::identity(),
                                                options.parent)
                                : w.instantiate(prefab, options.parent);
    Entry e;
    e.copy = copy->ref();
    e.raw = copy;
    collectParts(copy, e.parts);
    entries.push_back(std::move(e));
    // The entry's out flag is still false here, so the watcher ignores this switch-off and prewarm
    // alone queues the copy.
    if (!active && options.deactivate) copy->setActive(false);
    return entries.back();
}

// Clears motion, tweens, timers and animation, and restores scales. It does not place the copy;
// the take with a position does that for the root.
void ListPool::State::reset(Entry& e) {
    GameObject* copy = e.copy.get();
    if (!copy || copy->isPendingDestroy()) return;
    auto& tweens = copy->world().system<engine::TweenSystem>();
    auto& scheduler = copy->world().scheduler();
    for (auto& part : e.parts) {
        GameObject* o = part.object.get();
        if (!o) continue;
        // Tweens stop before the scale is written back, or a running one could overwrite it.
        tweens.cancelTarget(o);
        for (const auto& c : o->components()) {
            scheduler.stopAll(c.get());
            scheduler.cancelCalls(c.get());
        }
        o->transform().setLocalScale(part.scale);
    }
    for (auto* rb : copy->getComponentsInChildren<engine::Rigidbody2D>(true)) {
        rb->setVelocity({});
        rb->setAngularVelocity(0);
    }
    for (auto* rb : copy->getComponentsInChildren<engine::Rigidbody>(true)) {
        rb->setVelocity({});
        rb->setAngularVelocity({});
    }
    for (auto* a : copy->getComponentsInChildren<engine::Animator>(true)) a->rebind();
}

// Acts only on a copy that is out. Switch-offs from giveBack and prewarm find the flag false and
// stop here, so a copy is not queued twice.
void ListPool::State::copyDeactivated(GameObject* copy) {
    Entry* e = find(copy);
    if (!e || !e->out) return;
    e->out = false;
    reset(*e);
    free.push_back(e->raw);
}

void PooledCopy::onDisable() {
    // Does nothing once the pool is gone, and keeps a copy that is about to be destroyed out of
    // the free queue.
    if (auto p = pool.lock(); p && !gameObject()->isPendingDestroy()) p->copyDeactivated(gameObject());
}

// The state is shared: copying a ListPool gives a second handle to the same copies, not a second
// pool.
ListPool::ListPool() : state_(std::make_shared<State>()) {}

ListPool::ListPool(engine::Prefab prefab, Options options) : ListPool() {
    state_->prefab = std::move(prefab);
    state_->options = options;
    if (options.returnWhenDeactivated) {
        // Every copy carries the watcher from its first build on.
        std::weak_ptr<State> weak = state_;
        auto build = state_->prefab.build;
        // The state stores this function, so it is captured weakly; a shared pointer would form a
        // cycle and the state would never be released.
        state_->prefab.build = [build, weak](GameObject& o) {
            if (build) build(o);
            o.addComponent<PooledCopy>()->pool = weak;
        };
    }
}

// The count includes copies in use. With 2 out and 1 free, a count of 5 makes 2 more and leaves 3
// free.
void ListPool::prewarm(int count) {
    State& s = *state_;
    s.prune();
    while (static_cast<int>(s.entries.size()) < count) s.free.push_back(s.make(false, nullptr, nullptr).raw);
}

GameObject* ListPool::take() {
    State& s = *state_;
    s.prune();
    State::Entry* e = nullptr;
    if (s.free.empty()) {
        e = &s.make(true, nullptr, nullptr);
    } else {
        e = s.find(s.free.front());
        s.free.erase(s.free.begin());
        // Only a reused copy needs this; one that was just built is already fresh.
        s.reset(*e);
    }
    e->out = true;
    e->takenAt = ++s.takes;
    GameObject* copy = e->copy.get();
    copy->setActive(true);
    return copy;
}

GameObject* ListPool::take(engine::Vec3 position, engine::Quat rotation) {
    State& s = *state_;
    s.prune();
    State::Entry* e = nullptr;
    if (s.free.empty()) {
        e = &s.make(true, &position, &rotation);
    } else {
        e = s.find(s.free.front());
        s.free.erase(s.free.begin());
        s.reset(*e);
        e->copy->transform().setPositionAndRotation(position, rotation);
    }
    e->out = true;
    e->takenAt = ++s.takes;
    GameObject* copy = e->copy.get();
    copy->setActive(true);
    return copy;
}

bool ListPool::giveBack(GameObject* copy) {
    State& s = *state_;
    State::Entry* e = copy ? s.find(copy) : nullptr;
    if (!e) {
        if (copy) s.warnOnce("'" + copy->name + "' is not one of its copies; not taken back");
        return false;
    }
    if (!e->out) {
        s.warnOnce("'" + copy->name + "' was given back twice; the second return is ignored");
        return false;
    }
    // Marked free before switching off, so the watcher does not count it twice.
    e->out = false;
    s.reset(*e);
    if (s.options.deactivate) copy->setActive(false);
    // With A and B free, taking A and giving it back leaves B, A, so the next take hands out B.
    s.free.push_back(e->raw);
    return true;
}

bool ListPool::owns(const GameObject* copy) const { return state_->find(copy) != nullptr; }

bool ListPool::isOut(const GameObject* copy) const {
    const State::Entry* e = state_->find(copy);
    return e && e->out;
}

// Dead entries stay in the vector until the next take or prewarm, so they are skipped here instead
// of trusting its length.
int ListPool::size() const {
    int n = 0;
    for (const auto& e : state_->entries)
        if (e.copy) ++n;
    return n;
}

int ListPool::freeCount() const {
    int n = 0;
    for (const auto& e : state_->entries)
        if (e.copy && !e.out) ++n;
    return n;
}

std::vector<GameObject*> ListPool::takenCopies() const {
    std::vector<const State::Entry*> out;
    for (const auto& e : state_->entries)
        if (e.copy && e.out) out.push_back(&e);
    // Entries lie in the order they were made. If A and B are taken, then A is returned and taken
    // again, their stamps are 3 and 2 and the result is B, A.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->takenAt < b->takenAt; });
    std::vector<GameObject*> copies;
    for (auto* e : out) copies.push_back(e->copy.get());
    return copies;
}

}  // namespace VelkKit::Base::DesignPattern
