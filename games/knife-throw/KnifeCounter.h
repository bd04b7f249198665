#pragma once
// The row of knife icons: one per knife of the stage, greyed out as they are thrown.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "games/knife-throw/Circle.h"

namespace Knife {

class KnifeCounter : public engine::Component {
public:
    static engine::Ref<KnifeCounter> intance;

    PrefabPtr knifeIcon;
    engine::Color activeColor = engine::Color::white();
    engine::Color deactiveColor = engine::Color::black();
    std::vector<engine::Ref<engine::GameObject>> iconList;

    void setUpCounter(int count);
    void setHitedKnife(int count);

    void awake() override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Knife
