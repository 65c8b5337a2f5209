/*
 * Drives the local rewarded video service through loading, showing, earning and closing, with game
 * time moved on by hand. The fixture connects a listener that writes the callbacks into one list,
 * so the tests can compare their order as well as their number. Some tests add a presenter, which
 * stands for a visible video that has to be closed; without one the service closes the video
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/Ads/LocalRewardedVideoService.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Services::LocalRewardedVideoService;

// Writes each callback as one word, the placement or error after a blank.
class RecordingListener : public Services::RewardedVideoListener {
public:
    void OnRewardedVideoAdOpened() override { calls.push_back("opened"); }
    void OnRewardedVideoAdClosed() override { calls.push_back("closed"); }
    void OnRewardedVideoAdRewarded(const std::string& placement) override { calls.push_back("rewarded " + placement); }
    void OnRewardedVideoAdShowFailed(const std::string& error) override { calls.push_back("failed " + error); }
    void OnImpressionSuccess(const Services::ImpressionData& impression) override {
        // An impression that lacks its revenue gets another word, so the lists expected below fail
        // on it.
        calls.push_back(impression.revenue ? "impression" : "impression without revenue");
    }
    std::vector<std::string> calls;
};

class RecordingPresenter : public Services::LocalVideoPresenter {
public:
    void Present(LocalRewardedVideoService&) override { ++presented; }
    void Dismiss() override { ++dismissed; }
    int presented = 0;
    int dismissed = 0;
};

class LocalRewardedVideoServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener is set before Init, so it is in place for whatever the service reports from
        // then on.
        video.SetListener(&listener);
        video.Init("246802468");
    }
    TestEngine engine;
    // The first two numbers are the seconds of loading and of the countdown; the waits of 2.1 and
    // 5.1 seconds go just past them.
    LocalRewardedVideoService video{{2, 5, 0.002}};
    RecordingListener listener;
};

TEST_F(LocalRewardedVideoServiceTest, AVideoLoadsFirstAndAShowBeforeThatFails) {
    EXPECT_FALSE(video.IsRewardedVideoAvailable());
    video.ShowRewardedVideo("Turret");
    // The failure is reported during the call itself, as no time has passed. The early show does
    // not stop the loading either.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{std::string("failed ") + LocalRewardedVideoService::NOT_AVAILABLE}));
    engine.RunFor(2.1);
    EXPECT_TRUE(video.IsRewardedVideoAvailable());
}

TEST_F(LocalRewardedVideoServiceTest, APresentedVideoEarnsAtTheEndOfItsCountdownAndClosesOnTheButton) {
    RecordingPresenter presenter;
    video.SetPresenter(&presenter);
    engine.RunFor(2.1);
    video.ShowRewardedVideo("Random");
    EXPECT_EQ(presenter.presented, 1);
    EXPECT_FALSE(video.IsRewardedVideoAvailable()) << "one at a time";
    engine.RunFor(3);
    // Three of the five seconds are gone. The tolerance allows for time that moves in whole
    // frames.
    EXPECT_NEAR(video.RemainingSeconds(), 2, 0.05);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"opened", "impression"}));
    engine.RunFor(2.1);
    EXPECT_TRUE(video.IsRewardEarned());
    EXPECT_EQ(video.RemainingSeconds(), 0);
    EXPECT_TRUE(video.IsShowing()) << "the player closes it";
    video.Close();
    // The list is compared only after Close, so it fixes that the reward comes before the closing,
    // not when it is called back.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"opened", "impression", "rewarded Random", "closed"}));
    EXPECT_EQ(presenter.dismissed, 1);
    EXPECT_FALSE(video.IsRewardedVideoAvailable()) << "the next one loads again";
    engine.RunFor(2.1);
    EXPECT_TRUE(video.IsRewardedVideoAvailable());
}

TEST_F(LocalRewardedVideoServiceTest, ClosedEarlyItEarnsNothingAndHeadlessItClosesItself) {
    RecordingPresenter presenter;
    video.SetPresenter(&presenter);
    engine.RunFor(2.1);
    video.ShowRewardedVideo("Boost");
    engine.RunFor(1);
    video.Close();
    // One second and six more go past the countdown of five, so a late reward would show up here.
    // They also cover the loading of the next video.
    engine.RunFor(6);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"opened", "impression", "closed"}));

    listener.calls.clear();
    video.SetPresenter(nullptr);
    video.ShowRewardedVideo("Boost");
    engine.RunFor(5.1);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"opened", "impression", "rewarded Boost", "closed"}));
}

}  // namespace
}  // namespace Testing
