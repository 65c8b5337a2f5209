#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "App/GameScene.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "Tasks/Tutorial/TutorialUtils.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEngine.h"
#include "support/TutorialPlayer.h"

namespace Testing {

// The game scene headless with the tutorial switched on, over a fresh key
// store (the privacy consent given) that a test may fill first.
class TutorialGameTest : public ::testing::Test {
protected:
    using TutorialManager = Ondara::Tasks::Tutorial::TutorialManager;
    using TutorialUtils = Ondara::Tasks::Tutorial::TutorialUtils;

    void SetUp() override {
        const char* kept = std::getenv(TutorialManager::DISABLE_VARIABLE);
        if (kept != nullptr) keptSwitch = kept;
        unsetenv(TutorialManager::DISABLE_VARIABLE);
        analytics.Install();
        store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        store->Set(Ondara::Storage::LocalData::Policy, 1);
    }
    void TearDown() override {
        if (keptSwitch) setenv(TutorialManager::DISABLE_VARIABLE, keptSwitch->c_str(), 1);
    }

    void Build() {
        Ondara::LocalizationFacade::UseGameTables();
        auto tables = Engine::Localization::LocalizationSettings::Current().InitializationOperation();
        ASSERT_TRUE(engine.RunUntil([&] { return tables->IsDone(); }, 5));
        Ondara::App::BuildGameScene();
    }

    static bool MessageShown() {
        const TutorialUtils* utils = TutorialUtils::Instance;
        return utils != nullptr && utils->infoNotification && utils->infoNotification->activeInHierarchy();
    }
    static bool FingerShown() {
        const TutorialUtils* utils = TutorialUtils::Instance;
        return utils != nullptr && utils->fingerObject && utils->fingerObject->activeInHierarchy();
    }
    // Where the finger's tip is on the screen.
    static Engine::Vector2 FingerTip() {
        const auto rect = Engine::RectTransform::Of(TutorialUtils::Instance->fingerObject.Get())->screenRect();
        return {rect.x + rect.w / 2, rect.y + rect.h / 2};
    }
    void TapAt(Engine::Vector2 point) {
        Engine::Input::SimulatePointerDown(point.x, point.y);
        engine.Step();
        Engine::Input::SimulatePointerUp(point.x, point.y);
        engine.Step();
    }
    // After the reading time, when a tap counts.
    void TapMessage() {
        engine.RunFor(TutorialUtils::INPUT_IGNORED_SECONDS + 0.1);
        TapAt({270, 480});
    }
    // Holds the finger's target down for a while, as a player sends astronauts.
    void HoldAtFinger(double seconds) {
        const Engine::Vector2 tip = FingerTip();
        Engine::Input::SimulatePointerDown(tip.x, tip.y);
        engine.RunFor(seconds);
        Engine::Input::SimulatePointerUp(tip.x, tip.y);
        engine.Step();
    }
    // Plays as TutorialPlayer reads the screen until the condition holds or the game time runs out.
    bool PlayUntil(const std::function<bool()>& done, double maxSeconds) {
        return TutorialPlayer::PlayUntil(done, maxSeconds, [this](double seconds) { engine.RunFor(seconds); });
    }
    static int Step() { return TutorialManager::Instance != nullptr ? TutorialManager::Instance->currentTutorialIndex : -1; }

    TestEngine engine;
    RecordingAnalytics analytics;
    Ondara::Storage::LocalDatabase* store = nullptr;
    std::optional<std::string> keptSwitch;
};

}  // namespace Testing
