/*
 * Buys one level of an epic row per attempt and runs the missing-gems bubble around each press. A
 * press goes to the base button first, which may purchase at once, and the manager's isLowFund
 * flag then decides whether the bubble appears. Release starts the timed fade and begins listening
 * for scrolling. Scrolling, the end of the fade, disabling and destruction each leave the bubble
 * hidden and the listener dropped.
 */
#include "Interface/Research/EpicResearchButton.h"

#include <algorithm>
#include <cmath>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchDataController.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/ScrollRect.h"
#include "Interface/Research/ResearchCellView.h"
#include "Interface/Research/ResearchPanelController.h"

namespace Ondara {

namespace {

Engine::RecycledList* EpicList() {
    const EpicResearchPanelController* epic = EpicResearchPanelController::Instance;
    return epic != nullptr ? epic->list.Get() : nullptr;
}

// The epic list's vertical speed, 0 without a list.
float EpicListSpeed() {
    const Engine::RecycledList* list = EpicList();
    const Engine::ScrollRect* scroll = list != nullptr ? list->scrollRect() : nullptr;
    return scroll != nullptr ? std::fabs(scroll->velocity().y) : 0;
}

// Reads the manager's flag, not the wallet, so it reflects the latest purchase attempt once that
// has run; without a manager the answer is no.
bool LowOnGems() { return EpicResearchManager::Instance != nullptr && EpicResearchManager::Instance->isLowFund; }

}  // namespace

void EpicResearchButton::TryResearch() {
    ResearchCellView* cell = view.Get();
    auto* row = cell != nullptr ? dynamic_cast<EpicResearchData*>(cell->researchData.get()) : nullptr;
    if (row == nullptr || EpicResearchManager::Instance == nullptr) return;
    // Set before the purchase because StopUpgrading below clears it; set afterwards, it would
    // still claim an owed refresh once the hold had ended.
    attemptedSincePress = true;
    if (ResearchCheat()) {
        Research::ResearchDataController::DoEpicResearch(*row, EVERY_LEVEL_LEFT, false, false);
        return;
    }
    Research::ResearchDataController::DoEpicResearch(*row, 1, true, false);
    // Ending the hold here also runs the refresh, and the later release then finds pressingButton
    // false and does not refresh twice.
    if (RowCompleted()) StopUpgrading();
}

void EpicResearchButton::RefreshAfterHold() {
    if (EpicResearchManager::Instance != nullptr) EpicResearchManager::Instance->RefreshAllEpicResearchesValues(false, true);
}

// The purchase runs first, so the bubble reads this press's outcome.
void EpicResearchButton::OnPointerDown(Engine::PointerEventData& data) {
    ResearchButton::OnPointerDown(data);
    // The limit itself still passes: a list moving at 500 shows the bubble, one at 501 in either
    // direction does not.
    if (!LowOnGems() || EpicListSpeed() > BUBBLE_MAX_SCROLL_SPEED) return;
    // A fade left from the previous release would hide the bubble under the new press, so it is
    // stopped and full alpha is restored before the bubble is shown.
    StopCloseBubbleRoutine();
    SetBubbleAlpha(1);
    if (Engine::GameObject* bubble = notEnoughBubble.Get()) bubble->SetActive(true);
}

void EpicResearchButton::OnPointerUp(Engine::PointerEventData& data) {
    ResearchButton::OnPointerUp(data);
    if (!LowOnGems()) return;
    Subscribe();
    StartCloseBubbleRoutine();
}

void EpicResearchButton::OnScrollChange(bool scrolling) {
    // The event also reports the end of scrolling, which must not touch the bubble.
    if (!scrolling) return;
    Unsubscribe();
    StopCloseBubbleRoutine();
    HideBubble();
}

void EpicResearchButton::StartCloseBubbleRoutine() {
    // Only one fade may run at a time; overwriting a live handle would leave a routine that
    // nothing can stop.
    StopCloseBubbleRoutine();
    closeBubbleRoutine = StartCoroutine(CloseBubbleRoutine());
}

void EpicResearchButton::StopCloseBubbleRoutine() {
    if (closeBubbleRoutine.valid()) StopCoroutine(closeBubbleRoutine);
    closeBubbleRoutine = {};
}

Engine::Coroutine EpicResearchButton::CloseBubbleRoutine() {
    Engine::WaitForSeconds shown(BUBBLE_SHOWN_SECONDS);
    co_await shown;
    for (float faded = 0; faded < BUBBLE_FADE_SECONDS;) {
        Engine::NextFrame frame;
        co_await frame;
        faded += Engine::Time::deltaTime();
        // The minimum keeps alpha from going below zero on a long frame: 0.05 s into the 0.2 s
        // fade gives 0.75, and 0.3 s gives 0.
        SetBubbleAlpha(1 - std::min(1.0f, faded / BUBBLE_FADE_SECONDS));
    }
    Unsubscribe();
    HideBubble();
    // The routine clears its own handle at the end, so a later stop does not act on a finished
    // one.
    closeBubbleRoutine = {};
}

void EpicResearchButton::SetBubbleAlpha(float alpha) {
    if (Engine::GameObject* bubble = notEnoughBubble.Get()) {
        if (auto* image = bubble->GetComponent<Engine::Image>()) image->color.a = alpha;
    }
    for (const auto* text : {&notEnoughText, &notEnoughText2}) {
        if (Engine::UIText* shown = text->Get()) shown->color.a = alpha;
    }
}

void EpicResearchButton::HideBubble() {
    if (Engine::GameObject* bubble = notEnoughBubble.Get(); bubble != nullptr && bubble->activeSelf()) bubble->SetActive(false);
}

void EpicResearchButton::Subscribe() {
    Engine::RecycledList* list = EpicList();
    // Repeated releases keep the existing subscription instead of adding a second.
    if (scrollListener.active() || list == nullptr) return;
    Engine::Ref<EpicResearchButton> self(this);
    scrollListener = list->scrollingChanged.Subscribe([self](bool scrolling) {
        if (EpicResearchButton* button = self.Get()) button->OnScrollChange(scrolling);
    });
}

void EpicResearchButton::Unsubscribe() { scrollListener.Reset(); }

void EpicResearchButton::OnDisable() {
    ResearchButton::OnDisable();
    StopCloseBubbleRoutine();
    HideBubble();
    Unsubscribe();
}

void EpicResearchButton::OnDestroy() {
    StopCloseBubbleRoutine();
    HideBubble();
    Unsubscribe();
    ResearchButton::OnDestroy();
}

void EpicResearchButton::OnCloned(const Engine::CloneMap& map) {
    // The copied refs still name the template's bubble and texts; unless they are mapped, a row's
    // press would show the template's bubble. The handle is emptied because the copy has no
    // routine of its own yet.
    ResearchButton::OnCloned(map);
    notEnoughBubble = map.Map(notEnoughBubble);
    notEnoughText = map.Map(notEnoughText);
    notEnoughText2 = map.Map(notEnoughText2);
    closeBubbleRoutine = {};
}

}  // namespace Ondara
