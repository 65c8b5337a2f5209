#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"

namespace Ondara::Analytics {

// The singleton rule of the hosts that start a vendor service when they wake:
// the first becomes Instance and survives scene loads; a later one destroys
// its own object, yet still runs its own Awake to its end, as the services'
// hosts on the phone do (so a second host may report once more).
template <typename T>
class ServiceHost : public Engine::Behaviour {
public:
    static inline T* Instance = nullptr;

protected:
    bool OnBeforeAwake() final {
        if (Instance != nullptr && Instance != static_cast<T*>(this)) {
            Engine::Destroy(gameObject());
        } else {
            Instance = static_cast<T*>(this);
            Engine::DontDestroyOnLoad(gameObject());
        }
        return true;
    }
    void OnAfterDestroy() final {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
    }
};

}  // namespace Ondara::Analytics
