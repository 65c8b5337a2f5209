#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/World/Animator.h"

namespace Ondara {

class GameSceneManager;

// Plays an animation once when a named panel closes, if a button armed it
// since the last time.
class TriggerAnimationOnSceneClosed : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> _animator;
    std::string _animationName;
    std::string _sceneName;
    bool _isButtonActive = false;

    void SetIsButtonActive(bool status) { _isButtonActive = status; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneClosed(const std::string& sceneName);

    Engine::Subscription listener;
};

}  // namespace Ondara
