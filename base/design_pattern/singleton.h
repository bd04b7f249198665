#pragma once
// One shared instance of a plain class, made on first use and kept for the whole process.
#include <memory>

namespace VelkKit::Base::DesignPattern {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace VelkKit::Base::DesignPattern
