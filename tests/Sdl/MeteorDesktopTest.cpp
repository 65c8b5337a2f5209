/*
 * Runs the game scene in a desktop window and steers it by frame number. One script callback sets
 * up the meteors, pushes the mouse events, asks for screenshots and ends the run. Values that
 * belong to one moment are copied into locals at that frame, while the final totals are read after
 * the host has returned. The click has to be counted before the turret is switched on, or its hits
 * could not be told apart.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "App/GameScene.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/UI/UIText.h"
#include "Engine/World/Camera.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "GameSceneSetup.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "World/Meteors/FloatingPrice.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Meteors/MeteorScript.h"
#include "World/Turret/BoostManagement.h"
#include "support/TestEngine.h"

namespace {

// Meteors cross the sky; a click on one knocks it down and its price floats
// up; then the switched-on turret shoots the next ones with its laser bolts.
TEST(MeteorDesktop, AClickKnocksAMeteorDownItsPriceFloatsUpAndTheTurretShootsTheRest) {
    Testing::TestEngine engine;
    ASSERT_TRUE(Testing::BuildGameSceneWithTexts(engine));
    auto* wallet = Ondara::AnimalCreator::Instance;
    auto* meteors = Ondara::MeteorManager::Instance;
    ASSERT_NE(meteors, nullptr);

    std::filesystem::create_directories("screenshots");
    Testing::SteppedTimer timer;
    Testing::ScriptedSource game(engine.runtime());
    Engine::Sdl::DesktopHost host(game, Testing::PhoneWindow(timer));

    Ondara::MeteorScript* target = nullptr;
    Engine::Vector3 targetScreen;
    double moneyBeforeClick = 0;
    std::string priceShown;
    int takeDownsAfterClick = 0;
    game.script = [&](int frame) {
        if (frame == 70) {
            // From here on new meteors come from the script, so chance ones do not add to the
            // count.
            meteors->disableMeteorSpawning = true;
            wallet->moneyNum = 5000;
            for (int i = 0; i < 5; ++i) {
                Ondara::MeteorScript* meteor = meteors->TutorialAstronautMeteors();
                // Speeds from 0.12 to 0.24, so the five spread out over the sky.
                meteor->speed = 0.12f + 0.03f * static_cast<float>(i);
            }
            target = meteors->TutorialAstronautMeteors();
            target->transform()->SetPosition({6, meteors->meteorParent->position().y, 16});
            // Standing still, it is at the same point for the press at frame 130 and the release
            // at 132.
            target->speed = 0;
            target->rewardMag = 2500;
            // A money reward, so that the hit shows in the wallet.
            target->rewardIsDiamond = false;
        }
        if (frame == 130) {
            host.RequestScreenshot("screenshots/desktop-meteors.png");
            targetScreen = Engine::Camera::main()->WorldToScreenPoint(target->transform()->position());
            moneyBeforeClick = wallet->moneyNum;
            Testing::PushMouse(SDL_MOUSEBUTTONDOWN, targetScreen.x, targetScreen.y);
        }
        if (frame == 132) Testing::PushMouse(SDL_MOUSEBUTTONUP, targetScreen.x, targetScreen.y);
        if (frame == 150) {
            host.RequestScreenshot("screenshots/desktop-meteor-price.png");
            // Read at frame 150, ten frames before the turret starts, so only the click can have
            // counted.
            takeDownsAfterClick = Ondara::StatsManager::Instance->meteorTakeDowns;
            for (auto* price : meteors->meteorTextParent->gameObject()->GetComponentsInChildren<Ondara::FloatingPrice>()) {
                if (price->label() != nullptr) priceShown = price->label()->text;
            }
        }
        if (frame == 160) {
            Ondara::BoostManagement::Instance->TurretGetIAP();
            // Fresh, slow targets for the turret.
            for (int i = 0; i < 4; ++i) meteors->TutorialAstronautMeteors()->speed = 0.08f;
        }
        if (frame == 196) host.RequestScreenshot("screenshots/desktop-turret-firing.png");
        if (frame == 260) game.done = true;
    };
    ASSERT_EQ(host.Run(), 0);

    EXPECT_EQ(takeDownsAfterClick, 1) << "the click knocked the still meteor down";
    // A lower limit only, as the turret's hits may have paid as well. The small margin allows for
    // rounding.
    EXPECT_GT(wallet->moneyNum - moneyBeforeClick, 2500 - 1e-6);
    // A search that may only match at position 0, so the price must begin with the sprite tag.
    EXPECT_EQ(priceShown.rfind("<sprite index=0> ", 0), 0u) << priceShown;
    EXPECT_GT(Ondara::StatsManager::Instance->meteorTakeDowns, 1) << "the turret shot more";
    for (const char* shot : {"desktop-meteors.png", "desktop-meteor-price.png", "desktop-turret-firing.png"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("screenshots") / shot)) << shot;
    }
}

}  // namespace
