#pragma once

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "Interface/Research/ResearchButton.h"

namespace Ondara {

// An epic row's buy button (gems, one level at a time). After a refused
// purchase a press shows a short bubble saying that gems are missing, unless
// the press lands on a list flung fast; scrolling hides it at once.
class EpicResearchButton : public ResearchButton {
public:
    // A press on a list moving faster than this (units a second) is taken as stopping a fling.
    static constexpr float BUBBLE_MAX_SCROLL_SPEED = 500;
    static constexpr float BUBBLE_SHOWN_SECONDS = 1.3f;
    static constexpr float BUBBLE_FADE_SECONDS = 0.2f;

    Engine::Ref<Engine::GameObject> notEnoughBubble;
    Engine::Ref<Engine::UIText> notEnoughText, notEnoughText2;

    void TryResearch() override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnScrollChange(bool scrolling);
    void StartCloseBubbleRoutine();
    void StopCloseBubbleRoutine();
    Engine::Coroutine CloseBubbleRoutine();

protected:
    void RefreshAfterHold() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void SetBubbleAlpha(float alpha);
    void HideBubble();
    void Subscribe();
    void Unsubscribe();

    Engine::CoroutineHandle closeBubbleRoutine;
    Engine::Subscription scrollListener;
};

}  // namespace Ondara
