#pragma once
// A reference to another object or component that reads as empty once its target is
// destroyed. Keep these across frames, never raw pointers.
#include <memory>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::weak_ptr<const void> alive, T* ptr) : alive_(std::move(alive)), ptr_(ptr) {}
    template <class U>
    Ref(const Ref<U>& o) : alive_(o.alive()), ptr_(o.rawUnchecked()) {}

    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    void reset() {
        alive_.reset();
        ptr_ = nullptr;
    }

    const std::weak_ptr<const void>& alive() const { return alive_; }
    T* rawUnchecked() const { return ptr_; }

private:
    std::weak_ptr<const void> alive_;
    T* ptr_ = nullptr;
};

}  // namespace engine
