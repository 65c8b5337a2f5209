#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {

// A single instance that survives scene loads. The first one to wake becomes
// T::Instance and is kept with DontDestroyOnLoad; a later one, while that
// instance lives, destroys its own GameObject without waking (its Awake and
// OnDestroy never run) and never becomes Instance.
template <typename T>
class PersistentSingleton : public Behaviour {
public:
    static inline T* Instance = nullptr;

protected:
    bool OnBeforeAwake() final {
        if (Instance != nullptr && Instance != static_cast<T*>(this)) {
            Destroy(gameObject());
            return false;
        }
        Instance = static_cast<T*>(this);
        DontDestroyOnLoad(gameObject());
        return true;
    }
    void OnAfterDestroy() final {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
    }
};

}  // namespace Engine
