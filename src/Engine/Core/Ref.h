#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "Engine/Core/Object.h"

namespace Engine {

class Transform;

// A reference to a GameObject, a component or a Transform that reads as null
// once its object is destroyed. Keep one of these, never a raw pointer, for
// anything held across frames.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object) {
        if (object != nullptr) life = LifeOf(object);
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target(other.target), life(other.life) {}

    // Null when empty or destroyed.
    T* Get() const { return life && life->alive ? target : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    // Using a destroyed object is a fault; it throws rather than touching freed memory.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    void Reset() {
        target = nullptr;
        life.reset();
    }

    // Compares what the references read as now: a destroyed object equals null.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <typename U>
    friend class Ref;

    static std::shared_ptr<const Detail::ObjectLife> LifeOf(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object->LifeBlock();
        } else {
            // A Transform lives exactly as long as its GameObject.
            return object->gameObject()->LifeBlock();
        }
    }

    T* Checked() const {
        T* object = Get();
        if (object == nullptr) throw std::logic_error("Ref: the object is null or has been destroyed");
        return object;
    }

    T* target = nullptr;
    std::shared_ptr<const Detail::ObjectLife> life;
};

}  // namespace Engine
