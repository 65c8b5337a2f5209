#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/CanvasGroup.h"

namespace Ondara {

// The cheat tools' canvas; their group is shown and hidden as a whole by the cheat mode.
class CheatButtonsSingleton : public Engine::SceneSingleton<CheatButtonsSingleton> {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    // Shown: seen, taking input, at full size; hidden: none of it, taps pass
    // through, and the group is switched off so it costs nothing.
    void Show(bool shown) {
        Engine::CanvasGroup* group = canvasGroup.Get();
        if (group == nullptr) return;
        group->gameObject()->SetActive(shown);
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = shown;
        group->blocksRaycasts = shown;
        const float scale = shown ? 1.0f : 0.0f;
        group->transform()->SetLocalScale({scale, scale, scale});
    }
};

}  // namespace Ondara
