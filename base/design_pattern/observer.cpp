/*
 * Keeps a list of callbacks per topic and calls them in order on Notify. Adding, removing and
 * notifying all fetch the list through the same lookup, which creates an empty one for an unknown
 * topic. Real changes bump a per-topic counter, and Notify compares it after each call to learn
 * whether its list was altered.
 */
#include "base/design_pattern/observer.h"

#include <algorithm>

#include "engine/core/log.h"

namespace VelkKit::Base::DesignPattern {

void CallBackObsever::operator()(engine::Component* data) const {
    if (function_) {
        function_(data);
        return;
    }
    if (engine::Component* target = target_.get()) thunk_(target, data);
}

Observer::CallbackSet& Observer::CreateListObserverForTopic(const std::string& topicName) {
    return dictObserver[topicName];
}

void Observer::AddObserver(const std::string& topicName, const CallBackObsever& callBackObsever) {
    CallbackSet& set = CreateListObserverForTopic(topicName);
    // A duplicate add returns before the counter moves, so it does not stop a dispatch in
    // progress.
    if (std::find(set.begin(), set.end(), callBackObsever) != set.end()) return;
    set.push_back(callBackObsever);
    ++changes_[topicName];
}

void Observer::RemoveObserver(const std::string& topicName, const CallBackObsever& callBackObsever) {
    CallbackSet& set = CreateListObserverForTopic(topicName);
    auto it = std::find(set.begin(), set.end(), callBackObsever);
    if (it == set.end()) return;
    set.erase(it);
    ++changes_[topicName];
}

void Observer::Notify(const std::string& topicName) {
    CallbackSet& set = CreateListObserverForTopic(topicName);
    // A counter is used rather than the list's length, since one add plus one remove would leave
    // the length unchanged.
    const int before = changes_[topicName];
    for (size_t i = 0; i < set.size(); ++i) {
        CallBackObsever cb = set[i];  // the call may change the set
        cb(nullptr);
        if (changes_[topicName] != before) {
            engine::logError("Observer: the callbacks of '" + topicName +
                             "' were changed while it was being notified; the rest were not called");
            return;
        }
    }
}

}  // namespace VelkKit::Base::DesignPattern
