#pragma once
// A fruit on the board, already cut into slices that are held together (kinematic) until
// the knife lets them fall one by one.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
class GameObject;
}

namespace Game_41 {

class Fruit : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> pieceTran;  // the slices in cutting order
    int nowNumber = 0;                                       // the next slice to fall
    engine::Vec3 force;                                      // given to a falling slice

    // Lets the next slice fall; returns the slice after it, or nothing once the fruit is
    // finished (then the knife's controller is told, and changes the fruit). A fruit with
    // no slice left to fall gives nothing and tells nobody.
    engine::GameObject* Slice();
    bool finished() const { return nowNumber >= static_cast<int>(pieceTran.size()); }

    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_41
