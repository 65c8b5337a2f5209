/*
 * Follows the loading scene from the first wait to the start of the game scene, and the seasonal
 * skin that can cover its progress bar. The loader waits, lets the locale and then the scene fill
 * the slider, and holds at 100 before the game scene is activated. The tests sample the slider
 * frame by frame and note the time at which the game scene is built. The skin tests set the clock
 * and a stored end date, then look at whether the skin's canvas is active.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Platform/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/Slider.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/SceneFlow/LevelChangerManager.h"
#include "Foundation/SceneFlow/LoadingSceneEventManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Ondara {
namespace {

TEST(LevelChangerSliderTest, MapsLocaleAndSceneProgress) {
    struct Case {
        float progress;
        int locale;
        int scene;
    };
    // The locale fills the lower half and the scene the upper: 0.5 gives 0.5 * 50 = 25 and 50 + 25
    // = 75. From 0.89 on the scene counts as complete, so its value jumps from 94 to 100, while
    // the locale goes on in proportion.
    const Case cases[] = {{0.0f, 0, 50}, {0.5f, 25, 75}, {0.88f, 44, 94}, {0.89f, 44, 100}, {0.9f, 45, 100}, {1.0f, 50, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelChangerManager::LocaleSliderValue(c.progress), c.locale) << c.progress;
        EXPECT_EQ(LevelChangerManager::SceneSliderValue(c.progress), c.scene) << c.progress;
    }
}

// A loading scene with the loader and its slider, and a marker for the game scene.
class LoadingSceneTest : public ::testing::Test {
protected:
    void BuildScenes(Engine::Localization::LocalizationSettings::Options localization) {
        localization.folder = Ondara::LocalizationFacade::TABLES_FOLDER;
        Engine::Localization::LocalizationSettings::Current().Configure(std::move(localization));
        // The builders capture this fixture and run when the scene is loaded, so the slider member
        // is filled by the load and not by the registration.
        Engine::SceneManager::RegisterScene(SceneHelper::LOADING_SCENE, "LoadingScene", [this] {
            auto* sliderObject = Engine::GameObject::Create("Slider");
            slider = sliderObject->AddComponent<Engine::Slider>();
            slider->SetMaxValue(100);
            auto* loader = Engine::GameObject::Create("Loader")->AddComponent<LevelChangerManager>();
            loader->slider = slider.Get();
        });
        // The game scene holds nothing: being built is the event, and its time is kept. A value of
        // -1 means that it was not reached.
        Engine::SceneManager::RegisterScene(SceneHelper::GAME_SCENE, "GameScene", [this] { gameSceneAt = elapsed; });
        Engine::SceneManager::LoadScene(SceneHelper::LOADING_SCENE);
    }

    void Run(double seconds) {
        // Half a frame is added so that the cast rounds to the nearest count: 0.3 s gives 18
        // frames even if the product falls just below 18.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // Sampled before the step, so entry i is the value at i / 60 s. The reference is
            // tested first because the slider belongs to the loading scene, not to this fixture.
            if (slider) sliderSeen.push_back(static_cast<int>(slider->value()));
            engine.Step();
            elapsed += 1.0 / 60.0;
        }
    }

    Testing::TestEngine engine;
    Engine::Ref<Engine::Slider> slider;
    std::vector<int> sliderSeen;
    double elapsed = 0;
    double gameSceneAt = -1;
};

TEST_F(LoadingSceneTest, ImmediateLocaleStillWaitsHalfASecondEachSide) {
    Testing::LogCapture log;
    BuildScenes({});
    // Stops just short of the first half second, when neither the locale nor the scene may have
    // begun to show.
    Run(0.45);
    EXPECT_EQ(gameSceneAt, -1);
    EXPECT_FALSE(log.Contains(Engine::Log::Level::INFO, "Localization initialized!"));
    Run(3);
    ASSERT_GT(gameSceneAt, 0);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::INFO, "Localization initialized!"));
    EXPECT_TRUE(SceneHelper::IsGameScene());
    // 0.5 s start, a few frames of locale and load, then 0.5 s at 100 before activation.
    EXPECT_GE(gameSceneAt, 1.0);
    EXPECT_LT(gameSceneAt, 1.4);
    // The position of the first 100 in the samples, divided by 60, is the time at which it was
    // seen. The small tolerance absorbs the error from adding up 1/60 many times.
    const auto first100 = std::find(sliderSeen.begin(), sliderSeen.end(), 100);
    ASSERT_NE(first100, sliderSeen.end());
    const double shownAt = static_cast<double>(first100 - sliderSeen.begin()) / 60.0;
    EXPECT_GE(gameSceneAt - shownAt, 0.5 - 1e-9);
}

TEST_F(LoadingSceneTest, QuitsAfterThirtySecondsOfUnscaledTimeWithoutALocale) {
    Engine::Localization::LocalizationSettings::Options never;
    never.neverComplete = true;
    BuildScenes(never);
    engine.SetTimeScale(0.5f);  // the first wait is game time (1 s here), the time-out real time
    // The first 0.5 s takes 1 s at half speed, so the time-out falls at about 1 + 30 = 31 s. This
    // stops just before it, and the next run ends at 31.2 s.
    Run(30.9);
    EXPECT_FALSE(engine.runtime().QuitRequested());
    Run(0.3);
    EXPECT_TRUE(engine.runtime().QuitRequested());
    EXPECT_EQ(gameSceneAt, -1);
}

class LoadingEventSkinTest : public ::testing::Test {
protected:
    LoadingEventSkinTest() {
        // The clock is set before any object exists. UTC and local time differ by an hour on
        // purpose: a comparison against UTC would give another answer for the dates used below.
        engine.clock().SetUtcNow(Engine::DateTime(2026, 12, 18, 9, 0, 0, Engine::DateTimeKind::UTC));
        engine.clock().SetLocalOffset(Engine::TimeSpan::FromHours(1));
        store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Storage::LocalDatabase>();
    }

    // Builds the skin after the date was written, as the loading scene does.
    bool SkinShown(const std::string& endDate) {
        // Without a date nothing is written, so that case has to come before any call that stores
        // one in the same test.
        if (!endDate.empty()) store->Set(Storage::LocalData::LoadingSceneEventDate, endDate);
        auto* plain = Engine::GameObject::Create("Slider")->AddComponent<Engine::Slider>();
        plain->SetMaxValue(100);
        auto* skin = Engine::GameObject::Create("EventSlider")->AddComponent<Engine::Slider>();
        skin->SetMaxValue(100);
        auto* canvas = Engine::GameObject::Create("EventCanvas");
        auto* events = Engine::GameObject::Create("Events")->AddComponent<LoadingSceneEventManager>();
        events->slider = plain;
        events->eventSlider = skin;
        events->eventSceneCanvas = canvas;
        plain->SetValue(42);
        engine.Step();
        // Checked on each call, shown or not: the skin takes over the plain slider's value within
        // one frame.
        EXPECT_EQ(skin->value(), 42.0f);
        return canvas->activeSelf();
    }

    Testing::TestEngine engine;
    Storage::LocalDatabase* store = nullptr;
};

TEST_F(LoadingEventSkinTest, ShowsOnlyBeforeItsEndDate) {
    // Local time is 10:00.
    EXPECT_FALSE(SkinShown(""));
    // The two dates lie one second on either side of the local time, so an error of an hour or a
    // swapped comparison would show.
    EXPECT_FALSE(SkinShown("12/18/2026 09:59:59"));
    EXPECT_TRUE(SkinShown("12/18/2026 10:00:01"));
}

TEST_F(LoadingEventSkinTest, UnreadableDateHidesTheSkin) {
    Testing::LogCapture log;
    // Text that cannot be read as a date counts as no event, and leaves a warning instead of
    // stopping the loading.
    EXPECT_FALSE(SkinShown("next tuesday"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::WARNING, "Unreadable event end date"));
}

}  // namespace
}  // namespace Ondara
