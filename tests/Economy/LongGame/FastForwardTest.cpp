/*
 * Tests a ladder of rewards for watched ads, worth one, two and four hours of income, followed by
 * a cooldown, in a headless game scene. The place on the ladder is rebootSitu: 2, 3 and 4 are the
 * steps that can be claimed, 1 is the cooldown, and the four-hour claim leaves 0. A claim runs
 * through a scripted ad into the wallet, the colonies, the store and a recorded push notification.
 * Tests often write rebootSitu directly and call SituDecider to apply it, while moving the
 * engine's clock decides whether the cooldown has ended.
 */
#include "Economy/EconomyFixture.h"
#include "Economy/FastForward/ReBootManager.h"
#include "Economy/Views/PushNotificationView.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/UIText.h"
#include "Engine/World/Animator.h"
#include "Economy/Widgets/UiWrite.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Config/CrashlyticsInit.h"
#include "support/FakeRemoteConfig.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "support/ScriptedRewardedVideo.h"
#include "Foundation/ManagerCalls.h"
#include "World/Effects/ResourceGatherEffect.h"

namespace Testing {
namespace {

using Ondara::ReBootManager;
using Ondara::RewardedAdManager;

// Takes the place of the push view and keeps the times it is given, in call order, so a test can
// check both when a notification is due and how many were asked for.
class RecordingPush : public Engine::SceneSingleton<RecordingPush, Ondara::PushNotificationView> {
public:
    void SetFastForwardReadyPushNotification(Engine::DateTime utcTime) override { scheduled.push_back(utcTime); }
    std::vector<Engine::DateTime> scheduled;
};

class FastForwardTest : public EconomyTest {
protected:
    // The base part comes first because the scene is built over the store, analytics and audio it
    // installs. The singletons exist only once the scene is built. A failed ASSERT here keeps the
    // test body from running with a null pointer.
    void SetUp() override {
        EconomyTest::SetUp();
        BuildAndStart();
        reboot = ReBootManager::Instance;
        ads = RewardedAdManager::Instance;
        video = InstallScriptedVideo();
        push = Engine::GameObject::Create("Push")->AddComponent<RecordingPush>();
        ASSERT_NE(reboot, nullptr);
        ASSERT_NE(ads, nullptr);
    }

    // The tab's button, the ad, the claim panel's button.
    void Claim() {
        // No frame runs between the two calls, so the scripted ad has to give its answer within
        // the first. When the ad grants nothing, the second call pays nothing, which lets tests
        // use this helper for refused claims too.
        reboot->PortalOkButton();
        reboot->ApplyAstronautAndMoney();
    }

    ReBootManager* reboot = nullptr;
    RewardedAdManager* ads = nullptr;
    std::shared_ptr<ScriptedRewardedVideo> video;
    RecordingPush* push = nullptr;
};

// Amounts are asked for in minutes. A clone every 36 s makes 3600 / 36 = 100 an hour, of which
// half count: 250 + 50 = 300 astronauts. Two hours at 2 a second give 200 + 14400 = 14600 money.
TEST_F(FastForwardTest, TheOneHourStepWithoutIncomePaysItsBaseAmounts) {
    wallet->moneyPerSec = 0;
    wallet->cloneFrequency = 36;  // 100 clones an hour
    EXPECT_DOUBLE_EQ(reboot->MoneyEarnCalculator(60), 100);
    EXPECT_DOUBLE_EQ(reboot->AstronautEarnCalculator(60), 250 + 100 * 0.5);
    wallet->moneyPerSec = 2;
    EXPECT_DOUBLE_EQ(reboot->MoneyEarnCalculator(120), 200 + 7200 * 2);
    wallet->cloneFrequency = 0;  // not cloning yet: no clones, no infinity
    EXPECT_DOUBLE_EQ(reboot->AstronautEarnCalculator(240), 1000);
}

TEST_F(FastForwardTest, TheLadderClimbsByWatchedAdsAndTheFourHourClaimStartsTheCooldown) {
    engine.RunFor(0.3);  // the first refresh ends the new player's cooldown at once
    ASSERT_EQ(reboot->rebootSitu, 2);

    // An ad that is not ready or not watched to its reward moves nothing.
    video->available = false;
    Claim();
    video->available = true;
    video->outcome = ScriptedRewardedVideo::Outcome::REFUSE;
    Claim();
    EXPECT_EQ(reboot->rebootSitu, 2);
    video->outcome = ScriptedRewardedVideo::Outcome::GRANT;

    const double gems = wallet->diamondNum;
    Claim();
    EXPECT_EQ(reboot->rebootSitu, 3);
    reboot->ApplyAstronautAndMoney();  // a second tap pays nothing more
    EXPECT_EQ(reboot->rebootSitu, 3);
    Claim();
    // Sent before the last claim, so that the check for a missing rail item further down follows a
    // real request to show it.
    Ondara::ManagerCalls::Notify("fastforwardwarning", true);
    Claim();
    // Taken before any frame runs, so it is reckoned from the same moment as the claim and can be
    // compared exactly with the stored and scheduled times.
    const Engine::DateTime end = Engine::Clock::UtcNow().AddHours(24);
    EXPECT_EQ(reboot->rebootSitu, 0);
    engine.Step();
    EXPECT_TRUE(Ondara::ResourceGatherEffect::Instance->isActive);
    engine.RunFor(3);  // the rewards fly to their counters
    EXPECT_FALSE(Ondara::ResourceGatherEffect::Instance->isActive);
    // Three paid claims give 15 gems in all; the extra tap and the two failed ads add none.
    EXPECT_EQ(wallet->diamondNum, gems + 15);
    EXPECT_FALSE(RailItem("fastforwardwarning"));
    EXPECT_EQ(database->GetInt(LocalData::RebootSitu), 0);
    EXPECT_EQ(database->GetInt(LocalData::RebootCounter), 3);
    EXPECT_EQ(database->GetString(LocalData::RebootTime), Engine::Text::FormatBinaryDate(end));
    // Three claims but one entry: the one-hour and two-hour steps schedule nothing, as no cooldown
    // follows them.
    ASSERT_EQ(push->scheduled.size(), 1u);
    EXPECT_EQ(push->scheduled[0], end);
    EXPECT_EQ(EventCount("Reboot_1") + EventCount("Reboot_2") + EventCount("Reboot_3"), 3);

    // Cooling down: no claim; a clock set back skips nothing; past the end it opens again.
    reboot->rebootSitu = 1;
    Claim();
    EXPECT_EQ(reboot->rebootSitu, 1);
    engine.clock().Advance(Engine::TimeSpan::FromHours(-5));
    reboot->SituDecider();
    EXPECT_EQ(reboot->rebootSitu, 1);
    // Five hours make up for the step back and 24 more reach the end of the cooldown; the extra
    // second puts the clock past it.
    engine.clock().Advance(Engine::TimeSpan::FromHours(5 + 24) + Engine::TimeSpan::FromSeconds(1));
    reboot->SituDecider();
    EXPECT_EQ(reboot->rebootSitu, 2);
}

TEST_F(FastForwardTest, TheCooldownIsTheRemoteValueReadAtEachFourHourClaim) {
    auto remote = std::make_shared<FakeRemoteConfig>();
    Ondara::CrashlyticsInit::UseService(remote);
    Engine::GameObject::Create("CrashlyticsInit")->AddComponent<Ondara::CrashlyticsInit>();
    video->outcome = ScriptedRewardedVideo::Outcome::GRANT;
    const struct {
        const char* value;
        double hours;
    } cases[] = {{"6,5", 6.5}, {"12", 12}, {"soon", 24}, {"-3", 24}};
    for (const auto& row : cases) {
        remote->active = {{"reboot_cooldown_in_hours", row.value}};
        // Going straight to the last step passes over the cooldown that the row before has just
        // started.
        reboot->rebootSitu = ReBootManager::LAST_STEP;
        Claim();
        EXPECT_EQ(reboot->savedTime, Engine::Clock::UtcNow().AddHours(row.hours)) << row.value;
    }
}

TEST_F(FastForwardTest, AClaimFillsTheColoniesAndDropsTheAstronautsWithoutRoom) {
    engine.RunFor(0.3);
    auto built = colonies->GetColonyHouses();
    ASSERT_FALSE(built.empty());
    double room = 0;
    // Astronauts still on their way already take up room, so they count here and in the total
    // after the claim.
    for (auto* colony : built) room += colony->colonySpec->colonyCapacity - colony->colonyPopulation - colony->colonyOnTheWayPopulation;
    // One clone a second is 3600 an hour, so the one-hour step brings 250 + 1800 = 2050
    // astronauts.
    wallet->cloneFrequency = 1;  // thousands of clones: far more than the room
    Claim();
    double population = 0;
    double capacity = 0;
    for (auto* colony : built) {
        population += colony->colonyPopulation + colony->colonyOnTheWayPopulation;
        capacity += colony->colonySpec->colonyCapacity;
    }
    // Without free room beforehand, the equality below would hold even if the claim had added
    // nobody.
    EXPECT_GT(room, 0);
    EXPECT_DOUBLE_EQ(population, capacity);
}

// Every step shows its own clock, check marks and hour label, and plays its animations.
TEST_F(FastForwardTest, EachStepShowsItsClockChecksAndAnimations) {
    using Ondara::UiWrite::GetSprite;
    // Gives an animator all seven states, so the same helper serves the clock, the hours and the
    // claim panel.
    auto animator = [](const char* name) {
        auto* a = Engine::GameObject::Create(name)->AddComponent<Engine::Animator>();
        for (const char* state : {"Empty", "FFClock1Animation", "FFClock2Animation", "FFClock3Animation", "OneHoursAnimation",
                                  "TwoHoursAnimation", "ThreeHoursAnimation"}) {
            a->AddState({state, 1, true});
        }
        return a;
    };
    reboot->clockIconImage = Ondara::UiWrite::CreateImage("Clock", nullptr);
    reboot->clockTailImage = Ondara::UiWrite::CreateImage("Tail", nullptr);
    reboot->checkImage1H = Ondara::UiWrite::CreateImage("Check1", nullptr);
    reboot->checkImage2H = Ondara::UiWrite::CreateImage("Check2", nullptr);
    reboot->checkImage4H = Ondara::UiWrite::CreateImage("Check4", nullptr);
    reboot->rebootInfoPanelHoursText = Ondara::UiWrite::CreateText("Hours", nullptr);
    reboot->fastForwardClockAnim = animator("ClockAnim");
    reboot->fastForwardHoursAnim = animator("HoursAnim");
    reboot->fastForwardClaimPanelAnim = animator("ClaimAnim");
    // Short made-up names are enough, since the checks only compare which sprite each image holds.
    reboot->clock1HSprite = "c1";
    reboot->clock2HSprite = "c2";
    reboot->clock4HSprite = "c4";
    reboot->tail1HSprite = "t1";
    reboot->tail2HSprite = "t2";
    reboot->tail4HSprite = "t4";
    reboot->activeCheckSprite = "on";
    reboot->disabledCheckSprite = "off";
    engine.RunFor(0.3);

    struct Case {
        int situ;
        const char* clock;
        const char* tail;
        const char* checks[3];
        float fontSize;
        const char* clockState;
        const char* hoursState;
        int travelState;
    };
    // Marks show the steps already claimed: step 3 has the first one on, step 4 the first two. The
    // third stays off on the ladder and comes on only in the cooldown. The travel state is the
    // step less 2.
    const Case cases[] = {
        {2, "c1", "t1", {"off", "off", "off"}, 52, "FFClock1Animation", "OneHoursAnimation", 0},
        {3, "c2", "t2", {"on", "off", "off"}, 64, "FFClock2Animation", "TwoHoursAnimation", 1},
        {4, "c4", "t4", {"on", "on", "off"}, 74, "FFClock3Animation", "ThreeHoursAnimation", 2},
    };
    reboot->rebootSitu = 1;
    reboot->SituDecider();  // the cooldown is over: every mark is cleared
    ASSERT_EQ(reboot->rebootSitu, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situ);
        reboot->rebootSitu = c.situ;
        reboot->SituDecider();
        reboot->SetAnimationStates();
        EXPECT_EQ(GetSprite(reboot->clockIconImage), c.clock);
        EXPECT_EQ(GetSprite(reboot->clockTailImage), c.tail);
        EXPECT_EQ(GetSprite(reboot->checkImage1H), c.checks[0]);
        EXPECT_EQ(GetSprite(reboot->checkImage2H), c.checks[1]);
        EXPECT_EQ(GetSprite(reboot->checkImage4H), c.checks[2]);
        EXPECT_EQ(reboot->rebootInfoPanelHoursText->GetComponent<Engine::UIText>()->fontSize, c.fontSize);
        EXPECT_EQ(reboot->fastForwardClockAnim->currentState(), c.clockState);
        EXPECT_EQ(reboot->fastForwardHoursAnim->currentState(), c.hoursState);
        EXPECT_EQ(reboot->fastForwardClaimPanelAnim->GetInteger(ReBootManager::TravelState), c.travelState);
    }

    // Cooling down: every step is checked and the clock rests.
    reboot->rebootSitu = 1;
    // An end in the future holds step 1; with one in the past, SituDecider would move on to step
    // 2, as it did before the loop.
    reboot->savedTime = Engine::Clock::UtcNow().AddHours(1);
    reboot->SituDecider();
    reboot->SetAnimationStates();
    EXPECT_EQ(GetSprite(reboot->checkImage4H), "on");
    EXPECT_EQ(reboot->fastForwardClockAnim->currentState(), "Empty");
    EXPECT_EQ(reboot->fastForwardHoursAnim->currentState(), "Empty");

    // The popup's swell moves its label on with the step's size.
    Ondara::UiWrite::SetText(reboot->rebootInfoPanelHoursText, "1" + Ondara::LocalizationFacade::GetText("countdown_hour_ab"));
    reboot->ChangeFastForwardHoursText();
    EXPECT_EQ(reboot->rebootInfoPanelHoursText->GetComponent<Engine::UIText>()->fontSize, 64);
    reboot->ChangeFastForwardHoursText();
    EXPECT_EQ(reboot->rebootInfoPanelHoursText->GetComponent<Engine::UIText>()->fontSize, 74);
}

}  // namespace
}  // namespace Testing
