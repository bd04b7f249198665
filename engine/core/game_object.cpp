/*
 * Keeps the object tree consistent: which list owns an object, which scene it belongs to, and
 * whether it is active once its ancestors are counted. Changes to activity and parentage both end
 * in updateActiveInHierarchy, which carries the effective flag down the tree and tells the world
 * about components whose object switched. Messages travel the same tree but skip inactive
 * branches. Walks that call into components use copies of the lists, because those calls may
 * change them.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World* world, std::string n) : name(std::move(n)), world_(world), transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::shared_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    // The aliasing constructor shares the control block of c instead of starting a second,
    // independent count. It must run before c is moved into the list.
    raw->alive_ = std::shared_ptr<const void>(c, raw);
    components_.push_back(std::move(c));
    // Owner, handle and list entry are in place before the world hears of the component, so code
    // run from these calls can already reach its object.
    world_->registerComponent(raw);
    world_->componentActivityChanged(raw);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->hierarchyChanged();
    // A root has no parent to hold it back, so it counts as having an active one.
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::updateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this object only through the effective flag, so if it didn't change the
    // whole subtree is still right. Switching on a child of an inactive parent ends here:
    // activeSelf_ is true but the result stays false.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!now) world_->objectDeactivated(this);
    // Components may add components while reacting; walk a snapshot.
    std::vector<Component*> snapshot;
    snapshot.reserve(components_.size());
    for (const auto& c : components_) snapshot.push_back(c.get());
    for (Component* c : snapshot)
        if (!c->destroyed_) world_->componentActivityChanged(c);
    // The copy shares ownership, so a child removed during the walk stays alive until it has been
    // visited. The flag is read again for each child, in case a callback switched this object
    // meanwhile.
    std::vector<std::shared_ptr<GameObject>> kids = children_;
    for (const auto& ch : kids) ch->updateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (destroyed_ || (newParent && newParent->destroyed_)) {
        // Mid-destroy the hierarchy is being torn down; a move now would leave a dead object
        // among the living or a living one under the dead.
        logError("Cannot re-parent '" + name + "' while it or its new parent is being destroyed");
        return;
    }
    if (newParent && (newParent == this || newParent->isChildOf(this))) {
        logError("Cannot make '" + name + "' a child of its own descendant");
        return;
    }
    world_->hierarchyChanged();
    // The world pose must be read while the old parent is still linked; afterwards the same calls
    // would go through the new one.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();

    // The parent's or scene's list owns the object, so this extra reference keeps it alive between
    // the erase and the push. With a null newParent it becomes a root of the scene it is already
    // in.
    std::shared_ptr<GameObject> self = shared_from_this();
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    from.erase(std::remove(from.begin(), from.end(), self), from.end());

    parent_ = newParent;
    Scene* scene = newParent ? newParent->scene_ : scene_;
    auto& to = newParent ? newParent->children_ : scene->roots_;
    to.push_back(self);
    // The whole subtree now lives in the new parent's scene.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = scene;
        for (const auto& ch : o->children_) stack.push_back(ch.get());
    }

    if (worldPositionStays) {
        Transform* p = newParent ? &newParent->transform() : nullptr;
        transform_.setLocalPosition(p ? p->inverseTransformPoint(pos) : pos);
        transform_.setLocalRotation(p ? p->rotation().inverse() * rot : rot);
        Vec3 ps = p ? p->lossyScale() : Vec3::one();
        // A parent axis scaled to zero can't be divided out, so the world value is kept. Otherwise
        // a world scale of 6 under a parent scale of 2 becomes a local 3.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    } else {
        // The local values stay, but the cached world matrix was built from the old parent. The
        // setters in the other branch invalidate it themselves.
        transform_.invalidate();
    }
    updateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int cur = siblingIndex();
    if (cur < 0) return;
    world_->hierarchyChanged();
    std::shared_ptr<GameObject> self = list[cur];
    list.erase(list.begin() + cur);
    // The index counts positions after removal, so the list's size is a valid target meaning last.
    // Moving A to 5 in [A, B, C] clamps to 2 in [B, C] and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, self);
}

// Goes down one level per name and takes the first live match without backtracking: with two
// children named "A", "A/B" looks only inside the first. Inactive children are found too.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& ch : cur->children_)
            if (ch->name == part && !ch->destroyed_) {
                next = ch.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and gives null, not the object itself.
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name : name; }

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

bool GameObject::sendMessage(std::string_view msg, const std::any& arg) {
    if (!activeInHierarchy_ || destroyed_) return false;
    std::vector<Component*> snapshot;
    for (const auto& c : components_) snapshot.push_back(c.get());
    bool answered = false;
    // An answer doesn't stop the loop; later components still receive the message.
    for (Component* c : snapshot)
        if (!c->destroyed_ && c->receive(msg, arg)) answered = true;
    return answered;
}

void GameObject::broadcastMessage(std::string_view msg, const std::any& arg) {
    if (!activeInHierarchy_ || destroyed_) return;
    sendMessage(msg, arg);
    std::vector<std::shared_ptr<GameObject>> kids = children_;
    // Each child checks its own flag, so an inactive one cuts off its whole branch.
    for (const auto& ch : kids) ch->broadcastMessage(msg, arg);
}

}  // namespace engine
