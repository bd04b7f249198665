/*
 * Keeps one static table of listeners by path and calls those of a path with its new value.
 */
#include "kit/data/data_trigger.h"

#include <algorithm>

void EventCallBack::remove(const void* key) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == key; }),
                     listeners_.end());
}

void EventCallBack::invoke(const DataValue& data) const {
    // Works on a copy because a listener may register or unregister during the call, which would
    // invalidate iteration over listeners_.
    auto snapshot = listeners_;
    for (const auto& l : snapshot)
        if (l.second) l.second(data);
}

void DataTrigger::RegisterValueChange(const std::string& path, const void* key, EventCallBack::Listener listener) {
    dicOnvalueChange[path].add(key, std::move(listener));
}

void DataTrigger::UnRegisterValueChange(const std::string& path, const void* key) {
    auto it = dicOnvalueChange.find(path);
    if (it != dicOnvalueChange.end()) it->second.remove(key);
}

void DataTrigger::TriggerEventData(const DataValue& data, const std::string& path) {
    // Uses find, not [], so announcing a path nobody listens to adds no empty entry.
    auto it = dicOnvalueChange.find(path);
    if (it == dicOnvalueChange.end()) return;
    it->second.invoke(data);
}
