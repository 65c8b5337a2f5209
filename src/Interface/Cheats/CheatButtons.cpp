/*
 * Carries out the cheats behind the panel's buttons by changing the game's managers directly. A
 * held amount button only sets a flag, and Update then picks the matching cheat by type on each
 * frame until release; tap buttons call their method straight away. The managers are reached
 * through their singleton instances, and a cheat whose manager is absent does nothing. Deleting
 * the save and skipping the tutorial both switch saving off before touching the data and then
 * reload the loading scene, whose completion switches saving on again.
 */
#include "Interface/Cheats/CheatButtons.h"

#include <cmath>
#include <string>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Cheats/CheatManager.h"
#include "World/Construction/ConstructionAnimation.h"

namespace Ondara {

namespace {

using Storage::LocalDatabase;

// Saving stays off until the loading scene has come back, so nothing of
// the old game is written over what the restart is to find.
void RestartWithSavingOff() {
    // The caller must have set DisableSaving already, as this only clears it. The listener
    // captures nothing and looks the database up again, because the button that asked may be gone
    // with its scene by then.
    auto load = Engine::SceneManager::LoadSceneAsync(SceneHelper::LOADING_SCENE);
    load->SetAllowSceneActivation(true);
    load->AddCompletedListener([](Engine::AsyncOperation&) {
        if (LocalDatabase::Instance != nullptr) LocalDatabase::Instance->DisableSaving = false;
    });
}

}  // namespace

// Tap buttons keep the default type MONEY, so their cheatInProgress must stay false; otherwise
// they would raise money on every frame.
void CheatButtons::Update() {
    if (!cheatInProgress) return;
    switch (cheatType) {
        case CheatType::MONEY: MoneyCheat(); break;
        case CheatType::GEM: GemCheat(); break;
        case CheatType::SCIENCE_POINT: SciencePointCheat(); break;
        case CheatType::ASTRONAUT: AstronautCheat(); break;
    }
}

void CheatButtons::OpenCheatPanel() {
    if (Engine::GameObject* panel = cheatPanel.Get()) panel->SetActive(true);
}

void CheatButtons::CloseCheatPanel() {
    if (Engine::GameObject* panel = cheatPanel.Get()) panel->SetActive(false);
}

void CheatButtons::MoneyCheat() {
    // Doubling alone would leave a balance of 0 at 0; the added 1 gets it going: 0, 1, 3, 7 on
    // successive frames.
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->SetMoney(wallet->moneyNum * 2 + 1);
}

void CheatButtons::GemCheat() {
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->SetGem(wallet->diamondNum * 2 + 1);
}

void CheatButtons::SciencePointCheat() {
    if (PrestigeManager* prestige = PrestigeManager::Instance) {
        // Comes to the same doubling plus one as the other amounts: 10 becomes 10 + 11 = 21.
        prestige->prestigeGathered = prestige->prestigeGathered + (prestige->prestigeGathered + 1);
    }
}

void CheatButtons::AstronautCheat() {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    if (colonies == nullptr) return;
    for (GameColoniesManager::ColoniesInGameModel* colony : colonies->GetColonyHouses()) {
        // Each colony is raised on its own and stops at its capacity: with 30 people and room for
        // 50, raised is 61 and the population becomes 50.
        const double raised = colony->colonyPopulation * 2 + 1;
        const double capacity = colony->colonySpec->colonyCapacity;
        colony->colonyPopulation = raised < capacity ? raised : capacity;
    }
}

void CheatButtons::ResearchCheat() {
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet == nullptr) return;
    wallet->researchCheat = !wallet->researchCheat;
    SetLabel(wallet->researchCheat ? RESEARCH_CHEAT_OFF : RESEARCH_CHEAT_ON);
}

void CheatButtons::DeleteSave() {
    LocalDatabase* database = LocalDatabase::Instance;
    if (database == nullptr) return;
    // Saving goes off before the deletion, so that no save in between can bring the old data back.
    database->DisableSaving = true;
    database->DeleteEverything();
    if (Analytics::QuillonAnalytics* occurrences = Analytics::QuillonAnalytics::Instance) occurrences->DeleteData();
    RestartWithSavingOff();
}

void CheatButtons::SkipTutorial() {
    LocalDatabase* database = LocalDatabase::Instance;
    const CheatManager* mode = CheatManager::Instance;
    // tutorialStepCount is a std::function that stays empty until it is filled in, and calling an
    // empty one throws, so it is tested along with the singletons.
    if (database == nullptr || mode == nullptr || !mode->tutorialStepCount) return;
    database->DisableSaving = true;
    database->Set(Storage::LocalData::TutorialIndex, mode->tutorialStepCount(), true);
    RestartWithSavingOff();
}

void CheatButtons::SkipPlanet() {
    const StoryManager* story = StoryManager::Instance;
    Planets::PlanetDataController* planets = Planets::PlanetDataController::Instance;
    if (story == nullptr || planets == nullptr) return;
    const int next = story->mapIndex + 1;
    // The last planet has no successor: with 5 planets and mapIndex 4, next is 5 and nothing
    // happens.
    if (next < static_cast<int>(planets->planets.size())) planets->PassPlanet(next);
}

// Steps through 1, 2, 4, 8 and back to 1. Any other scale, such as 0 while time stands still, is
// left alone and only the label is rewritten.
void CheatButtons::ToggleTimeScale() {
    const float scale = Engine::Time::timeScale();
    if (scale == 1) {
        Engine::Time::SetTimeScale(2);
    } else if (scale == 2) {
        Engine::Time::SetTimeScale(4);
    } else if (scale == 4) {
        Engine::Time::SetTimeScale(8);
    } else if (scale == 8) {
        Engine::Time::SetTimeScale(1);
    }
    // The scale is read back after the change, so the label shows what is really in force, rounded
    // to a whole number.
    SetLabel(std::string(GAME_SPEED) + std::to_string(static_cast<int>(std::lround(Engine::Time::timeScale()))));
}

void CheatButtons::ToggleHeadlights() {
    if (!lightsAreOn) {
        ActivateHeadlights();
        lightsAreOn = true;
    } else {
        DisableHeadlights();
        lightsAreOn = false;
    }
}

void CheatButtons::ActivateHeadlights() {
    for (const Engine::Ref<Engine::DirectionalLight>& light : lights) {
        if (Engine::DirectionalLight* found = light.Get()) found->SetEnabled(true);
    }
}

void CheatButtons::DisableHeadlights() {
    if (!lights.empty()) {
        for (const Engine::Ref<Engine::DirectionalLight>& light : lights) {
            if (Engine::DirectionalLight* found = light.Get()) found->SetEnabled(false);
        }
        return;
    }
    // The first press gathers the scene's lights; the next ones switch them.
    for (Engine::GameObject* root : Engine::Runtime::Require().objects().RootObjects()) {
        for (Engine::DirectionalLight* light : root->GetComponentsInChildren<Engine::DirectionalLight>(true)) lights.emplace_back(light);
    }
}

void CheatButtons::TogglePortal() {
    const ConstructionAnimation* sites = ConstructionAnimation::Instance;
    Engine::GameObject* portal = sites != nullptr ? sites->portal.Get() : nullptr;
    // Flips the portal's own active flag, so the state is kept by the object and not by this
    // button.
    if (portal != nullptr) portal->SetActive(!portal->activeSelf());
}

void CheatButtons::SetLabel(const std::string& text) {
    // Writes to a text found below this button's own object, so each button can change only its
    // own caption.
    if (Engine::UIText* label = gameObject()->GetComponentInChildren<Engine::UIText>(true)) label->text = text;
}

}  // namespace Ondara
