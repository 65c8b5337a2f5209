/*
 * Plays the game from its first start to a colony being built and a turret skin being bought, and
 * checks the construction that follows each. RunPlay works through one table of steps in order,
 * and later steps rely on earlier ones: the money pays for the colony, the drag brings it into
 * reach, and the panels lead to its buy button. Checks store their findings in locals, which are
 * compared once the play has ended. Taps on the interface use screen rectangles, while taps on the
 * world are a separate press and release at a collider's centre.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/KeyStore.h"
#include "Economy/Views/ColonyLineView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Collider.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "PlaySteps.h"
#include "World/Construction/ChangeableObjects.h"
#include "World/Construction/ColonyConstruction.h"
#include "World/Construction/ConstructionAnimation.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Turret/TurretAI.h"
#include "support/TempDir.h"

namespace {

using namespace Testing;

// Where a tagged tap area shows in the window.
Engine::ScreenRect TapAreaOf(const std::string& tag) {
    // Gives a one by one rectangle at the collider's centre, or a default one if no object has the
    // tag. The position holds for the current camera view, so it must be taken after any drag.
    Engine::GameObject* area = Engine::GameObject::FindWithTag(tag);
    if (area == nullptr) return {};
    const auto* box = area->GetComponent<Engine::BoxCollider>();
    const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(area->transform()->TransformPoint(box->center));
    return {at.x, at.y, 1, 1};
}

// Slots count from 0, so 1 is the second slot, and the index must be within the list. An empty
// slot has no building and gives null, as does a building without the component, so callers test
// the result.
Ondara::ColonyConstruction* SlotConstruction(int slot) {
    const auto& house = Ondara::GameColoniesManager::Instance->coloniesHouses[static_cast<std::size_t>(slot)];
    Engine::GameObject* building = house.colonySpotObj.Get();
    return building != nullptr ? building->GetComponent<Ondara::ColonyConstruction>() : nullptr;
}

// The player taps the colony, picks the empty second slot in the colony
// panel and builds there: the new colony rises out of its scaffold in
// building smoke. Then a turret skin bought during play shows at once, its
// site playing the construction sequence.
TEST(ConstructionPlay, ABuiltColonyRisesInItsScaffoldAndABoughtSkinIsRaisedAtOnce) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "construction-play";
    std::filesystem::create_directories(shots);
    {
        PlayedGame game(data, shots);
        Engine::ScreenRect colony;
        bool panelOpened = false;
        bool linesOpened = false;
        bool restoredStands = false;
        bool raising = false;
        bool scaffoldAtStart = false;
        // This flag and the next start as true because they are expected to end false, the reverse
        // of the others. A check that never ran thus fails whichever way it is judged.
        bool scaffoldAfter = true;
        bool raisedAfter = true;
        bool skinShown = false;
        bool sequenceRunning = false;
        bool sequenceDone = false;
        bool turretIsSkin = false;
        std::vector<PlayStep> steps = {
            {"51-policy", 2.5, {}, {}},
            {"52-accepted", 1.5, [] { Tap({270, 690, 1, 1}); },
             [&] {
                 // Enough money for the colony bought later. It is set after the policy step, when
                 // the game is already running.
                 Ondara::AnimalCreator::Instance->moneyNum = 1e7;
                 const auto* first = SlotConstruction(0);
                 // The colony that was there from the start must stand finished, with neither a
                 // rise in progress nor a visible scaffold. A missing building leaves this false.
                 restoredStands = first != nullptr && !first->IsRaising() && !first->scaffold->activeSelf();
             }},
            // A drag to the left brings the colonies' row to the middle.
            {"52-drag", 0.05, [] { PushMouse(SDL_MOUSEBUTTONDOWN, 440, 560); }, {}},
            {"52-drag", 0.05, [] { PushMotion(380, 570); }, {}},
            {"52-drag", 0.05, [] { PushMotion(320, 580); }, {}},
            {"52-drag", 0.05, [] { PushMotion(260, 590); }, {}},
            {"52-dragged", 0.8, [] { PushMouse(SDL_MOUSEBUTTONUP, 260, 590); }, {}},
            // The world takes a press and a release in frames of their own.
            {"53-press", 0.1, [&] {
                 // Looked up after the drag has moved the view, and kept for the release in the
                 // next step so that both hit the same point.
                 colony = TapAreaOf("colonies");
                 PushMouse(SDL_MOUSEBUTTONDOWN, colony.x, colony.y);
             }, {}},
            {"54-colonies-open", 0.8, [&] { PushMouse(SDL_MOUSEBUTTONUP, colony.x, colony.y); },
             [&] { panelOpened = Ondara::GameSceneManager::Instance->CheckSceneOpen("colonies"); }},
            {"55-colony-lines", 0.8, [] { TapPanel("colonies", "ColoniesContent/ColonyBox2"); },
             [&] { linesOpened = Ondara::GameSceneManager::Instance->CheckSceneOpen("colonies2"); }},
            {"56-built", 0.3,
             [] {
                 // Lines that are gone or hidden are passed over, and the loop stops after tapping
                 // the first visible one, so a single colony is bought.
                 for (const auto& line : Ondara::GameColoniesManager::Instance->sliderLineObjsList) {
                     if (!line || !line->gameObject()->activeInHierarchy()) continue;
                     Tap(Engine::RectTransform::Of(line->colonyButton->gameObject())->screenRect());
                     break;
                 }
             }, {}},
            {"57-scaffold", 0.6, [] { Ondara::GameSceneManager::Instance->CloseScenes(false); },
             [&] {
                 // The building is fetched afresh in each check, as the slot was empty until the
                 // purchase.
                 const auto* site = SlotConstruction(1);
                 raising = site != nullptr && site->IsRaising();
                 scaffoldAtStart = site != nullptr && site->scaffold->activeSelf();
             }},
            {"58-rising", 1.2, {}, {}},
            {"59-colony-standing", 1.5, {},
             [&] {
                 const auto* site = SlotConstruction(1);
                 // Here a missing site counts as still scaffolded and still rising, so a colony
                 // that vanished can't pass for a finished one.
                 scaffoldAfter = site == nullptr || site->scaffold->activeSelf();
                 raisedAfter = site == nullptr || site->IsRaising();
             }},
            // The skin's key, as the shop writes it.
            {"60-skin-bought", 1.6, [] { Ondara::KeyStore().Set(Ondara::Storage::LocalData::ChristmasTurret, 1); },
             [&] {
                 // Nothing but the stored key was written, so the skin showing here means the
                 // running scene noticed the change by itself.
                 skinShown = Ondara::ChangeableObjects::Instance->christmasTurret->activeSelf();
                 sequenceRunning = Ondara::ConstructionAnimation::Instance->AnimationIsRunning;
             }},
            {"61-turret-scaffold", 1.5, {}, {}},
            {"62-turret-raised", 4, {},
             [&] {
                 // By now 1.6 + 1.5 + 4 = 7.1 s have passed since the key was written, and the
                 // sequence should have ended.
                 sequenceDone = !Ondara::ConstructionAnimation::Instance->AnimationIsRunning;
                 const Ondara::TurretAI* active = Ondara::MeteorManager::Instance->turretScp.Get();
                 // Looks at the turret the meteor manager actually uses and asks whether it sits
                 // below the skin's object. A skin that was merely visible, with the old turret
                 // still in use, would fail.
                 turretIsSkin = active != nullptr && active->transform()->IsChildOf(Ondara::ChangeableObjects::Instance->christmasTurret->transform());
             }},
            {"63-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);

        EXPECT_TRUE(restoredStands) << "a colony of the saved game stands without a construction";
        EXPECT_TRUE(panelOpened) << "a tap on the colony opens its panel";
        EXPECT_TRUE(linesOpened);
        EXPECT_TRUE(raising) << "the bought colony rises";
        EXPECT_TRUE(scaffoldAtStart) << "inside its scaffold";
        EXPECT_FALSE(scaffoldAfter) << "the scaffold is gone once it stands";
        EXPECT_FALSE(raisedAfter);
        EXPECT_TRUE(skinShown) << "the bought skin shows without a reload";
        EXPECT_TRUE(sequenceRunning) << "its site plays the construction";
        EXPECT_TRUE(sequenceDone);
        EXPECT_TRUE(turretIsSkin) << "and the skin's turret shoots";
        // Shuts the game down inside the block, before its destructor runs, and the log is closed
        // only after that.
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
}

}  // namespace
