/*
 * Checks the watcher that counts frames over two minutes of unscaled time and raises FpsDropped if
 * the rate was below 25 a second. The fixture listens and counts the raises in drops, while the
 * settings in the built scene react by storing their flags and opening the panel. RunAt feeds
 * frames of a fixed length, so minutes of play pass without waiting.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Foundation/Panels/PanelsFixture.h"
#include "Foundation/Sound/SoundSeams.h"
#include "Foundation/Storage/LocalData.h"
#include "Interface/Settings/LowResPanelChecker.h"

namespace {

using Ondara::LowResPanelChecker;
using Ondara::Storage::LocalData;

class LowResPanelCheckerTest : public Testing::PanelsSceneTest {
protected:
    void SetUp() override {
        PanelsSceneTest::SetUp();
        BuildScene();
        // The id is kept because the callback captures the fixture and has to be removed before
        // the fixture goes away.
        listener = Ondara::SoundSeams::FpsDropped().AddListener([this] { ++drops; });
    }
    void TearDown() override { Ondara::SoundSeams::FpsDropped().RemoveListener(listener); }

    LowResPanelChecker* StartWatcher() {
        return Engine::GameObject::Create("LowResPanelChecker")->AddComponent<LowResPanelChecker>();
    }

    // Frames at a steady rate for a while of unscaled time.
    void RunAt(double fps, double seconds) {
        // Adding a half rounds to the nearest frame, so a product that lands just below a whole
        // number does not lose one.
        const int frames = static_cast<int>(fps * seconds + 0.5);
        for (int i = 0; i < frames; ++i) engine.Step(1 / fps);
    }

    int drops = 0;
    Engine::Event<>::ListenerId listener = 0;
};

TEST_F(LowResPanelCheckerTest, TwoMinutesBelowTwentyFiveFramesASecondRaiseTheDropOnce) {
    struct Case {
        double fps;
        int drops;
    };
    for (const Case c : {Case{24, 1}, Case{25, 0}, Case{60, 0}}) {
        SCOPED_TRACE(c.fps);
        drops = 0;
        auto* watcher = StartWatcher();
        RunAt(c.fps, 119);
        EXPECT_EQ(drops, 0) << "not before the two minutes are up";
        // This takes the run to 129 s, past the end of the sampling.
        RunAt(c.fps, 10);
        EXPECT_EQ(drops, c.drops);
        // Counting stops at two minutes: 24 a second gives 2880 frames, not the 3096 of the whole
        // run. The margin allows for the summed frame times crossing the limit one frame early or
        // late.
        EXPECT_NEAR(watcher->totalFrameCount, c.fps * 120, 1.5);
        // A handled drop would stop the next case from sampling, so the flag is cleared, and the
        // old watcher is removed.
        database->Set(LocalData::LowFpsSetting, 0);
        Engine::Destroy(watcher->gameObject());
    }
}

// The settings answer the drop: the mode switches on, the drop is remembered
// and the panel tells the player; a later scene does not sample again.
TEST_F(LowResPanelCheckerTest, ADropHandledOnceIsNeverSampledAgain) {
    StartWatcher();
    RunAt(20, 121);
    ASSERT_EQ(drops, 1);
    EXPECT_EQ(database->GetInt(LocalData::PerformanceSetting), 1);
    EXPECT_EQ(database->GetInt(LocalData::LowFpsSetting), 1);
    EXPECT_TRUE(navigator->CheckSceneOpen(LowResPanelChecker::PANEL));

    auto* again = StartWatcher();
    RunAt(20, 121);
    EXPECT_EQ(drops, 1);
    // The stored flag keeps the second watcher from counting even one frame.
    EXPECT_EQ(again->totalFrameCount, 0);

    again->CloseLowFpsPanel();
    engine.RunFor(1);
    EXPECT_FALSE(navigator->CheckSceneOpen(LowResPanelChecker::PANEL));
}

TEST_F(LowResPanelCheckerTest, APausedGameIsSampledOnItsRealFramesOnly) {
    StartWatcher();
    engine.SetTimeScale(0);
    // 2904 frames of 1/24 s make 121 s. If the empty frames counted too, the rate would come out
    // at 48 and no drop would be raised.
    for (int i = 0; i < 24 * 121; ++i) {
        engine.Step(1.0 / 24);
        engine.Step(0);  // frames of no length do not count
    }
    EXPECT_EQ(drops, 1) << "24 frames a second, not infinitely many";
}

TEST_F(LowResPanelCheckerTest, NobodyListeningOrListeningLateHearsNothing) {
    // This also removes the settings' own listener, which is why LowFpsSetting stays 0 below.
    Ondara::SoundSeams::FpsDropped().RemoveAllListeners();
    StartWatcher();
    RunAt(20, 121);  // ends without anyone to tell
    // The new id replaces the old one, so TearDown removes the listener that is really registered.
    listener = Ondara::SoundSeams::FpsDropped().AddListener([this] { ++drops; });
    RunAt(20, 10);
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(database->GetInt(LocalData::LowFpsSetting), 0);
}

}  // namespace
