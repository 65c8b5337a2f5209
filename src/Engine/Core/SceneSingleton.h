#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {

// A scene-wide single instance: T::Instance is set just before T's Awake and
// cleared after its OnDestroy (unless another instance has taken over).
//   class StoryManager : public Engine::SceneSingleton<StoryManager> { ... };
template <typename T>
class SceneSingleton : public Behaviour {
public:
    static inline T* Instance = nullptr;

protected:
    bool OnBeforeAwake() final {
        Instance = static_cast<T*>(this);
        return true;
    }
    void OnAfterDestroy() final {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
    }
};

}  // namespace Engine
