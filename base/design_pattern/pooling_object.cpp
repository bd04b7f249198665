#include "base/design_pattern/pooling_object.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace VelkKit::Base::DesignPattern {

engine::Component* PoolingObject::take(const std::string& key) {
    auto it = dic_PoolingObjet.find(key);
    if (it == dic_PoolingObjet.end()) {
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

void PoolingObject::giveBack(engine::Component* object, const std::string& key) {
    if (!object) return;
    auto it = dic_PoolingObjet.find(key);
    if (it == dic_PoolingObjet.end()) {
        object->world().destroy(object->gameObject());
        return;
    }
    object->gameObject()->setActive(false);
    it->second.push_back(object->ref<engine::Component>());
}

}  // namespace VelkKit::Base::DesignPattern
