#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/SingletonView.h"

namespace Engine {

// A single instance that survives scene loads. The first one to wake becomes
// T::Instance and is kept with DontDestroyOnLoad; a later one, while that
// instance lives, destroys its own GameObject without waking (its Awake and
// OnDestroy never run) and never becomes Instance. A SingletonView given as
// Base follows it.
template <typename T, typename Base = Behaviour>
class PersistentSingleton : public Base {
public:
    static inline T* Instance = nullptr;

protected:
    bool OnBeforeAwake() final {
        if (Instance != nullptr && Instance != static_cast<T*>(this)) {
            Destroy(this->gameObject());
            return false;
        }
        Instance = static_cast<T*>(this);
        Detail::SetViewInstance<Base>(Instance);
        DontDestroyOnLoad(this->gameObject());
        return true;
    }
    void OnAfterDestroy() final {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
        Detail::ClearViewInstance<Base>(static_cast<T*>(this));
    }
};

}  // namespace Engine
