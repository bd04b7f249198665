/*
 * Keeps returned components in lists by class name and hands them out oldest first. A take
 * registers the class even when it finds nothing, and that decides whether a later return is kept
 * or destroyed.
 */
#include "base/design_pattern/pooling_object.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace VelkKit::Base::DesignPattern {

engine::Component* PoolingObject::take(const std::string& key) {
    auto it = dic_PoolingObjet.find(key);
    if (it == dic_PoolingObjet.end()) {
        // The lookup alone inserts an empty list, which registers the class.
        dic_PoolingObjet[key];
        return nullptr;
    }
    List& list = it->second;
    while (!list.empty()) {
        engine::Component* front = list.front().get();
        list.erase(list.begin());
        if (front) return front;
    }
    return nullptr;
}

bool PoolingObject::giveBack(engine::Component* object, const std::string& key) {
    if (!object) return false;
    auto it = dic_PoolingObjet.find(key);
    if (it == dic_PoolingObjet.end()) {
        object->world().destroy(object->gameObject());
        return true;
    }
    for (const auto& pooled : it->second)
        if (pooled.get() == object) {
            // One flag serves every class, so only the first double return in the process is
            // logged.
            static bool warned = false;
            if (!warned) engine::logWarning("PoolingObject: a " + key + " was given back twice; the second return is ignored");
            warned = true;
            return false;
        }
    object->gameObject()->setActive(false);
    it->second.push_back(object->ref<engine::Component>());
    return true;
}

}  // namespace VelkKit::Base::DesignPattern
