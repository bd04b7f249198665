#pragma once
// A component whose object survives scene loads; copies that later scenes bring destroy
// their whole object when they are created. Instance() finds it like SceneSingleton and
// logs "<T>== null." when there is none.
#include <string>

#include "base/design_pattern/find_instance.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace VelkKit::Base::DesignPattern {

template <class T>
class PersistentSingleton : public engine::Component {
public:
    static T* Instance() { return findInstance(instance, "== null."); }

    // Subclasses that override this call it first and stop if the object is going away.
    void awake() override {
        if (instance && instance.get() != this) {
            world().destroy(gameObject());
            return;
        }
        instance = this->template ref<T>();
        world().dontDestroyOnLoad(gameObject());
    }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace VelkKit::Base::DesignPattern
