#pragma once
// A message bus by topic name: Observer::Instance().AddObserver("Score", cb) and
// Notify("Score") calls every callback of the topic with a null component.
//
// A callback is a component's method (or a plain function); two made from the same
// component and method are the same callback, so adding one twice keeps it once.
//   auto cb = CallBackObsever::bind<&Board::OnScore>(this);
#include <map>
#include <string>
#include <vector>

#include "base/design_pattern/singleton.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace VelkKit::Base::DesignPattern {

class CallBackObsever {
public:
    using Function = void (*)(engine::Component* data);

    CallBackObsever() = default;
    explicit CallBackObsever(Function fn) : function_(fn) {}

    template <auto Method, class C>
    static CallBackObsever bind(C* target) {
        CallBackObsever cb;
        cb.target_ = target->template ref<engine::Component>();
        cb.targetKey_ = static_cast<engine::Component*>(target);
        cb.thunk_ = &callMember<Method, C>;
        return cb;
    }

    // A method whose component is gone is not called.
    void operator()(engine::Component* data) const;
    bool operator==(const CallBackObsever& o) const {
        return targetKey_ == o.targetKey_ && thunk_ == o.thunk_ && function_ == o.function_;
    }

private:
    using Thunk = void (*)(engine::Component* target, engine::Component* data);
    template <auto Method, class C>
    static void callMember(engine::Component* target, engine::Component* data) {
        (static_cast<C*>(target)->*Method)(data);
    }

    engine::Ref<engine::Component> target_;
    const void* targetKey_ = nullptr;  // identity only, never dereferenced
    Thunk thunk_ = nullptr;
    Function function_ = nullptr;
};

class Observer : public Singleton<Observer> {
public:
    // Held at most once each, called in the order they were added.
    using CallbackSet = std::vector<CallBackObsever>;

    void AddObserver(const std::string& topicName, const CallBackObsever& callBackObsever);
    void RemoveObserver(const std::string& topicName, const CallBackObsever& callBackObsever);
    // A callback that changes the topic's set while it is being notified stops the
    // dispatch (the rest are not called) with an error log line.
    void Notify(const std::string& topicName);
    CallbackSet& CreateListObserverForTopic(const std::string& topicName);

    std::map<std::string, CallbackSet> dictObserver;

private:
    std::map<std::string, int> changes_;  // per topic, bumped by every add and remove
};

}  // namespace VelkKit::Base::DesignPattern
