#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/SingletonView.h"

namespace Engine {

// A scene-wide single instance: T::Instance is set just before T's Awake and
// cleared after its OnDestroy (unless another instance has taken over). A
// SingletonView given as Base follows it.
//   class StoryManager : public Engine::SceneSingleton<StoryManager> { ... };
template <typename T, typename Base = Behaviour>
class SceneSingleton : public Base {
public:
    static inline T* Instance = nullptr;

protected:
    bool OnBeforeAwake() final {
        Instance = static_cast<T*>(this);
        Detail::SetViewInstance<Base>(Instance);
        return true;
    }
    void OnAfterDestroy() final {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
        Detail::ClearViewInstance<Base>(static_cast<T*>(this));
    }
};

}  // namespace Engine
