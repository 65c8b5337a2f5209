#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {

// The face a singleton shows to code of a lower layer, which must not see its
// class: View::Instance follows the singleton that derives from the view
// (SceneSingleton<T, View> or PersistentSingleton<T, View>).
//   class DeployButtonView : public Engine::SingletonView<DeployButtonView> { ... };
template <typename View>
class SingletonView : public Behaviour {
public:
    static inline View* Instance = nullptr;
};

namespace Detail {

// Points the view's Instance at the singleton; Behaviour itself has none.
template <typename Base, typename T>
void SetViewInstance(T* instance) {
    if constexpr (requires { Base::Instance; }) Base::Instance = instance;
}

template <typename Base, typename T>
void ClearViewInstance(T* instance) {
    if constexpr (requires { Base::Instance; }) {
        if (Base::Instance == instance) Base::Instance = nullptr;
    }
}

}  // namespace Detail

}  // namespace Engine
