#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

namespace Engine {
class UIText;
}

namespace Ondara {

// An integer percent bar. Its owners write _percentage and maxPercentage.
// New mode stretches the bar object's x scale; the legacy mode slides the
// bar object left from its start position. The optional texts show the
// clamped percentage.
class PercentBar : public Engine::Behaviour {
public:
    Engine::Vector3 _barStartPos;
    int _percentage = 0;
    Engine::Ref<Engine::GameObject> _barObj;
    Engine::Ref<Engine::UIText> _textObj;
    Engine::Ref<Engine::UIText> richTextObj;
    bool smooth = true;
    int maxPercentage = 100;
    bool newMode = false;
    Engine::Vector3 startScale = Engine::Vector3::one();

    void LegacySetPercentageBar();
    void SetPercentageBar();

protected:
    void Awake() override;
    // A copied bar moves its own fill and texts, not the original's.
    void OnCloned(const Engine::CloneMap& map) override;
    void Update() override;
};

}  // namespace Ondara
