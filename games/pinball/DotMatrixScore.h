#pragma once
// The backbox's dot-matrix display: the score in lit amber dots, centred on the glass.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SpriteRenderer;
}

namespace Game_49 {

class DotMatrixScore : public engine::Component {
public:
    // One renderer per digit place, left to right.
    std::vector<engine::Ref<engine::SpriteRenderer>> digits;
    float pitch = 0.66f;  // world units from one digit to the next
    int value = -1;

    void setValue(int v);
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_49
