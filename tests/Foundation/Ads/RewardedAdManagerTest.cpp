/*
 * Drives the rewarded ad manager against a scripted video network and recording analytics, audio
 * and storage. A show request opens a video, the network confirms a placement, and the close hands
 * out the reward through the handler registered for that placement. The tests follow this path and
 * its exits: a premium player, a refused or failed video, an unknown placement and a placement
 * without a handler. They judge the outcome by the grants received, the stored count of watched
 * ads and the events sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Core/GameObject.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedRewardedVideo.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::Ads::RewardedAdManager;
using Ondara::Ads::RewardedAdType;
using Ondara::Storage::LocalData;
using Outcome = ScriptedRewardedVideo::Outcome;

class RewardedAdManagerTest : public ::testing::Test {
protected:
    // The recorders, the database and the scripted video are in place before the manager is
    // created, and the closing step lets the new components start. The first test relies on this,
    // as it reads the app key without stepping again.
    void SetUp() override {
        engine.runtime().SetAudioBackend(&audio);
        analytics.Install();
        database = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        Engine::GameObject::Create("QuillonAnalytics")->AddComponent<Ondara::Analytics::QuillonAnalytics>();
        video = InstallScriptedVideo();
        ads = Engine::GameObject::Create("RewardedAdManager")->AddComponent<RewardedAdManager>();
        for (RewardedAdType type : {RewardedAdType::Reboot, RewardedAdType::Turret, RewardedAdType::Random}) {
            // Each handler notes its type, so the list shows the order of grants and any double
            // ones. Snowman is left without a handler, which a later test needs.
            RewardedAdManager::SetRewardHandler(type, [this, type] { granted.push_back(type); });
        }
        engine.Step();
    }

    // Counts calls to the event service by exact name. AttributionCount does the same for the
    // attribution service, and the two are kept apart because an event may go to one and not the
    // other.
    int EventCount(const std::string& name) const {
        return static_cast<int>(std::count_if(analytics.eventAnalytics->calls.begin(), analytics.eventAnalytics->calls.end(),
                                              [&name](const auto& call) { return call.name == name; }));
    }
    int AttributionCount(const std::string& name) const {
        return static_cast<int>(std::count_if(analytics.attribution->calls.begin(), analytics.attribution->calls.end(),
                                              [&name](const auto& call) { return call.name == name; }));
    }
    // Reads the count from the database, so it checks what was stored and not what the manager
    // remembers.
    int Watched() { return database->GetInt(LocalData::WatchedAdsCount); }

    TestEngine engine;
    Engine::RecordingAudioBackend audio;
    RecordingAnalytics analytics;
    Ondara::Storage::LocalDatabase* database = nullptr;
    std::shared_ptr<ScriptedRewardedVideo> video;
    RewardedAdManager* ads = nullptr;
    std::vector<RewardedAdType> granted;
};

TEST_F(RewardedAdManagerTest, StartsTheNetworkWithTheConfiguredKey) {
    EXPECT_EQ(video->appKey, RewardedAdManager::DEFAULT_APP_KEY);
    EXPECT_EQ(video->validations, 1);
    engine.runtime().SendApplicationPause(true);
    engine.runtime().SendApplicationPause(false);
    EXPECT_EQ(video->pauses, (std::vector<bool>{true, false}));
}

TEST_F(RewardedAdManagerTest, PremiumGrantsATurretAdAtOnceWithoutAVideo) {
    ads->RemoveAds = true;
    // With no video to offer, readiness and the grant can come from RemoveAds alone.
    video->available = false;
    EXPECT_TRUE(ads->IsAdReady());
    ads->ShowRewardedAd(RewardedAdType::Turret);
    EXPECT_EQ(granted, (std::vector<RewardedAdType>{RewardedAdType::Turret}));
    EXPECT_TRUE(video->shown.empty());
    EXPECT_EQ(EventCount("ad_watch_turret"), 1);
    EXPECT_EQ(Watched(), 1);
    EXPECT_EQ(AttributionCount("ad_completed"), 1);
    // The ad counts as watched and completed, but no show is reported because no video opened.
    EXPECT_EQ(AttributionCount("ad_show"), 0);
    const auto* watch = Ondara::Analytics::QuillonAnalytics::Instance->GetEvent(Ondara::Analytics::LocalGameEventType::WATCH_AD, "Turret");
    ASSERT_NE(watch, nullptr);
}

TEST_F(RewardedAdManagerTest, AWatchedVideoGrantsItsPlacementOnCloseWithAudioHeldMeanwhile) {
    // Keeps the video open after it is shown, so the test can send the confirmation and the close
    // itself and look at the state in between.
    video->holdOpen = true;
    ads->ShowRewardedAd(RewardedAdType::Reboot);
    EXPECT_EQ(video->shown, (std::vector<std::string>{"Reboot"}));
    EXPECT_TRUE(audio.paused()) << "the video has the sound";
    EXPECT_EQ(AttributionCount("ad_show"), 1);
    video->Reward("reboot");  // any letter case
    EXPECT_TRUE(granted.empty()) << "nothing before the video closes";
    // The confirmation is reported at once, while the reward itself waits for the close.
    EXPECT_EQ(EventCount("ad_watch_reboot"), 1);
    video->Close();
    EXPECT_FALSE(audio.paused());
    EXPECT_EQ(granted, (std::vector<RewardedAdType>{RewardedAdType::Reboot}));
    // The close clears the placement, so the second close below finds nothing to grant.
    EXPECT_EQ(ads->rewardPlacement, RewardedAdType{});
    video->Close();  // a stray second close
    EXPECT_EQ(granted.size(), 1u);
}

TEST_F(RewardedAdManagerTest, AVideoClosedUnconfirmedGrantsNothingAndTheNextOnlyItsOwn) {
    // The video closes without a confirmation. The sound must come back all the same, and nothing
    // may be left for the next video to pay out.
    video->outcome = Outcome::REFUSE;
    ads->ShowRewardedAd(RewardedAdType::Reboot);
    EXPECT_FALSE(audio.paused());
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(Watched(), 0);
    video->outcome = Outcome::GRANT;
    ads->ShowRewardedAd(RewardedAdType::Turret);
    EXPECT_EQ(granted, (std::vector<RewardedAdType>{RewardedAdType::Turret}));

    // A second confirmation before the close replaces the first placement.
    video->holdOpen = true;
    ads->ShowRewardedAd(RewardedAdType::Reboot);
    video->Reward("Reboot");
    video->Reward("Random");
    video->Close();
    // Three videos were shown, but the refused one paid nothing and the last paid once, for
    // Random, the placement confirmed last.
    EXPECT_EQ(granted, (std::vector<RewardedAdType>{RewardedAdType::Turret, RewardedAdType::Random}));
}

TEST_F(RewardedAdManagerTest, NoVideoReadyOrAFailedShowGrantsNothing) {
    video->available = false;
    EXPECT_FALSE(ads->IsAdReady());
    ads->ShowRewardedAd(RewardedAdType::Turret);
    EXPECT_TRUE(video->shown.empty());

    LogCapture log;
    video->available = true;
    // The video is ready this time but fails on showing, a different way out from the one above,
    // where no show was tried.
    video->outcome = Outcome::FAIL;
    ads->ShowRewardedAd(RewardedAdType::Turret);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR,
                             "An error occcured while trying to show reward ad video. Error: no fill"));
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(Watched(), 0);
}

TEST_F(RewardedAdManagerTest, EveryFifthAdUpToThirtyFiveFiresItsCountEvent) {
    const std::map<int, std::string> milestones = {{5, "ads_watched_5"},   {10, "ads_watched_10"}, {15, "ads_watched_15"},
                                                   {20, "ads_watched_20"}, {25, "ads_watched_25"}, {30, "ads_watched_30"},
                                                   {35, "ads_watched_35"}};
    video->revenue = std::nullopt;  // no impression events in between
    // Goes one past the last milestone to show that 36 fires nothing.
    for (int count = 1; count <= 36; ++count) {
        // Remembers how many calls came before, so that just this ad's events are compared: ad 5
        // gives ads_watched_5 and ad 6 gives none.
        const std::size_t before = analytics.eventAnalytics->calls.size();
        ads->ShowRewardedAd(RewardedAdType::Random);
        std::vector<std::string> fired;
        for (std::size_t i = before; i < analytics.eventAnalytics->calls.size(); ++i) {
            fired.push_back(analytics.eventAnalytics->calls[i].name);
        }
        const auto milestone = milestones.find(count);
        const std::vector<std::string> expected =
            milestone != milestones.end() ? std::vector<std::string>{milestone->second} : std::vector<std::string>{};
        EXPECT_EQ(fired, expected) << "ad " << count;
    }
    EXPECT_EQ(Watched(), 36);
    EXPECT_EQ(AttributionCount("ads_watched_5"), 1) << "also to the attribution service";
}

TEST_F(RewardedAdManagerTest, UnknownPlacementsAndMissingOwnersGrantNothing) {
    LogCapture log;
    video->holdOpen = true;
    ads->ShowRewardedAd(RewardedAdType::Turret);
    // A name that matches no placement is refused on confirmation, so the close that follows has
    // nothing to hand out.
    video->Reward("Jackpot");
    EXPECT_FALSE(ads->isRewardCollectible) << "refused before anything is flagged";
    EXPECT_EQ(Watched(), 0) << "or counted";
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "Jackpot"));
    video->Close();
    EXPECT_TRUE(granted.empty());

    // No feature bound to the snowman: nothing is granted, and it is said once.
    video->holdOpen = false;
    ads->ShowRewardedAd(RewardedAdType::Snowman);
    ads->ShowRewardedAd(RewardedAdType::Snowman);
    int warnings = 0;
    for (const auto& line : log.Lines()) {
        if (line.level == Engine::Log::Level::WARNING && line.text.find("Snowman") != std::string::npos) ++warnings;
    }
    // Two videos, one warning: the missing handler is reported the first time and not repeated.
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Watched(), 2) << "the videos themselves were watched";
    ads->ShowRewardedAd(static_cast<RewardedAdType>(9));
    // One Turret and two Snowman videos make three, so the value 9 added none.
    EXPECT_EQ(video->shown.size(), 3u) << "no video for a placement outside the list";
}

TEST_F(RewardedAdManagerTest, OnlyImpressionsWithRevenueAreReported) {
    // A missing revenue sends no impression event, while even a small amount such as 0.004 sends
    // one.
    video->revenue = std::nullopt;
    ads->ShowRewardedAd(RewardedAdType::Random);
    EXPECT_EQ(EventCount("custom_ad_impression"), 0);
    video->revenue = 0.004;
    ads->ShowRewardedAd(RewardedAdType::Random);
    EXPECT_EQ(EventCount("custom_ad_impression"), 1);
}

}  // namespace
}  // namespace Testing
