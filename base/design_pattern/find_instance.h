#pragma once
// The search both singletons share: the cached T, or the first T in the loaded scenes;
// with none, one error line: the class name followed by `missingSuffix`.
#include <string>

#include "base/design_pattern/type_name.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace VelkKit::Base::DesignPattern {

template <class T>
T* findInstance(engine::Ref<T>& cached, const char* missingSuffix) {
    if (!cached) {
        engine::World* world = engine::World::current();
        T* found = world ? world->findObjectOfType<T>() : nullptr;
        cached = found ? found->template ref<T>() : engine::Ref<T>();
    }
    if (!cached) {
        engine::logError(simpleClassName(typeid(T)) + missingSuffix);
        return nullptr;
    }
    return cached.get();
}

}  // namespace VelkKit::Base::DesignPattern
