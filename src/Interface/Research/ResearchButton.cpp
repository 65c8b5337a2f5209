/*
 * Turns a press on a research row into one immediate purchase attempt and timed repeats while the
 * hold lasts. StartUpgrading makes the first attempt, Update counts the waits and makes the
 * others, and StopUpgrading ends the hold with the refresh. An attempt may itself end the hold
 * when the row is completed, so pressingButton can be false by the time TryResearch returns.
 */
#include "Interface/Research/ResearchButton.h"

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchDataController.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Time.h"
#include "Interface/Research/ResearchCellView.h"

namespace Ondara {

bool ResearchButton::ResearchCheat() { return AnimalCreator::Instance != nullptr && AnimalCreator::Instance->researchCheat; }

void ResearchButton::StartUpgrading() {
    // Must precede the attempt: a purchase that completes the row clears the flag, and setting it
    // afterwards would restart the ended hold.
    pressingButton = true;
    TryResearch();
}

void ResearchButton::StopUpgrading() {
    pressingButton = false;
    attemptedSincePress = false;
    RefreshAfterHold();
}

void ResearchButton::OnPointerDown(Engine::PointerEventData& data) {
    Button::OnPointerDown(data);
    if (IsInteractable()) StartUpgrading();
}

void ResearchButton::OnPointerUp(Engine::PointerEventData& data) {
    Button::OnPointerUp(data);
    // A hold already ended by completion or by a lock has had its refresh.
    if (pressingButton) StopUpgrading();
}

void ResearchButton::Update() {
    if (!pressingButton) {
        timer = 0;
        initialWaitCompleted = false;
        return;
    }
    // A row locked or greyed in the middle of a hold ends it like a release.
    if (!IsInteractable()) {
        StopUpgrading();
        return;
    }
    timer += Engine::Time::deltaTime();
    // The timer restarts from zero, dropping any overshoot, so a frame makes at most one attempt.
    // With frames of 0.1 s the repeats come 0.4 s after the press, then at 0.5 s, 0.6 s and so on.
    if (timer >= InitialWait && !initialWaitCompleted) {
        timer = 0;
        initialWaitCompleted = true;
        TryResearch();
    } else if (timer >= ConstantWait && initialWaitCompleted) {
        timer = 0;
        TryResearch();
    }
}

void ResearchButton::OnDisable() {
    Button::OnDisable();
    // A hold that bought something still owes the capacities their refresh.
    if (pressingButton && attemptedSincePress) {
        StopUpgrading();
    } else {
        pressingButton = false;
    }
    timer = 0;
    initialWaitCompleted = false;
}

void ResearchButton::OnCloned(const Engine::CloneMap& map) {
    Button::OnCloned(map);
    // Without the mapping, a copied button would buy the row held by the template's view.
    view = map.Map(view);
}

bool ResearchButton::RowCompleted() const {
    const ResearchCellView* cell = view.Get();
    // A missing view or row counts as completed, which stops a hold that has nothing to buy.
    return cell == nullptr || cell->researchData == nullptr || cell->researchData->Completed;
}

void BasicResearchButton::TryResearch() {
    ResearchCellView* cell = view.Get();
    // A row of another kind gives null here and the attempt is dropped without marking a refresh
    // as owed.
    auto* row = cell != nullptr ? dynamic_cast<BasicResearchData*>(cell->researchData.get()) : nullptr;
    if (row == nullptr || ResearchManager::Instance == nullptr) return;
    attemptedSincePress = true;
    if (ResearchCheat()) {
        Research::ResearchDataController::DoBasicResearch(*row, EVERY_LEVEL_LEFT, false, false);
        return;
    }
    Research::ResearchDataController::DoBasicResearch(*row, ResearchManager::Instance->multiplier, true, false);
    if (RowCompleted()) StopUpgrading();
}

void BasicResearchButton::RefreshAfterHold() {
    if (ResearchManager::Instance != nullptr) ResearchManager::Instance->RefreshAllResearchValues(true);
}

}  // namespace Ondara
