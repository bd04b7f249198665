#pragma once
// The scene's controller: it holds the knife. The cutting itself is the knife's (SoapKnife).
#include "base/design_pattern/scene_singleton.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace Game_44 {

class SoapCuttingController : public VelkKit::Base::DesignPattern::SceneSingleton<SoapCuttingController> {
public:
    engine::Ref<engine::GameObject> _knife;
};

}  // namespace Game_44
