#pragma once
// How the 2D and 3D physics worlds tell listeners about contacts after a step: which
// listeners a collider's objects carry, and the calls that hand them an event. Each world
// names its own listener classes, collider and collision types and the calls they answer.
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine::detail {

// The listeners on a collider's object and its rigidbody's object. Looked at once per step;
// made again only when those objects' components (by address and type) changed.
template <class CollisionListenerT, class TriggerListenerT>
struct ListenerCache {
    uint64_t checkedStep = ~0ull;
    std::vector<std::pair<const Component*, const std::type_info*>> seen;
    std::vector<CollisionListenerT*> collision;
    std::vector<TriggerListenerT*> trigger;

    // `own` is the collider's object; `body` its rigidbody's (or null).
    void scan(GameObject* own, GameObject* body, uint64_t step) {
        if (checkedStep == step) return;
        checkedStep = step;
        GameObject* objects[2] = {own, body && body != own ? body : nullptr};
        size_t i = 0;
        bool same = true;
        for (GameObject* o : objects)
            for (size_t k = 0; o && same && k < o->components().size(); ++k, ++i) {
                const Component* c = o->components()[k].get();
                same = i < seen.size() && seen[i].first == c && seen[i].second == &typeid(*c);
            }
        if (same && i == seen.size()) return;
        seen.clear();
        collision.clear();
        trigger.clear();
        for (GameObject* o : objects)
            for (size_t k = 0; o && k < o->components().size(); ++k) {
                Component* c = o->components()[k].get();
                seen.emplace_back(c, &typeid(*c));
                if (auto* l = dynamic_cast<CollisionListenerT*>(c)) collision.push_back(l);
                if (auto* l = dynamic_cast<TriggerListenerT*>(c)) trigger.push_back(l);
            }
    }

    // Whether anyone listens for a trigger or a collision event (a stay only if heard).
    bool wants(bool isTrigger, bool stay) const {
        if (isTrigger) {
            for (TriggerListenerT* l : trigger)
                if (!stay || l->hearsStays()) return true;
        } else {
            for (CollisionListenerT* l : collision)
                if (!stay || l->hearsStays()) return true;
        }
        return false;
    }
};

// The calls a world's listeners answer, enter, stay and exit.
template <class CollisionListenerT, class TriggerListenerT, class ColliderT, class CollisionT>
struct ContactCalls {
    void (TriggerListenerT::*trigger[3])(ColliderT&);
    void (CollisionListenerT::*collision[3])(const CollisionT&);
};

// Hands an event (with kind Enter, Stay or Exit, trigger, receiver, other, receiverBody and
// collision) to the receiver's object and then its rigidbody's, if that is another object.
// A listener destroyed or an object made inactive on the way hears nothing more.
template <class Event, class CollisionListenerT, class TriggerListenerT, class ColliderT, class CollisionT>
void deliverContact(const Event& e,
                    const ContactCalls<CollisionListenerT, TriggerListenerT, ColliderT, CollisionT>& calls) {
    ColliderT* receiver = e.receiver.get();
    ColliderT* other = e.other.get();
    if (!receiver || !other) return;
    const int kind = e.kind == Event::Enter ? 0 : e.kind == Event::Stay ? 1 : 2;
    const bool stay = kind == 1;
    auto deliverTo = [&](GameObject* o) {
        if (o->isDestroyed() || !o->activeInHierarchy()) return;
        std::vector<Component*> comps;
        comps.reserve(o->components().size());
        for (const auto& c : o->components()) comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->isDestroyed() || !o->activeInHierarchy()) continue;
            if (e.trigger) {
                auto* l = dynamic_cast<TriggerListenerT*>(c);
                if (!l || (stay && !l->hearsStays())) continue;
                (l->*calls.trigger[kind])(*other);
            } else {
                auto* l = dynamic_cast<CollisionListenerT*>(c);
                if (!l || (stay && !l->hearsStays())) continue;
                (l->*calls.collision[kind])(e.collision);
            }
        }
    };
    GameObject* own = receiver->gameObject();
    deliverTo(own);
    auto* rb = e.receiverBody.get();
    if (rb && rb->gameObject() != own) deliverTo(rb->gameObject());
}

}  // namespace engine::detail
