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
#include "Engine/World/Collider.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "World/Construction/ChangeableObjects.h"
#include "World/Construction/ConstructionAnimation.h"
#include "World/Seasonal/HalloweenSpiderManager.h"
#include "support/TestEngine.h"

namespace {

using Type = Ondara::EpicResearchManager::EpicResearchType;

Engine::Vector3 ScreenOfCollider(const Engine::GameObject* object) {
    const auto* box = object->GetComponent<Engine::BoxCollider>();
    return Engine::Camera::main()->WorldToScreenPoint(object->transform()->TransformPoint(box->center));
}

int ShownStages(const Engine::GameObject* group) {
    int shown = 0;
    for (const Engine::Transform* child : group->transform()->GetChildren()) shown += child->gameObject()->activeSelf() ? 1 : 0;
    return shown;
}

void SetEpicLevel(Type type, int level) {
    for (auto& tier : Ondara::EpicResearchManager::Instance->tierList) {
        for (auto& item : tier.tierSpec) {
            if (item->eResearchType == type) item->currentResearchNum = level;
        }
    }
}

// The player looks at the colony, clicks the research lab (its panel opens),
// the research grows the decorations, the lab is rebuilt before their eyes;
// then Halloween comes, the spider walks, dies and a click revives it.
TEST(ConstructionDesktop, DecorationsGrowWithResearchAndTheSpiderComesInItsSeason) {
    Testing::TestEngine engine;
    auto* store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    store->Set(Ondara::Storage::LocalData::Policy, 1);
    Ondara::LocalizationFacade::UseGameTables();
    auto tables = Engine::Localization::LocalizationSettings::Current().InitializationOperation();
    ASSERT_TRUE(engine.RunUntil([&] { return tables->IsDone(); }, 5));
    Ondara::App::BuildGameScene();
    auto* colonies = Ondara::GameColoniesManager::Instance;
    ASSERT_NE(colonies, nullptr);
    colonies->UpgradeTheColonyHouse(0, 4);
    colonies->UpgradeTheColonyHouse(1, 9);

    std::filesystem::create_directories("screenshots");
    Testing::SteppedTimer timer;
    Testing::ScriptedSource game(engine.runtime());
    Engine::Sdl::DesktopHost host(game, Testing::PhoneWindow(timer));

    auto* decorations = Ondara::ChangeableObjects::Instance;
    auto* sites = Ondara::ConstructionAnimation::Instance;
    ASSERT_NE(decorations, nullptr);
    ASSERT_NE(sites, nullptr);
    std::string openedByLab;
    int greenhouseBefore = -1, greenhouseAfter = -1;
    bool scaffoldShown = false;
    bool spiderShownBefore = true, spiderShown = false, spiderDied = false, revivedByClick = false;
    Engine::Vector3 at;
    constexpr int SEASON = 700;
    game.script = [&](int frame) {
        if (frame == 60) {
            greenhouseBefore = ShownStages(decorations->greenHouse.Get()) + (decorations->greenHouse->activeSelf() ? 0 : -100);
            host.RequestScreenshot("screenshots/desktop-decorations-none.png");
        }
        if (frame == 70) {
            at = ScreenOfCollider(Engine::GameObject::FindWithTag("research"));
            Testing::PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        }
        if (frame == 72) Testing::PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        if (frame == 110) {
            for (const auto& scene : Ondara::GameSceneManager::Instance->openedScenes) openedByLab += scene->name;
            host.RequestScreenshot("screenshots/desktop-research-lab-tapped.png");
            Ondara::GameSceneManager::Instance->CloseScenes(false);
        }
        if (frame == 140) {
            // What the epic purchases leave: levels, then the re-pick of a purchase.
            const std::pair<Type, int> levels[] = {{Type::cAstroRefreshByRate, 12}, {Type::iMineralValueByRate, 20},
                                                   {Type::lIncereaseCarCapacity, 20}, {Type::fCarCostReductionByRate, 6},
                                                   {Type::bVideoBoostByValueAsSec, 7}, {Type::gMeteorPriceIncreaseByRate, 10},
                                                   {Type::jRocketLauchBonus, 10}, {Type::pIncreasePortalWorth, 15},
                                                   {Type::qIncreaseMeteorWorth, 5}, {Type::rIncreaseMaxRocketBonusByRate, 25},
                                                   {Type::sRocketMultiplierBonusForLaunch, 10}, {Type::tIncreaseRocketLaunchBonusDuration, 10},
                                                   {Type::wMeteorsOccurFrequently, 7}, {Type::aAstroCreationSpeedByValueAsPerSec, 10},
                                                   {Type::eHenHousesCostReductionByRate, 5}, {Type::mIncreaseColonyValue, 7},
                                                   {Type::nIncreaseMiningRatePerAstronaut, 20}, {Type::kSciencePointBonus, 30},
                                                   {Type::oResearchValueDecrease, 5}};
            for (const auto& [type, level] : levels) SetEpicLevel(type, level);
            Ondara::EpicResearchManager::Instance->OnPurchase();
            greenhouseAfter = ShownStages(decorations->greenHouse.Get());
        }
        if (frame == 150) host.RequestScreenshot("screenshots/desktop-decorations-grown.png");
        if (frame == 160) sites->PlayResearchConstructionAnimation();
        if (frame == 230) {
            scaffoldShown = sites->researchConstruction->activeSelf();
            host.RequestScreenshot("screenshots/desktop-construction-scaffold.png");
        }
        if (frame == 420) host.RequestScreenshot("screenshots/desktop-construction-finished.png");
        // A drag to the right shows the west of the colony.
        if (frame == 440) Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 150, 500);
        if (frame > 440 && frame <= 460) Testing::PushMotion(150 + 9.0f * static_cast<float>(frame - 440), 500);
        if (frame == 461) Testing::PushMouse(SDL_MOUSEBUTTONUP, 330, 500);
        if (frame == 480) host.RequestScreenshot("screenshots/desktop-decorations-west.png");
        if (frame == SEASON) {
            auto* spider = Ondara::HalloweenSpiderManager::Instance->GetActiveHalloweenSpider();
            spiderShownBefore = spider->gameObject()->activeInHierarchy();
            Ondara::HalloweenSpiderManager::Instance->DeathCooldownInSeconds = 0;
            auto halloween = std::make_shared<Ondara::SpecialEvent>();
            halloween->name = "Halloween";
            halloween->startDate = Testing::TestEngine::StartUtc().AddDays(-1);
            halloween->endDate = Testing::TestEngine::StartUtc().AddDays(10);
            Ondara::SpecialEventManager::Instance->specialEvents.push_back(halloween);
        }
        auto* spider = Ondara::HalloweenSpiderManager::Instance->GetActiveHalloweenSpider();
        if (frame == SEASON + 150) {
            spiderShown = spider->gameObject()->activeInHierarchy();
            host.RequestScreenshot("screenshots/desktop-halloween-spider.png");
        }
        // Dead after two legs of 4.5 s and its death clip.
        if (frame == SEASON + 620) {
            spiderDied = spider->IsDead();
            host.RequestScreenshot("screenshots/desktop-halloween-spider-dead.png");
            Engine::GameObject* area = spider->GetComponentInChildren<Engine::BoxCollider>()->gameObject();
            at = ScreenOfCollider(area);
            Testing::PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        }
        if (frame == SEASON + 622) Testing::PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        if (frame == SEASON + 626) revivedByClick = !spider->IsDead();
        if (frame == SEASON + 660) host.RequestScreenshot("screenshots/desktop-halloween-spider-revived.png");
        if (frame == SEASON + 662) game.done = true;
    };
    ASSERT_EQ(host.Run(), 0);

    EXPECT_EQ(openedByLab, "research");
    EXPECT_EQ(greenhouseBefore, -100) << "no research, no greenhouse";
    EXPECT_EQ(greenhouseAfter, 2) << "level 12: the plot and the third stage";
    EXPECT_TRUE(scaffoldShown);
    EXPECT_FALSE(sites->AnimationIsRunning);
    EXPECT_TRUE(sites->research->activeSelf());
    EXPECT_FALSE(spiderShownBefore) << "no spider out of season";
    EXPECT_TRUE(spiderShown);
    EXPECT_TRUE(spiderDied);
    EXPECT_TRUE(revivedByClick) << "the click revived it at once";
    for (const char* shot : {"desktop-decorations-none.png", "desktop-decorations-grown.png", "desktop-construction-scaffold.png",
                             "desktop-halloween-spider.png"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("screenshots") / shot)) << shot;
    }
}

}  // namespace
