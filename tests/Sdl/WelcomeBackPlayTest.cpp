#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "World/Effects/ResourceGatherEffect.h"
#include "World/WelcomeBack/WelcomeBackDisplay.h"
#include "support/ScriptedRewardedVideo.h"
#include "support/TempDir.h"

namespace {

using Ondara::GameSceneManager;
using Ondara::Storage::LocalData;

using Testing::PushMouse;
using Testing::ScriptedSource;

void Tap(const Engine::GameObject& object) {
    const Engine::ScreenRect rect = Engine::RectTransform::Of(const_cast<Engine::GameObject*>(&object))->screenRect();
    PushMouse(SDL_MOUSEBUTTONDOWN, rect.x + rect.w / 2, rect.y + rect.h / 2);
    PushMouse(SDL_MOUSEBUTTONUP, rect.x + rect.w / 2, rect.y + rect.h / 2);
}

// A colony that earned for a minute, then the game was closed.
void PlayAndQuit(const Testing::TempDir& data, Engine::ManualClockSource& clock) {
    Ondara::App::GameApp app({true, 0, data.path().string(), ""});
    app.runtime().SetClockSource(&clock);
    app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
    auto& store = *Ondara::Storage::LocalDatabase::Instance;
    store.Set(LocalData::Policy, 1);
    store.Set(LocalData::Colony0, 1);
    store.Set(LocalData::Colony0Pop, 40);
    store.Set(LocalData::Colony1, 2);
    store.Set(LocalData::Colony1Pop, 60);
    store.Set(LocalData::SiloLevel, 3);
    for (int frame = 0; frame < 60 * 60; ++frame) {
        clock.Advance(Engine::TimeSpan::FromSeconds(Ondara::App::GameApp::FRAME_SECONDS));
        app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
    }
    clock.Advance(Engine::TimeSpan::FromSeconds(11));
    app.Shutdown();
}

TEST(WelcomeBackPlay, AfterTwoHoursAwayThePopupOffersTheEarningsAndTheDoubledClaimFliesToTheCounter) {
    Testing::TempDir data;
    Engine::ManualClockSource clock(Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));
    PlayAndQuit(data, clock);
    Engine::Log::CloseFile();
    clock.Advance(Engine::TimeSpan::FromHours(2) + Engine::TimeSpan::FromMinutes(10));

    const std::filesystem::path shots = std::filesystem::current_path() / "welcome-back";
    std::filesystem::create_directories(shots);
    {
        Ondara::App::GameApp app({false, 0, data.path().string(), ""});
        app.runtime().SetClockSource(&clock);
        ScriptedSource source(app.runtime());
        Testing::SteppedTimer timer;
        Engine::Sdl::DesktopHost::Options options;
        options.timer = &timer;
        options.title = Testing::HOST_WINDOW_TITLE;
        options.screenshotFolder = shots;
        Engine::Sdl::DesktopHost host(source, options);

        double offered = 0;
        double moneyBefore = 0;
        bool flying = false;
        int gameSceneFrame = -1;
        const auto popupOpen = [] { return GameSceneManager::Instance != nullptr && GameSceneManager::Instance->CheckSceneOpen("welcome back"); };
        bool popupShown = false;
        std::shared_ptr<Testing::ScriptedRewardedVideo> video;
        source.script = [&](int frame) {
            // The tutorial is long over for this player.
            if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
            if (gameSceneFrame < 0) {
                if (Ondara::SceneHelper::IsGameScene() && Ondara::GameSiloManager::Instance != nullptr) {
                    gameSceneFrame = frame;
                    // The video is not what this play is about: it is watched at once.
                    video = Testing::InstallScriptedVideo();
                }
                if (frame > 1200) source.done = true;
                return;
            }
            const int at = frame - gameSceneFrame;
            auto* display = Ondara::UI::Display::WelcomeBackDisplay::Instance;
            if (at == 150) {
                popupShown = popupOpen();
                offered = Ondara::GameSiloManager::Instance->gatheredMoney;
                host.RequestScreenshot(shots / "01-welcome-back.png");
            }
            if (at == 152 && display != nullptr) {
                moneyBefore = Ondara::AnimalCreator::Instance->moneyNum;
                Tap(*display->x2Button->gameObject());
            }
            if (at == 180) {
                flying = Ondara::ResourceGatherEffect::Instance->isActive;
                host.RequestScreenshot(shots / "02-coins-flying.png");
            }
            if (at == 215) host.RequestScreenshot(shots / "03-coins-arriving.png");
            if (at == 400) host.RequestScreenshot(shots / "04-collected.png");
            if (at == 402) source.done = true;
        };
        ASSERT_EQ(host.Run(), 0);

        ASSERT_GE(gameSceneFrame, 0);
        EXPECT_TRUE(popupShown);
        EXPECT_GT(offered, 0);
        EXPECT_TRUE(flying) << "the doubled claim flies in";
        const double income = Ondara::AnimalCreator::Instance->moneyPerSec;
        EXPECT_NEAR(Ondara::AnimalCreator::Instance->moneyNum - moneyBefore, 2 * offered, 5 * income + 1) << "twice the offer, with the income of the seconds since";
        EXPECT_FALSE(popupOpen());
        app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    for (const char* name : {"01-welcome-back.png", "02-coins-flying.png", "04-collected.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

}  // namespace
