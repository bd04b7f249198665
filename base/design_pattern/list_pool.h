#pragma once
// A list of copies of one template that a game uses again and again (balls, bulbs, trash,
// stars, platforms, falling blocks). It makes the faults of hand-kept lists impossible:
// - a copy is handed out at most once until it is back;
// - a second return of the same copy is refused (false, and one warning per pool), so it
//   can never sit in the list twice and be handed to two users;
// - a copy goes back and comes out as fresh as a new one: no velocity or spin on its rigid
//   bodies (2D and 3D), every part at the template's scale, no running tweens (a shrink
//   that was still running can neither finish on the reused copy nor give it back a
//   second time), no routines or delayed calls, animators at their default state.
//
//   ListPool balls{ballPrefab, {.parent = poolObject}};
//   balls.prewarm(5);
//   GameObject* b = balls.take(camera.position());    // active, at rest, template scale
//   ...
//   balls.giveBack(b);                                 // deactivated, back at the end
//
// Copies are taken from the front and given back to the end (first in, first out); a new
// copy is made only when none is free. The pool lives with the scene that owns it: copies
// destroyed with their scene simply drop out of it.
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace VelkKit::Base::DesignPattern {

struct ListPoolOptions {
    // Copies are made as its children (the games' "children of the pool").
    engine::GameObject* parent = nullptr;
    // Given-back copies are deactivated; off, they stay active and the game parks them
    // somewhere out of play.
    bool deactivate = true;
    // A copy that deactivates itself while out counts as given back: for lists where
    // "free" means "inactive" and copies switch themselves off when done.
    bool returnWhenDeactivated = false;
};


class ListPool {
public:
    using Options = ListPoolOptions;

    ListPool();
    explicit ListPool(engine::Prefab prefab, Options options = {});

    // Makes copies until `count` exist, free and (unless `deactivate` is off) inactive.
    void prewarm(int count);
    // The first free copy, or a new one; reset, then activated.
    engine::GameObject* take();
    // The same, placed first (its components wake up already in place).
    engine::GameObject* take(engine::Vec3 position, engine::Quat rotation = engine::Quat::identity());
    // False, changing nothing, for a copy that is already back or is not one of this pool's.
    bool giveBack(engine::GameObject* copy);

    bool owns(const engine::GameObject* copy) const;
    bool isOut(const engine::GameObject* copy) const;
    int size() const;
    int freeCount() const;
    int outCount() const { return size() - freeCount(); }
    // The copies out of the pool, in the order they were taken.
    std::vector<engine::GameObject*> takenCopies() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace VelkKit::Base::DesignPattern
