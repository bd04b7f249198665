#pragma once
// A friendly line on a tab whose list is empty (no favourites or no games played yet).
#include "engine/core/component.h"

namespace engine {
class RectTransform;
class TextView;
}  // namespace engine

class EmptyListHint : public engine::Component {
public:
    engine::Ref<engine::RectTransform> list;
    engine::Ref<engine::TextView> text;
    void lateUpdate() override;
};
