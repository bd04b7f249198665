/*
 * Defines the node of the scene tree, with ownership running downwards through shared pointers and
 * plain pointers leading back up. Component lookups are templates that match by dynamic_cast and
 * pass over destroyed components. The recursive ones build on getComponent and getComponents,
 * visiting an object before its children. Activity is kept as two flags, the object's own switch
 * and a cached result that includes its ancestors.
 */
#pragma once
// A scene object: name, tag, layer, active flag, a transform, components and children.
// Objects are owned by their parent (or their scene); everything else holds a Ref.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class World;

// Must be owned by a shared_ptr before setParent is called, since that uses shared_from_this,
// which throws bad_weak_ptr otherwise.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(World* world, std::string name);
    // The transform stores a pointer to its owner, so a copied object would carry a transform that
    // still points at the original.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    World& world() const { return *world_; }
    Scene* scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // This is the object's own switch and can be true while an ancestor keeps the object inactive;
    // activeInHierarchy tells the effective state.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool isDestroyed() const { return destroyed_; }
    bool isPendingDestroy() const { return pendingDestroy_; }

    // Components. A component added outside of a scene or prefab build is awoken at once.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        // The raw pointer is taken before the move empties c. The caller gets a non-owning
        // pointer; the object keeps the component alive.
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    // T may be a base class or interface, as dynamic_cast decides the match. With several matches
    // the one attached first is returned, with none null. Disabled components count as well.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // Searches depth first, starting with this object, so a match deep under the first child comes
    // before one directly on the second. Unless includeInactive is set, an inactive object ends
    // the search of its branch.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Starts with this object, then climbs to the root. Activity is not looked at.
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    // Counts list entries, including a child marked destroyed that is still in the list.
    int childCount() const { return static_cast<int>(children_.size()); }
    // The index must be from 0 to childCount() - 1; there is no range check.
    GameObject* child(int index) const { return children_[index].get(); }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Child by path of names, "Panel/Button".
    GameObject* find(std::string_view path) const;
    // "Root/Child/Leaf" from the scene root.
    std::string path() const;
    bool isChildOf(const GameObject* ancestor) const;

    // Named messages to every component of this object (when it is active).
    // Returns whether any component answered.
    bool sendMessage(std::string_view name, const std::any& arg = {});
    // The same for this object and all its active descendants.
    void broadcastMessage(std::string_view name, const std::any& arg = {});

    // The Ref watches the shared ownership without adding to it, so holding one doesn't keep the
    // object alive.
    Ref<GameObject> ref() { return Ref<GameObject>(weak_from_this(), this); }

private:
    friend class World;
    friend class Component;
    void attach(std::shared_ptr<Component> c);
    void updateActiveInHierarchy(bool parentActive);

    World* world_;
    // For a root this also names the list that holds it, so setParent and the sibling methods need
    // it set whenever parent_ is null.
    Scene* scene_ = nullptr;
    // Not an owner: a shared pointer here would form a cycle with the parent's children_ and
    // neither would be freed.
    GameObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::shared_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    // Cached as the parent's effective flag and activeSelf_ combined. Change it only through
    // updateActiveInHierarchy, or components and descendants miss the switch.
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
};

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    // Testing the effective flag also covers a start object that is inactive only because of an
    // ancestor.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& ch : children_)
        if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (const auto& ch : children_)
        for (T* t : ch->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

// The body needs the complete GameObject, so it stands after the class and not in component.h,
// which this header includes.
template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace engine
