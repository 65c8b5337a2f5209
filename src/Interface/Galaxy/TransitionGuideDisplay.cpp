/*
 * Runs the guide that advertises the next planet. While enabled it shows a copy of that planet's
 * model and refreshes its texts each frame from the catalogue and the wallet. Click swaps the
 * guide for the galaxy map, waits for the map's list and, for a player on the first planet without
 * prestige, points the finger at the second planet. CloseScene goes back to the main UI instead.
 * The copy is owned here and destroyed on disabling, on a completed click and before a new one is
 * made.
 */
#include "Interface/Galaxy/TransitionGuideDisplay.h"

#include <cmath>
#include <string>

#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Interface/Galaxy/GalaxyPanelController.h"
#include "Interface/Galaxy/GalaxyPanelView.h"
#include "Interface/Galaxy/GalaxyPlanetController.h"
#include "Interface/Galaxy/GalaxyTexts.h"
#include "Interface/Galaxy/PlanetPopup.h"
#include "Interface/Hud/MainUIController.h"
#include "Interface/Hud/WarningNotif.h"
#include "Interface/Views/TutorialFingerView.h"

namespace Ondara {

namespace {

// Without a story manager the player counts as being on the first planet.
int MapIndex() { return StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0; }

bool FirstPlanetWithoutPrestige() {
    // A missing prestige manager counts as nothing banked.
    const double banked = PrestigeManager::Instance != nullptr ? PrestigeManager::Instance->prestigeStable : 0;
    return MapIndex() == 0 && banked < 1;
}

}  // namespace

int TransitionGuideDisplay::IncomeMultiple(double currentMineralValue, double nextMineralValue) {
    const float current = static_cast<float>(currentMineralValue);
    // Written as a negation so that NaN is turned away along with zero and negative values; each
    // gives 0 instead of a bad division and cast.
    if (!(current > 0)) return 0;
    // The cast drops the fraction: from 4 to 10 is a multiple of 2, not 2.5.
    return static_cast<int>(static_cast<float>(nextMineralValue) / current);
}

std::string TransitionGuideDisplay::PlanetNameLine(const std::string& nextPlanetName) {
    std::string line = LocalizationFacade::GetText("info_planet_text2");
    line += " <font-weight=900><size=36><color=#FCEE21>";
    line += nextPlanetName;
    line += "</color></font-weight></size>";
    return line;
}

std::string TransitionGuideDisplay::IncreaseLine(int multiple) {
    // Replaces the xx placeholder in the localized text: a multiple of 4 puts x4 in its place.
    return Engine::Text::ReplaceAll(LocalizationFacade::GetText("info_planet_text4"), "xx",
                                    Engine::Text::Concat({"x", std::to_string(multiple)}));
}

std::string TransitionGuideDisplay::IncomeLine(int multiple) {
    std::string line = "<font-weight=900><size=193>x";
    line += std::to_string(multiple);
    line += "</font-weight></size><br>";
    line += LocalizationFacade::GetText("welcomeback_income");
    return line;
}

void TransitionGuideDisplay::OnEnable() {
    // Map indices above 1 get no model copy, though Update still fills in their texts.
    if (MapIndex() > 1) return;
    const GalaxyPlanetController* models = GalaxyPlanetController::Instance;
    const Engine::GameObject* next = models != nullptr ? models->GetPlanet(MapIndex() + 1) : nullptr;
    if (next == nullptr || !planetParent) return;
    // One copy at a time: a previous one would stay in the panel for good.
    DestroyCopy();
    Engine::GameObject* copy = Engine::Instantiate(next, planetParent.Get());
    // The copy takes over the source's local position, now measured from planetParent.
    copy->transform()->SetLocalPosition(next->transform()->localPosition());
    copy->SetActive(true);
    planet = copy;
}

void TransitionGuideDisplay::OnDisable() { DestroyCopy(); }

void TransitionGuideDisplay::DestroyCopy() {
    if (planet) Engine::Destroy(planet.Get());
    // Clearing the reference makes a repeated call harmless, as when a click destroys the copy and
    // OnDisable follows.
    planet = {};
}

void TransitionGuideDisplay::Update() {
    const Planets::PlanetDataController* catalogue = Planets::PlanetDataController::Instance;
    const int index = MapIndex();
    // Both this planet and the next must be in the catalogue. On the last planet the texts are
    // left as they are.
    if (catalogue == nullptr || index < 0 || index + 1 >= static_cast<int>(catalogue->planets.size())) return;
    const Planets::PlanetData& current = catalogue->planets[static_cast<std::size_t>(index)];
    const Planets::PlanetData& next = catalogue->planets[static_cast<std::size_t>(index + 1)];
    const int multiple = IncomeMultiple(current.mineralValue, next.mineralValue);
    const double value = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->FarmValue() : 0;
    if (colonyValueText) {
        std::string line = LocalizationFacade::GetText("info_planet_text1");
        line += " ";
        line += MoneyString::Instance().MoneyJustString(value, 7);
        colonyValueText->text = line;
    }
    if (planetNameText) planetNameText->text = PlanetNameLine(GalaxyTexts::ShortPlanetName(next));
    if (mineralValueIncreaseText) mineralValueIncreaseText->text = IncreaseLine(multiple);
    if (incomeText) incomeText->text = IncomeLine(multiple);
}

// Nobody awaits the task, so ClickAsync deals with the timeout and the cancellation itself.
void TransitionGuideDisplay::Click() { ClickAsync().Forget(); }

Engine::Task<void> TransitionGuideDisplay::ClickAsync() {
    if (WarningNotif* warnings = WarningNotif::Instance) {
        if (warnings->planetChangePanel) warnings->planetChangePanel->SetActive(false);
        if (warnings->galaxyParentUI) warnings->galaxyParentUI->SetActive(true);
    }
    bool gotReady = false;
    try {
        Engine::Task<void> wait =
            GalaxyPanelController::WaitForListAtMost(GalaxyPanelController::LIST_WAIT_SECONDS, GetCancellationTokenOnDestroy());
        co_await wait;
        // Reached when the wait succeeds. A timeout leaves the flag false and leads to the error
        // branch below, which brings the main UI back.
        gotReady = true;
    } catch (const Engine::TimeoutException&) {
    } catch (const Engine::OperationCanceledException&) {
        co_return;  // the guide is gone with its scene
    }
    if (!gotReady) {
        Engine::Log::Error("[TransitionGuideDisplay] The galaxy map's list was not ready after 5 s.");
        if (MainUIController::Instance != nullptr) MainUIController::Instance->ActivateUI();
        co_return;
    }
    GalaxyPanelController* map = GalaxyPanelController::Instance;
    if (FirstPlanetWithoutPrestige()) {
        // The second planet's row: the Moon on the shipped catalogue.
        const int row = static_cast<int>(map->PanelData.size()) - 2;
        // The cast gives null both when the row has no view at the moment and when its view is of
        // another type.
        auto* moon = dynamic_cast<GalaxyPanelView*>(map->scroller->GetCellViewAtDataIndex(row));
        if (moon == nullptr) {
            Engine::Log::Error("Moon view is null!");
        } else {
            // Marks the popup as reached through the guide before the player taps the planet.
            if (PlanetPopup* popup = map->planetPopup.Get()) popup->OpenedFromNotif = true;
            if (TutorialFingerView::Instance != nullptr && moon->planetRectTransform) {
                FingerConfig finger;
                finger.parent = moon->planetRectTransform->gameObject();
                finger.positionDelta = {75, 0};
                TutorialFingerView::Instance->ShowFinger(finger, false);
            }
        }
    }
    // Runs whether or not the finger was shown; the early returns above leave the copy to
    // OnDisable.
    DestroyCopy();
}

void TransitionGuideDisplay::CloseScene() {
    ManagerCalls::CloseScenes(true);
    // The guide stands over the opened map: closing it leads back to the colony.
    if (WarningNotif* warnings = WarningNotif::Instance; warnings != nullptr && warnings->planetChangePanel) {
        warnings->planetChangePanel->SetActive(false);
    }
    // The map is closed only if open, and the main UI is activated last, once the guide panel and
    // the map have been dealt with.
    if (GalaxyPanelController* map = GalaxyPanelController::Instance; map != nullptr && map->IsGalaxyPanelOpen()) {
        map->CloseGalaxyPanel();
    }
    if (MainUIController::Instance != nullptr) MainUIController::Instance->ActivateUI();
}

}  // namespace Ondara
