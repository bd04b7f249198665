#pragma once
// The base of a controller a scene holds one of: T::Instance() finds the scene's T by
// search the first time it is asked (and again after any T is destroyed). Nothing is
// created: with no T in the loaded scenes it logs "<T> == null." and returns null.
//
//   class MetalController : public SceneSingleton<MetalController> { ... };
//   MetalController::Instance()->...
#include <string>

#include "base/design_pattern/find_instance.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace VelkKit::Base::DesignPattern {

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() { return findInstance(instance, " == null."); }

    // Any T going away forgets the stored one; the next Instance() searches again.
    // Subclasses that override this call it too.
    void onDestroy() override { instance.reset(); }

private:
    // A Ref, so a destroyed T reads as empty even if onDestroy was overridden.
    static inline engine::Ref<T> instance;
};

}  // namespace VelkKit::Base::DesignPattern
