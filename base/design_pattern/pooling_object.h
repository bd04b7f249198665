#pragma once
// Recycled components, one first-in first-out list per simple class name, shared by the
// whole process. The pool never creates or reactivates anything:
//   T* b = PoolingObject::Instance().CreatePooling(templateBall);  // null: make a copy
//   ... b->gameObject()->setActive(true);
//   PoolingObject::DestroyPooling(b);                               // deactivates, keeps it
// A class counts as registered after its first CreatePooling; giving back an object of
// an unregistered class destroys it instead. Giving back an object that is already in its
// list changes nothing and returns false (it would otherwise be handed out twice).
// The games' own lists of copies use ListPool (list_pool.h), which also resets what a
// reused copy must not keep.
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/design_pattern/singleton.h"
#include "base/design_pattern/type_name.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace VelkKit::Base::DesignPattern {

class PoolingObject : public Singleton<PoolingObject> {
public:
    // `_Object` only names the class; it is not pooled.
    template <class T>
    T* CreatePooling(T* _Object) {
        if (!_Object) return nullptr;
        engine::Component* taken = take(simpleClassName(typeid(*_Object)));
        if (!taken) return nullptr;
        T* typed = dynamic_cast<T*>(taken);
        if (!typed)
            engine::logError("PoolingObject: the pooled " + simpleClassName(typeid(*taken)) + " is not a " +
                             simpleClassName(typeid(T)));
        return typed;
    }

    template <class T>
    static bool DestroyPooling(T* _Object) {
        if (!_Object) return false;
        return giveBack(_Object, simpleClassName(typeid(*_Object)));
    }

    using List = std::vector<engine::Ref<engine::Component>>;
    static inline std::map<std::string, List> dic_PoolingObjet;

private:
    // The front of the list, skipping objects whose scene has gone since they were pooled.
    static engine::Component* take(const std::string& key);
    static bool giveBack(engine::Component* object, const std::string& key);
};

}  // namespace VelkKit::Base::DesignPattern
