/*
 * Runs the game scene in a desktop window with scripted mouse input, and checks decorations, the
 * lab's rebuilding and the Halloween and Christmas events. Each test builds the scene first, then
 * creates a stepped timer, a scripted source and a host, and gives the source a script that the
 * host's run calls with the frame number. The script pushes SDL events, requests screenshots and
 * changes state at fixed frames, and ends the run by setting done. Results land in locals captured
 * by reference and are checked after Run returns, while the engine and its scene are still alive.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "App/GameScene.h"
#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/World/Camera.h"
#include "Engine/Time/Time.h"
#include "Engine/World/Collider.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "support/EventDates.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "World/Construction/ChangeableObjects.h"
#include "World/Construction/ConstructionAnimation.h"
#include "World/Seasonal/HalloweenSpiderManager.h"
#include "support/TestEngine.h"

namespace {

using Type = Ondara::EpicResearchManager::EpicResearchType;

// Takes the box's centre from local space to the world and from there to the window, so the click
// lands on the collider even when the box is offset from its object. The object must exist and
// carry a BoxCollider, and there must be a main camera.
Engine::Vector3 ScreenOfCollider(const Engine::GameObject* object) {
    const auto* box = object->GetComponent<Engine::BoxCollider>();
    return Engine::Camera::main()->WorldToScreenPoint(object->transform()->TransformPoint(box->center));
}

// Counts direct children by their own switch. A child that is switched on counts even if the group
// above it is hidden, and grandchildren are ignored.
int ShownStages(const Engine::GameObject* group) {
    int shown = 0;
    for (const Engine::Transform* child : group->transform()->GetChildren()) shown += child->gameObject()->activeSelf() ? 1 : 0;
    return shown;
}

// Writes the level straight into every matching item, without paying or telling anyone. Callers
// have to invoke OnPurchase afterwards for the decorations to pick the levels up.
void SetEpicLevel(Type type, int level) {
    for (auto& tier : Ondara::EpicResearchManager::Instance->tierList) {
        for (auto& item : tier.tierSpec) {
            if (item->eResearchType == type) item->currentResearchNum = level;
        }
    }
}

// Sets up the game scene as the desktop tests of this file see it.
void BuildScene(Testing::TestEngine& engine, const Ondara::Storage::StoredKey* owned = nullptr) {
    // The stored keys have to be in place before BuildGameScene at the end, so that the scene
    // starts from them. The optional key marks one item as owned, such as the Christmas turret.
    auto* store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    store->Set(Ondara::Storage::LocalData::Policy, 1);
    if (owned != nullptr) store->Set(*owned, 1);
    Ondara::LocalizationFacade::UseGameTables();
    auto tables = Engine::Localization::LocalizationSettings::Current().InitializationOperation();
    // The tables load over several engine updates. Waiting for them here means the scene is built
    // with its texts available, and the limit keeps a stuck load from hanging the test.
    ASSERT_TRUE(engine.RunUntil([&] { return tables->IsDone(); }, 5));
    Ondara::App::BuildGameScene();
}

// The player looks at the colony, clicks the research lab (its panel opens),
// the research grows the decorations and the lab is rebuilt before their
// eyes; then they drag to see the west of the colony.
TEST(ConstructionDesktop, DecorationsGrowWithResearchAndTheLabIsRebuilt) {
    Testing::TestEngine engine;
    BuildScene(engine);
    auto* colonies = Ondara::GameColoniesManager::Instance;
    ASSERT_NE(colonies, nullptr);
    colonies->UpgradeTheColonyHouse(0, 4);
    colonies->UpgradeTheColonyHouse(1, 9);

    std::filesystem::create_directories("screenshots");
    // The timer is declared before the host whose window is set up with it, so it is destroyed
    // after the host.
    Testing::SteppedTimer timer;
    Testing::ScriptedSource game(engine.runtime());
    Engine::Sdl::DesktopHost host(game, Testing::PhoneWindow(timer));

    auto* decorations = Ondara::ChangeableObjects::Instance;
    auto* sites = Ondara::ConstructionAnimation::Instance;
    ASSERT_NE(decorations, nullptr);
    ASSERT_NE(sites, nullptr);
    std::string openedByLab;
    // Starts at the opposite of the expected value, as does the -1 below, so a script that never
    // reaches its checks can't pass.
    bool greenhouseBefore = true;
    int greenhouseAfter = -1;
    bool scaffoldShown = false;
    Engine::Vector3 at;
    game.script = [&](int frame) {
        if (frame == 60) {
            greenhouseBefore = decorations->greenHouse->activeSelf();
            host.RequestScreenshot("screenshots/desktop-decorations-none.png");
        }
        if (frame == 70) {
            // Found at click time, after the scene has run for 70 frames. The position is kept so
            // that the release two frames later hits the same point.
            at = ScreenOfCollider(Engine::GameObject::FindWithTag("research"));
            Testing::PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        }
        // Press and release are two frames apart, so the world sees them as separate events
        // instead of both in one frame.
        if (frame == 72) Testing::PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        if (frame == 110) {
            // Joining the names checks the number of open panels too: a second panel would
            // lengthen the text beyond "research".
            for (const auto& scene : Ondara::GameSceneManager::Instance->openedScenes) openedByLab += scene->name;
            host.RequestScreenshot("screenshots/desktop-research-lab-tapped.png");
            // Clears the lab's panel away so that the following shots show the colony itself.
            Ondara::GameSceneManager::Instance->CloseScenes(false);
        }
        if (frame == 140) {
            // What the epic purchases leave: levels, then the re-pick of a purchase
            // (the portal's level stays: a new one raises the portal, and this play watches the lab).
            const std::pair<Type, int> levels[] = {{Type::cAstroRefreshByRate, 12}, {Type::iMineralValueByRate, 20},
                                                   {Type::lIncereaseCarCapacity, 20}, {Type::fCarCostReductionByRate, 6},
                                                   {Type::bVideoBoostByValueAsSec, 7}, {Type::gMeteorPriceIncreaseByRate, 10},
                                                   {Type::jRocketLauchBonus, 10},
                                                   {Type::qIncreaseMeteorWorth, 5}, {Type::rIncreaseMaxRocketBonusByRate, 25},
                                                   {Type::sRocketMultiplierBonusForLaunch, 10}, {Type::tIncreaseRocketLaunchBonusDuration, 10},
                                                   {Type::wMeteorsOccurFrequently, 7}, {Type::aAstroCreationSpeedByValueAsPerSec, 10},
                                                   {Type::eHenHousesCostReductionByRate, 5}, {Type::mIncreaseColonyValue, 7},
                                                   {Type::nIncreaseMiningRatePerAstronaut, 20}, {Type::kSciencePointBonus, 30},
                                                   {Type::oResearchValueDecrease, 5}};
            for (const auto& [type, level] : levels) SetEpicLevel(type, level);
            // One call after all the levels are written, so the decorations are chosen from the
            // finished set. The stages can be counted right after it.
            Ondara::EpicResearchManager::Instance->OnPurchase();
            greenhouseAfter = ShownStages(decorations->greenHouse.Get());
        }
        if (frame == 150) host.RequestScreenshot("screenshots/desktop-decorations-grown.png");
        if (frame == 160) sites->PlayResearchConstructionAnimation();
        if (frame == 230) {
            scaffoldShown = sites->researchConstruction->activeSelf();
            host.RequestScreenshot("screenshots/desktop-construction-scaffold.png");
            Engine::Time::SetTimeScale(4);  // the rest of the 4.5 s sequence, quicker
        }
        // The 70 frames at fourfold speed are worth 280 normal ones. With the 70 between the start
        // at frame 160 and the scaffold shot, the sequence gets 350 frames' worth of time before
        // the check. Normal speed returns before the drag begins.
        if (frame == 300) Engine::Time::SetTimeScale(1);
        if (frame == 310) host.RequestScreenshot("screenshots/desktop-construction-finished.png");
        // A drag to the right shows the west of the colony.
        if (frame == 320) Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 150, 500);
        // Moves 9 pixels a frame: x is 159 at frame 321 and 330 at frame 340, exactly where the
        // button is released on the next frame. Small steps make it a drag instead of a jump.
        if (frame > 320 && frame <= 340) Testing::PushMotion(150 + 9.0f * static_cast<float>(frame - 320), 500);
        if (frame == 341) Testing::PushMouse(SDL_MOUSEBUTTONUP, 330, 500);
        if (frame == 360) host.RequestScreenshot("screenshots/desktop-decorations-west.png");
        // Comes two frames after the last screenshot request, so the host still has frames in
        // which to serve it.
        if (frame == 362) game.done = true;
    };
    ASSERT_EQ(host.Run(), 0);

    EXPECT_EQ(openedByLab, "research");
    EXPECT_FALSE(greenhouseBefore) << "no research, no greenhouse";
    EXPECT_EQ(greenhouseAfter, 2) << "level 12: the plot and the third stage";
    EXPECT_TRUE(scaffoldShown);
    // The sequence must have finished and also put the lab itself back, so both are checked.
    EXPECT_FALSE(sites->AnimationIsRunning);
    EXPECT_TRUE(sites->research->activeSelf());
    for (const char* shot : {"desktop-decorations-none.png", "desktop-decorations-grown.png", "desktop-construction-scaffold.png",
                             "desktop-decorations-west.png"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("screenshots") / shot)) << shot;
    }
}

// Halloween comes: the spider walks, dies at the end of its patrol and a
// click on it revives it at once.
TEST(ConstructionDesktop, TheSpiderComesInItsSeasonAndAClickRevivesIt) {
    Testing::TestEngine engine;
    BuildScene(engine);
    // The event opens after the scene is built but before the host's first frame, so the spider is
    // looked up in the script and not here.
    Testing::OpenEvent("Halloween");
    std::filesystem::create_directories("screenshots");
    Testing::SteppedTimer timer;
    Testing::ScriptedSource game(engine.runtime());
    Engine::Sdl::DesktopHost host(game, Testing::PhoneWindow(timer));
    auto* manager = Ondara::HalloweenSpiderManager::Instance;
    ASSERT_NE(manager, nullptr);
    // Set before the run starts, because the revival is expected within the six frames between the
    // press at 220 and the check at 226.
    manager->DeathCooldownInSeconds = 0;
    Ondara::HalloweenSpider* spider = nullptr;  // chosen once the scene has started
    bool shown = false, died = false, revivedByClick = false;
    Engine::Vector3 at;
    game.script = [&](int frame) {
        if (frame < 10) return;
        if (frame == 10) {
            spider = manager->GetActiveHalloweenSpider();
            // Ends the run at once, since the later frames use the pointer unchecked. The null is
            // then reported by the assertion after Run.
            if (spider == nullptr) {
                game.done = true;
                return;
            }
        }
        if (frame == 60) {
            shown = spider->gameObject()->activeInHierarchy();
            host.RequestScreenshot("screenshots/desktop-halloween-spider.png");
            Engine::Time::SetTimeScale(4);  // on to the end of its two legs of 4.5 s and its death
        }
        if (frame == 215) {
            // The 155 frames since frame 60 ran at fourfold speed and are worth 620 normal ones,
            // enough for both legs and the death. Normal speed returns before the click.
            Engine::Time::SetTimeScale(1);
            died = spider->IsDead();
        }
        if (frame == 220) {
            host.RequestScreenshot("screenshots/desktop-halloween-spider-dead.png");
            // The box is searched for in the spider's hierarchy, so it needn't sit on the object
            // that holds the spider's script. The point is taken now, where the spider lies dead.
            at = ScreenOfCollider(spider->GetComponentInChildren<Engine::BoxCollider>()->gameObject());
            Testing::PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        }
        if (frame == 222) Testing::PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        if (frame == 226) revivedByClick = !spider->IsDead();
        if (frame == 262) host.RequestScreenshot("screenshots/desktop-halloween-spider-revived.png");
        if (frame == 264) game.done = true;
    };
    // An early end for a missing spider still returns here, so the null check must come before the
    // expectations.
    ASSERT_EQ(host.Run(), 0);
    ASSERT_NE(spider, nullptr) << "the current planet has its spider";
    EXPECT_TRUE(shown);
    EXPECT_TRUE(died);
    EXPECT_TRUE(revivedByClick) << "the click revived it at once";
    EXPECT_TRUE(std::filesystem::exists("screenshots/desktop-halloween-spider-dead.png"));
}

// Christmas: the player owns the Christmas turret; Santa gives his gift by
// the tree while the sleigh flies round, and a click on the turret still
// opens its panel.
TEST(ConstructionDesktop, ChristmasBringsSantaTheSleighAndTheTurretSkin) {
    Testing::TestEngine engine;
    // The turret's key is passed in so that it is stored as owned before the scene is built.
    BuildScene(engine, &Ondara::Storage::LocalData::ChristmasTurret);
    Testing::OpenEvent("Christmas");

    std::filesystem::create_directories("screenshots");
    Testing::SteppedTimer timer;
    Testing::ScriptedSource game(engine.runtime());
    Engine::Sdl::DesktopHost host(game, Testing::PhoneWindow(timer));
    auto* decorations = Ondara::ChangeableObjects::Instance;
    std::string opened;
    Engine::Vector3 at;
    game.script = [&](int frame) {
        if (frame == 90) host.RequestScreenshot("screenshots/desktop-christmas-gift.png");
        if (frame == 300) host.RequestScreenshot("screenshots/desktop-christmas-sleigh.png");
        if (frame == 310) {
            // Both turrets lead to the same panel, so what matters is which tap area the tag
            // finds. The expectations below confirm that the default turret is hidden at this
            // point.
            at = ScreenOfCollider(Engine::GameObject::FindWithTag("turretMachine"));
            Testing::PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        }
        if (frame == 312) Testing::PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        if (frame == 340) {
            for (const auto& scene : Ondara::GameSceneManager::Instance->openedScenes) opened += scene->name;
            game.done = true;
        }
    };
    ASSERT_EQ(host.Run(), 0);
    EXPECT_TRUE(decorations->christmasTurret->activeSelf());
    // Checked together with the line above, because showing the skin without hiding the default
    // would leave two turrets standing in one place.
    EXPECT_FALSE(decorations->defaultTurret->activeSelf());
    EXPECT_EQ(opened, "turret") << "the skin's own tap area opens the turret panel";
    EXPECT_TRUE(std::filesystem::exists("screenshots/desktop-christmas-gift.png"));
}

}  // namespace
