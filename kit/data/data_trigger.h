#pragma once
// Change notifications of the player data, per exact path ("inventory" does not hear
// "inventory/potion"). A listener is known by its key (usually its owner's address):
// unregistering a key removes every registration made with it on that path.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/data/player_data.h"

class EventCallBack {
public:
    using Listener = std::function<void(const DataValue& data)>;

    void add(const void* key, Listener listener) { listeners_.push_back({key, std::move(listener)}); }
    void remove(const void* key);
    // In the order they were added; listeners added or removed meanwhile wait for the next call.
    void invoke(const DataValue& data) const;
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    std::vector<std::pair<const void*, Listener>> listeners_;
};

class DataTrigger {
public:
    static void RegisterValueChange(const std::string& path, const void* key, EventCallBack::Listener listener);
    static void UnRegisterValueChange(const std::string& path, const void* key);
    static void TriggerEventData(const DataValue& data, const std::string& path);

    static inline std::map<std::string, EventCallBack> dicOnvalueChange;
};
