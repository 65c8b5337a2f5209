/*
 * Tests the wheel in two layers: the plain arithmetic of angles, targets, chances and draws, and
 * then the whole game scene run headless. In the scene tests Build sets up Christmas, applies
 * changed settings and waits until the wheel can spin; Open and SpinToEnd then drive the panel as
 * a player would. Spins, cooldowns and the slice still to be paid live in the local database,
 * which is how they outlast a scene load. Settings have to be changed before the wheel is built
 * from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "App/GameScene.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Scene/SceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Shop/ShopPanelController.h"
#include "LiveOps/Wheel/WheelMath.h"
#include "LiveOps/Wheel/WheelOfFortuneManager.h"
#include "LiveOps/Wheel/WheelOfFortunePanelDisplay.h"
#include "Sdl/GameSceneSetup.h"
#include "support/EventDates.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::Storage::LocalData;
using Ondara::WheelOfFortune::WheelOfFortuneManager;
using Ondara::WheelOfFortune::WheelOfFortunePanelDisplay;
using Ondara::WheelOfFortune::WheelSlice;
namespace WheelMath = Ondara::WheelOfFortune::WheelMath;

TEST(WheelMath, SliceAnglesAreWholeDegreesAndSlicesShrinkWithTheirNumber) {
    // Angles are rounded down: 360 / 7 is 51.4 and gives 51, 360 / 11 is 32.7 and gives 32.
    const std::vector<std::pair<int, int>> angles = {{2, 180}, {3, 120}, {4, 90}, {5, 72}, {6, 60}, {7, 51},
                                                     {8, 45},  {9, 40},  {10, 36}, {11, 32}, {12, 30}};
    for (const auto& [slices, angle] : angles) EXPECT_EQ(WheelMath::SliceAngle(slices), angle) << slices;
    // Six slices of 51 degrees take 306, so 54 are left for the seventh, which fills 51 of them
    // and leaves a gap of 3.
    EXPECT_EQ(360 - 6 * WheelMath::SliceAngle(7), 54) << "the gap after the seventh slice";
    EXPECT_FLOAT_EQ(WheelMath::SliceSize(2).x, 144);
    EXPECT_FLOAT_EQ(WheelMath::SliceSize(2).y, 213);
    EXPECT_FLOAT_EQ(WheelMath::SliceSize(12).x, 81);
    EXPECT_FLOAT_EQ(WheelMath::SliceSize(12).y, 146);
}

TEST(WheelMath, TheTurnEndsOnTheSliceAfterFifteenTurnsAndTheRest) {
    struct Case {
        float from, sliceAngle, turned, endModulo;
    };
    // The target does not depend on where the wheel stands. For a slice at 45 degrees it is -5400
    // + 45 = -5355; from 0 that is a turn of 5355 degrees, from 90 one of 5445.
    const Case cases[] = {{0, 0, 5400, 0}, {0, 45, 5355, 45}, {90, 45, 5445, 45}};
    for (const Case& c : cases) {
        const float end = WheelMath::TargetZ(c.sliceAngle, 8);
        EXPECT_FLOAT_EQ(c.from - end, c.turned) << c.sliceAngle;
        // The target is negative, and fmod keeps the sign of its first argument. Twenty full turns
        // lift it above zero without changing the angle: -5355 + 7200 = 1845, which leaves 45.
        EXPECT_FLOAT_EQ(std::fmod(end + 360 * 20, 360.0f), c.endModulo) << c.sliceAngle;
    }
}

TEST(WheelMath, RemoteNumbersAreTakenWithCare) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {-5.0, nan, inf, -inf}) EXPECT_EQ(WheelMath::SafeChance(bad), 0) << bad;
    EXPECT_EQ(WheelMath::SafeChance(7.5), 7.5);
    // Both 1.5 and 2.5 give 2, since a half goes to the even neighbour.
    EXPECT_EQ(WheelMath::SpinsWon(1.5), 2);
    EXPECT_EQ(WheelMath::SpinsWon(2.5), 2) << "halves to even";
    EXPECT_EQ(WheelMath::SpinsWon(nan), 0);
    // WholeSpins cuts the fraction off instead of rounding, and caps huge values at a million. The
    // cap matters because converting a double beyond the range of int is undefined in C++.
    EXPECT_EQ(WheelMath::WholeSpins(3.9), 3);
    EXPECT_EQ(WheelMath::WholeSpins(1e300), 1'000'000);
    // A draw exactly on a cumulative weight picks the slice whose weight it equals.
    EXPECT_EQ(WheelMath::PickIndex({20, 40, 45}, 20), 0);
    // The list holds running totals, not single weights: draws up to 20 give slice 0, those above
    // 20 and up to 40 slice 1, the rest slice 2.
    EXPECT_EQ(WheelMath::PickIndex({20, 40, 45}, 20.0001), 1);
    // Even with no weight at all an index comes back, so PickIndex does not reveal an empty wheel;
    // that is left to CanSpin.
    EXPECT_EQ(WheelMath::PickIndex({0, 0, 0}, 0), 0);
}

// The game scene headless at Christmas, the wheel built from its slices.
class WheelTest : public ::testing::Test {
protected:
    // The callback runs after the scene exists but before any further frame, the gap in which the
    // manager's fields can be changed and still shape the wheel. The helper returns void because
    // the ASSERT macros require it.
    void Build(const std::function<void(WheelOfFortuneManager&)>& remote = {}) {
        ASSERT_TRUE(BuildGameSceneWithTexts(engine));
        OpenEvent("Christmas");
        if (remote) remote(Manager());
        ASSERT_TRUE(engine.RunUntil([] { return WheelOfFortuneManager::Instance->CanSpin(); }, 15));
    }
    // Looks the instance up on each call, so the helpers reach the new manager after a scene load;
    // a stored reference would point to the old one.
    static WheelOfFortuneManager& Manager() { return *WheelOfFortuneManager::Instance; }
    static WheelOfFortunePanelDisplay& Panel() { return *Manager().wheelOfFortunePanelDisplay; }
    static Ondara::Storage::LocalDatabase& Store() { return *Ondara::Storage::LocalDatabase::Instance; }
    // Opens the panel (its start runs on the next frame).
    void Open() {
        Manager().OpenWheelOfFortunePanel();
        engine.Step();
    }
    // Taps spin and lets the wheel turn to its end.
    void SpinToEnd() {
        Panel().spinButton->onClick.Invoke();
        // No frame runs between the tap and this check: the spin has to count as running at once,
        // or the wait below would end before the wheel had turned.
        ASSERT_TRUE(Manager().IsSpinning());
        ASSERT_TRUE(engine.RunUntil([] { return !WheelOfFortuneManager::Instance->IsSpinning(); }, 9));
    }
    // Every chance 0 but the one slice of that kind and level.
    static void OnlyLowGems(WheelOfFortuneManager& wheel) {
        for (double* chance : {&wheel.midPiggyChance, &wheel.highPiggyChance, &wheel.lowPiggyChance, &wheel.midGemChance,
                               &wheel.highGemChance, &wheel.extraSpinChance, &wheel.astroClickerChance}) {
            *chance = 0;
        }
        // The only weight left, so each draw lands on this slice and the reward is known in
        // advance.
        wheel.lowGemChance = 1;
    }

    TestEngine engine;
};

TEST_F(WheelTest, TheDefaultChancesShareOutOneHundredThousandSpinsAsTheyAdd) {
    Build();
    ASSERT_EQ(Manager().wheelSlices.size(), 8u);
    EXPECT_EQ(Manager().sliceAngle, 45);
    // The default chances add up to 100, so each can be read directly as a percentage below.
    EXPECT_EQ(Manager().accumulatedWeight, 100);
    std::vector<int> landed(8, 0);
    constexpr int SPINS = 100'000;
    for (int i = 0; i < SPINS; ++i) ++landed[static_cast<std::size_t>(Manager().ChooseSlice())];
    for (std::size_t i = 0; i < landed.size(); ++i) {
        const WheelSlice& slice = Manager().wheelSlices[i];
        // With 100,000 draws the share of a slice has a standard deviation of at most about 0.16
        // points, so 0.5 leaves room for chance while still catching a shifted weight.
        EXPECT_NEAR(100.0 * landed[i] / SPINS, slice.chance, 0.5) << slice.sliceDescription << " " << static_cast<int>(slice.gemLevel);
    }
    // Each drawn slice lies its index in slice angles clockwise from the pointer, with its amount.
    const auto* view = Manager().SliceViewAt(3);
    ASSERT_NE(view, nullptr);
    // Clockwise is negative and the angle reads back between 0 and 360, so slice 3 is expected at
    // 360 - 135 = 225.
    EXPECT_NEAR(view->gameObject()->transform()->localEulerAngles().z, 360 - 3 * 45, 0.01);
    EXPECT_EQ(view->rewardAmount->text, "250");
    EXPECT_EQ(Manager().SliceViewAt(1)->rewardAmount->text, "+1");
}

TEST_F(WheelTest, ASpinStopsOnTheSlicePaidAtTheClaimAndSpendsTheFreeDailySpin) {
    Build(OnlyLowGems);
    Open();
    EXPECT_EQ(Panel().spinCountText->text, "1") << "a fresh install has its free spin";
    const double gems = Ondara::AnimalCreator::Instance->diamondNum;
    SpinToEnd();
    const float z = Manager().wheelCircleTransform->transform()->localEulerAngles().z;
    EXPECT_NEAR(std::fmod(z + 360, 360.0f), 0, 0.01) << "the low gems are slice 0, under the pointer";
    ASSERT_TRUE(Panel().rewardClaimPanel->activeSelf());
    EXPECT_EQ(Panel().rewardAmountText->text, "10");
    EXPECT_EQ(Store().GetInt(LocalData::WheelDailySpinNum), 0);
    // Slice 0 is stored as 1, because 0 in this key means that nothing is waiting to be paid, as
    // the check after the claim shows.
    EXPECT_EQ(Store().GetInt(WheelOfFortuneManager::PendingSliceKey), 1) << "kept until claimed";
    engine.clock().Advance(Engine::TimeSpan::FromSeconds(1));
    engine.Step();
    // Matching only up to the tens of seconds accepts 23:59:50 to 23:59:59, since the time the
    // wheel took to turn may also count.
    EXPECT_NE(Panel().freeDailyCounterText->text.find("23:59:5"), std::string::npos) << Panel().freeDailyCounterText->text;
    EXPECT_FALSE(Panel().activeSpinButton->activeSelf()) << "no spin left";

    Panel().GiveRewardedIndex();
    EXPECT_EQ(Ondara::AnimalCreator::Instance->diamondNum, gems + 10);
    EXPECT_EQ(Store().GetInt(WheelOfFortuneManager::PendingSliceKey), 0);
    EXPECT_FALSE(Panel().rewardClaimPanel->activeSelf());

    engine.clock().Advance(Engine::TimeSpan::FromHours(24));
    engine.Step();
    EXPECT_EQ(Panel().spinCountText->text, "1") << "the next day's free spin";
}

TEST_F(WheelTest, ASceneLoadBetweenTheStopAndTheClaimPaysTheSliceAtTheNextStartOnce) {
    // Registered before anything loads, so that LoadScene can build the real game scene again.
    Engine::SceneManager::RegisterScene(Ondara::SceneHelper::GAME_SCENE, "GameScene", Ondara::App::BuildGameScene);
    Build(OnlyLowGems);
    Open();
    const double gems = Ondara::AnimalCreator::Instance->diamondNum;
    SpinToEnd();
    ASSERT_TRUE(Panel().rewardClaimPanel->activeSelf());
    const auto reload = [this] {
        // Kept only for comparison. The load does not take effect inside the call, so the test
        // runs frames until another manager has taken the old one's place.
        const WheelOfFortuneManager* before = WheelOfFortuneManager::Instance;
        Engine::SceneManager::LoadScene(Ondara::SceneHelper::GAME_SCENE);
        ASSERT_TRUE(engine.RunUntil([before] { return WheelOfFortuneManager::Instance != before; }, 1));
        // The new scene needs Christmas opened again, as in Build, before its wheel can become
        // ready.
        OpenEvent("Christmas");
        ASSERT_TRUE(engine.RunUntil([] { return WheelOfFortuneManager::Instance->CanSpin(); }, 15));
    };
    // Nothing was claimed, so the payment can only come from the pending key. Paying clears it,
    // and the second load finds nothing to pay.
    reload();
    EXPECT_EQ(Ondara::AnimalCreator::Instance->diamondNum, gems + 10) << "the spent spin's slice is paid";
    EXPECT_EQ(Store().GetInt(WheelOfFortuneManager::PendingSliceKey), 0);
    reload();
    EXPECT_EQ(Ondara::AnimalCreator::Instance->diamondNum, gems + 10) << "and only once";
}

TEST_F(WheelTest, ThePackAdvertClosesTheWheelAndOpensTheShopAtTheEventsOffers) {
    Build();
    using Ondara::Shop::ShopPanelController;
    // The shop gets ready at its own pace, and the advert can only lead to it once it exists and
    // is initialized.
    ASSERT_TRUE(engine.RunUntil([] { return ShopPanelController::Instance != nullptr && ShopPanelController::Instance->IsInitialized; }, 15));
    Open();
    ASSERT_TRUE(Manager().wheelOfFortuneDisplayObject->activeSelf());
    Panel().activeSpecialPackButton->onClick.Invoke();
    engine.Step();
    EXPECT_FALSE(Manager().wheelOfFortuneDisplayObject->activeSelf());
    EXPECT_TRUE(ShopPanelController::Instance->shopUI->activeSelf());
}

TEST_F(WheelTest, ALongerDailyWindowCountsDownItsDaysToo) {
    Build([](WheelOfFortuneManager& wheel) { wheel.FreeDailyCooldownInHours = 48; });
    Open();
    SpinToEnd();
    Panel().GiveRewardedIndex();
    engine.clock().Advance(Engine::TimeSpan::FromSeconds(1));
    engine.Step();
    // With 48 hours a whole day remains besides the hours, written as two digits in front: 1 day
    // and 23:59:5x.
    EXPECT_NE(Panel().freeDailyCounterText->text.find(" 01:23:59:5"), std::string::npos) << Panel().freeDailyCounterText->text;
}

TEST_F(WheelTest, ThreeAdsGiveThreeSpinsReportedCountingDownAndAFourthGivesNothing) {
    RecordingAnalytics analytics;
    analytics.Install();
    Build([](WheelOfFortuneManager& wheel) { wheel.freeDailyExtraSpinAmount = 3; });
    Open();
    for (int ad = 0; ad < 4; ++ad) {
        // Without ads (the premium privileges) the reward follows the tap at once.
        Ondara::RewardedAdManager::Instance->RemoveAds = true;
        // Called directly, not through the button, so the fourth attempt gets through to the
        // counting code even though the button is disabled by then.
        Panel().ExtraSpinRewardADTrigger();
        engine.Step();
    }
    std::vector<std::int64_t> counts;
    for (const auto& call : analytics.eventAnalytics->calls) {
        if (call.name != "wheel_of_fortune_ad_watch") continue;
        for (const auto& parameter : call.parameters) {
            if (parameter.name == "extra_spin_count") counts.push_back(std::get<std::int64_t>(parameter.value));
        }
    }
    // The reported number is what was left before each ad was used up, hence 3, 2, 1, and the
    // refused fourth attempt reports nothing.
    EXPECT_EQ(counts, (std::vector<std::int64_t>{3, 2, 1}));
    // Spins earned by ads are counted apart from the free daily ones, and the extra key counts
    // down the ads still allowed.
    EXPECT_EQ(Store().GetInt(LocalData::WheelSpinNum), 3);
    EXPECT_EQ(Store().GetInt(LocalData::WheelExtraSpinNum), 0);
    EXPECT_FALSE(Panel().extraSpinButton->interactable());
    engine.clock().Advance(Engine::TimeSpan::FromSeconds(1));
    engine.Step();
    EXPECT_EQ(Panel().extraSpinCounterText->text.substr(0, 5), "23:59") << "the time left from the third ad";
}

TEST_F(WheelTest, BeforeThePanelStartsTheBadgeLoopRefillsTheManagersFreeSpins) {
    // Open is not called here, so the panel's start has not run, and the two spins can only come
    // from the manager's own setting.
    Build([](WheelOfFortuneManager& wheel) { wheel.freeDailySpinAmount = 2; });
    engine.RunFor(1.5);
    EXPECT_EQ(Store().GetInt(LocalData::WheelDailySpinNum), 2) << "never 0 before the panel has started";
    EXPECT_TRUE(Manager().wheelOfFortuneBadgeNotifyIcon->gameObject()->activeSelf());
}

TEST_F(WheelTest, BadRemoteChancesCountAsNothingAndAllZeroDisablesTheSpin) {
    LogCapture log;
    // Build cannot be used here: it waits for CanSpin, which stays false throughout this test.
    ASSERT_TRUE(BuildGameSceneWithTexts(engine));
    OpenEvent("Christmas");
    WheelOfFortuneManager& wheel = Manager();
    for (double* chance : {&wheel.lowPiggyChance, &wheel.midPiggyChance, &wheel.highPiggyChance, &wheel.lowGemChance, &wheel.midGemChance,
                           &wheel.highGemChance, &wheel.extraSpinChance}) {
        *chance = -3;
    }
    wheel.astroClickerChance = std::numeric_limits<double>::quiet_NaN();
    // Three seconds are enough for the manager to add up the chances; waiting on CanSpin is no
    // option.
    engine.RunFor(3);
    EXPECT_EQ(wheel.accumulatedWeight, 0);
    EXPECT_FALSE(wheel.CanSpin());
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.text == "You can't set all slices chance to zero";
    EXPECT_TRUE(logged);
    Open();
    // The tap is sent anyway, to show that the manager refuses it before a spin is taken from the
    // count.
    Panel().spinButton->onClick.Invoke();
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_EQ(Store().GetInt(LocalData::WheelDailySpinNum), 1) << "no spin spent";
}

TEST_F(WheelTest, ASliceTheWheelCannotPayIsLeftOffBeforeItIsDrawn) {
    ASSERT_TRUE(BuildGameSceneWithTexts(engine));
    OpenEvent("Christmas");
    WheelSlice premium;
    premium.rewardType = WheelSlice::RewardType::Premium;
    // Put in front, before the wheel is drawn, so leaving it in would shift the index of each
    // slice behind it.
    Manager().wheelSlices.insert(Manager().wheelSlices.begin(), premium);
    ASSERT_TRUE(engine.RunUntil([] { return WheelOfFortuneManager::Instance->CanSpin(); }, 15));
    EXPECT_EQ(Manager().wheelSlices.size(), 8u);
    // The drawn slices are counted as well as the list, since a slice dropped from one but not the
    // other would put the pointer on the wrong reward.
    EXPECT_EQ(Manager().wheelSlicesParentTransform->transform()->childCount(), 8);
    // The payout refuses this kind of reward too, independently of the filter on the list.
    EXPECT_FALSE(Manager().GiveReward(premium));
}

}  // namespace
}  // namespace Testing
