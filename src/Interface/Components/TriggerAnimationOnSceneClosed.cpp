#include "Interface/Components/TriggerAnimationOnSceneClosed.h"

#include "Foundation/Panels/GameSceneManager.h"

namespace Ondara {

void TriggerAnimationOnSceneClosed::Start() {
    GameSceneManager* navigator = GameSceneManager::Instance;
    if (navigator == nullptr) return;
    listener = navigator->OnSceneClosed.Subscribe([this](const std::string& name) { OnSceneClosed(name); });
}

// The panel manager outlives many of these; a destroyed one must not be called.
void TriggerAnimationOnSceneClosed::OnDestroy() { listener.Reset(); }

void TriggerAnimationOnSceneClosed::OnSceneClosed(const std::string& sceneName) {
    if (sceneName != _sceneName || !_isButtonActive) return;
    if (Engine::Animator* animator = _animator.Get()) animator->Play(_animationName);
    _isButtonActive = false;
}

}  // namespace Ondara
