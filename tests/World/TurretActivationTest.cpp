/*
 * Drives the meteor turret's activation from stored keys and rewarded videos to its panel, its
 * alert icon and a store purchase. A test first brings the scene up, changes the stored keys, the
 * clock or the scripted video, then calls the activation code or runs frames and reads back the
 * state, the keys and the texts. The state in turretBoostNum and the keys in the database are
 * shared by these steps, so their order matters: a key set before the start check is seen by it,
 * and a change of time shows after the next frame. Dates are compared exactly, so a frame by
 * itself must not shift the UTC time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Economy/Stats/MoneyString.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UIText.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "LiveOps/Shop/PurchasableItemManager.h"
#include "Services/Store/LocalStoreService.h"
#include "support/ScriptedRewardedVideo.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "World/MeteorFixture.h"
#include "World/Turret/MeteorTurretDisplay.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Testing::MeteorTest;
using Display = Ondara::UI::Display::MeteorTurretDisplay;

// Adds to the meteor scene the date helpers, a video that answers as a test tells it to, and
// access to the turret panel. ads and video stay null until StartReady has run, so a test that
// uses them must call it first.
class TurretActivationTest : public MeteorTest {
protected:
    DateTime Now() { return Engine::Clock::UtcNow(); }
    std::string DateText(DateTime date) { return Engine::Text::FormatBinaryDate(date); }
    // A key that is absent and a key that holds unreadable text both come back as nullopt, so a
    // comparison with a date fails in either case instead of meeting a default date.
    std::optional<DateTime> StoredDate(const Ondara::Storage::StoredKey& key) {
        DateTime date;
        if (!Engine::Text::TryParseBinaryDate(database->GetString(key), date)) return std::nullopt;
        return date;
    }
    // Moves the clock without running a frame. The state and the panel texts follow at the next
    // Step, which is why the tests put one between the two.
    void Advance(TimeSpan span) { engine.clock().Advance(span); }
    int Counter() { return database->GetInt(LocalData::TurretCounter); }
    // Ready with three uses, as after the first frames of a first start.
    void StartReady() {
        Start();
        ads = Ondara::RewardedAdManager::Instance;
        ASSERT_NE(ads, nullptr);
        // The scripted video goes in after the scene has started and before the first reward is
        // asked for. By default it is available and grants, as the first trigger in the ads test
        // shows.
        video = Testing::InstallScriptedVideo();
        ASSERT_EQ(Activation()->turretBoostNum, BoostManagement::READY);
        ASSERT_EQ(Counter(), 3);
    }
    // The panel shown, its texts in English.
    Display* OpenPanel() {
        auto& tables = Engine::Localization::LocalizationSettings::Current();
        // The pending locale choice is run to its end before English is set, so that it cannot
        // finish later and put another language under the text checks. EXPECT is used in this
        // helper because the ASSERT macros need a function that returns void.
        const auto selection = tables.SelectedLocaleAsync();
        EXPECT_TRUE(engine.RunUntil([&selection] { return selection->IsDone(); }, 5));
        tables.SetSelectedLocale(tables.GetLocale("en"));
        // The scene asks the device; the tests say whether it has a network.
        EXPECT_TRUE(Panel()->networkReachable);
        // Replaced before the panel becomes active, so its first frames already see a network and
        // the button text does not depend on the machine that runs the test.
        Panel()->networkReachable = [] { return true; };
        Activation()->turretGO->SetActive(true);
        // The frames let the panel fill its texts before a caller reads them.
        engine.StepFrames(2);
        return Panel();
    }
    // The display sits on turretGO itself, so it can be fetched while that object is still
    // inactive; OpenPanel relies on this to set the network answer first.
    Display* Panel() const { return Activation()->turretGO->GetComponent<Display>(); }
    Ondara::RewardedAdManager* ads = nullptr;
    std::shared_ptr<Testing::ScriptedRewardedVideo> video;
    std::string Shown(const Engine::Ref<Engine::UIText>& text) const { return text->text; }
};

TEST_F(TurretActivationTest, AFirstStartStoresTheDailyTimeAndGivesThreeUses) {
    const DateTime start = Testing::TestEngine::StartUtc();
    BuildScene();
    engine.StepFrames(3);
    // The daily time is the start time itself, not a time 24 hours ahead, so a first start has
    // nothing to wait for.
    EXPECT_EQ(StoredDate(LocalData::TurretDailySavedTime), start);
    EXPECT_EQ(Counter(), 3);
    EXPECT_EQ(Activation()->turretBoostNum, BoostManagement::READY);
    EXPECT_EQ(Activation()->turretCtr, 3);
}

// The state a scene load rebuilds from the stored keys, and where the first
// frame takes it. Stored dates are minutes from now; "bad" is not a date
// (a cloud restore can bring one) and reads as none.
TEST_F(TurretActivationTest, TheStartStateFollowsTheStoredKeys) {
    StartReady();
    // saved is the end of the time switched on, daily the end of the wait for new uses. The two
    // expected states are kept apart because the start check and the first frame can disagree.
    struct Case {
        const char* name;
        int bought;
        int counter;
        std::optional<double> saved, daily;
        const char* savedText;
        int atStart, afterAFrame;
    };
    // The states read 1 ready, 2 switched on, 3 spent and 4 bought. In "period spent, wait over"
    // the counter is 0 and the saved time has passed, so the check gives 3; the frame then finds
    // the daily time passed as well and gives 1. In "never on, waiting" there is no saved time, so
    // the check gives 1, and the frame moves to 3 because no use is left and the daily time is 300
    // minutes ahead.
    const Case cases[] = {
        {"bought", 1, 0, -5.0, 60.0, nullptr, 4, 4},
        {"switched on", 0, 2, 3.0, std::nullopt, nullptr, 2, 2},
        {"switched on, period spent", 0, 0, 3.0, 600.0, nullptr, 2, 2},
        {"time over, uses left", 0, 1, -1.0, std::nullopt, nullptr, 1, 1},
        {"time over, period spent", 0, 0, -1.0, 600.0, nullptr, 3, 3},
        {"period spent, wait over", 0, 0, -1.0, -1.0, nullptr, 3, 1},
        {"never on, daily passed", 0, 0, std::nullopt, -1.0, nullptr, 1, 1},
        {"never on, waiting", 0, 0, std::nullopt, 300.0, nullptr, 1, 3},
        {"unreadable dates", 0, 2, std::nullopt, std::nullopt, "bad", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database->Set(LocalData::TurretIap, c.bought);
        database->Set(LocalData::TurretCounter, c.counter);
        // savedText wins over the numbers in the row: when it is given, both date keys get text
        // that is not a date, this one from the row and the daily one a fixed "12x".
        database->Set(LocalData::TurretSavedTime, c.savedText != nullptr ? std::string(c.savedText)
                                                  : c.saved    ? DateText(Now().AddMinutes(*c.saved))
                                                               : std::string());
        database->Set(LocalData::TurretDailySavedTime, c.savedText != nullptr ? std::string("12x")
                                                       : c.daily             ? DateText(Now().AddMinutes(*c.daily))
                                                                             : std::string());
        // The previous row leaves its own state behind, so it is put back to READY and the check
        // has to reach the expected state from the keys.
        Activation()->turretBoostNum = BoostManagement::READY;
        Activation()->TurretStartCheck();
        // Read before a frame runs, since the Step below may already move the state on, as from 3
        // to 1 when the wait is over.
        EXPECT_EQ(Activation()->turretBoostNum, c.atStart);
        engine.Step();
        EXPECT_EQ(Activation()->turretBoostNum, c.afterAFrame);
        if (c.savedText != nullptr) {
            EXPECT_EQ(StoredDate(LocalData::TurretDailySavedTime), Now()) << "rewritten as a date";
            // The count is read after the frame instead of being taken from the row, so the check
            // is about the one use that the reward takes. It also shows that a reward works from
            // an unreadable saved time: the new end is five minutes from now.
            const int left = Counter();
            Activation()->TurretGetReward();
            EXPECT_EQ(Counter(), left - 1) << "one ad, one use";
            EXPECT_EQ(StoredDate(LocalData::TurretSavedTime), Now().AddMinutes(5));
        }
    }
}

// A period: three ads of five minutes each; the third starts the 24-hour
// wait at once, and the state waits for it once the time is over.
TEST_F(TurretActivationTest, AdsSwitchTheTurretOnAndTheThirdStartsTheDailyWait) {
    StartReady();
    // Stands in for the real notification and counts the calls. It must still be 0 after two ads
    // for the later check to find exactly 1 at the third.
    int pushes = 0;
    Activation()->setTurretReadyPushNotification = [&pushes] { ++pushes; };
    // Gems are compared as a difference, so whatever the bank holds at the start does not matter.
    const double gemsBefore = Ondara::UfoBank::Instance->gatheredGem;

    Activation()->TurretRewardTrigger();
    EXPECT_EQ(Activation()->turretBoostNum, BoostManagement::SWITCHED_ON);
    EXPECT_EQ(StoredDate(LocalData::TurretSavedTime), Now().AddMinutes(5));
    EXPECT_EQ(EventCount("turret_one"), 1);

    // With 3 minutes left another ad makes it 8.
    Advance(TimeSpan::FromMinutes(2));
    // The frame runs with 3 of the 5 minutes left, so the turret is still on when the second ad
    // comes and the new time is added to the rest: 3 + 5 = 8.
    engine.Step();
    Activation()->TurretRewardTrigger();
    EXPECT_EQ(StoredDate(LocalData::TurretSavedTime), Now().AddMinutes(8));
    EXPECT_EQ(EventCount("turret_two"), 1);
    // Refused or unavailable videos change nothing.
    video->outcome = Testing::ScriptedRewardedVideo::Outcome::REFUSE;
    Activation()->TurretRewardTrigger();
    // Back to GRANT before the video is made unavailable, so that the second attempt can fail for
    // that reason alone. The counter then stays at 1, which is 3 less the two granted ads.
    video->outcome = Testing::ScriptedRewardedVideo::Outcome::GRANT;
    video->available = false;
    Activation()->TurretRewardTrigger();
    video->available = true;
    EXPECT_EQ(Counter(), 1);

    // The third ad adds to the 8 minutes left, which gives the 13 checked below. Its daily wait is
    // counted from this moment and not from the end of the 13 minutes.
    Activation()->TurretRewardTrigger();
    EXPECT_EQ(Counter(), 0);
    EXPECT_EQ(EventCount("turret_three"), 1);
    EXPECT_EQ(StoredDate(LocalData::TurretDailySavedTime), Now().AddHours(24));
    EXPECT_EQ(pushes, 1);
    EXPECT_DOUBLE_EQ(Ondara::UfoBank::Instance->gatheredGem - gemsBefore, 90);
    // With no use left and the daily wait running, the frame still keeps the turret on: the time
    // already earned comes before the wait.
    engine.Step();
    EXPECT_EQ(Activation()->turretBoostNum, BoostManagement::SWITCHED_ON);
    Activation()->TurretRewardTrigger();
    EXPECT_EQ(Counter(), 0) << "no use left: no video";
    EXPECT_EQ(StoredDate(LocalData::TurretSavedTime), Now().AddMinutes(13));

    // One second past the 13 minutes ends the time switched on. Of the daily wait, 23 h 46 min 59
    // s are left, so the state is SPENT and not READY.
    Advance(TimeSpan::FromMinutes(13) + TimeSpan::FromSeconds(1));
    engine.Step();
    EXPECT_EQ(Activation()->turretBoostNum, BoostManagement::SPENT);
    Activation()->TurretRewardTrigger();
    EXPECT_EQ(Activation()->turretBoostNum, BoostManagement::SPENT);
    // Together with the 13 minutes and 1 second before, this passes the 24 hours of the wait, and
    // the next frame gives the three uses back.
    Advance(TimeSpan::FromHours(24));
    engine.Step();
    EXPECT_EQ(Activation()->turretBoostNum, BoostManagement::READY);
    EXPECT_EQ(Counter(), 3);
}

TEST_F(TurretActivationTest, PremiumGrantsWithoutAVideoAndABoughtTurretStaysOn) {
    StartReady();
    Ondara::GalaxyClubSubscriptionManager::Instance->IsGalaxyClubSubscribed = true;
    // With no video to be had, the switch to SWITCHED_ON below can come from the subscription
    // alone.
    video->available = false;
    Activation()->TurretRewardTrigger();
    EXPECT_EQ(Activation()->turretBoostNum, BoostManagement::SWITCHED_ON);
    Activation()->TurretGetIAP();
    EXPECT_EQ(database->GetInt(LocalData::TurretIap), 1);
    // Three days lie far beyond both the five minutes of the reward and a daily wait, so a turret
    // that depended on either time would have left its state by now.
    Advance(TimeSpan::FromDays(3));
    engine.Step();
    EXPECT_EQ(Activation()->turretBoostNum, BoostManagement::BOUGHT);
    // Overwriting the state in memory imitates a restart: the check has to find BOUGHT again from
    // the stored key.
    Activation()->turretBoostNum = BoostManagement::READY;
    Activation()->TurretStartCheck();
    EXPECT_EQ(Activation()->turretBoostNum, BoostManagement::BOUGHT) << "after a restart too";
}

TEST_F(TurretActivationTest, TheEarningsAreStoredAndReadBack) {
    StartReady();
    Activation()->totalMoneyFromMeteor = 1234.5;
    Activation()->totalGemFromMeteor = 7;
    Activation()->SetMyEarning();
    // Both totals are cleared between writing and reading, otherwise the checks would pass on the
    // values still in memory.
    Activation()->totalMoneyFromMeteor = 0;
    Activation()->totalGemFromMeteor = 0;
    Activation()->GetMyEarning();
    EXPECT_EQ(Activation()->totalMoneyFromMeteor, 1234.5);
    EXPECT_EQ(Activation()->totalGemFromMeteor, 7);
    Activation()->turretGO->SetActive(true);
    engine.Step();
    // The expected text comes from the same formatter, so the check covers which total is shown
    // and not the format of the money text.
    EXPECT_EQ(Activation()->moneyEarningsText->text, Ondara::MoneyString::Instance().MoneyJustString(1234.5, 4));
    // The periodic copy writes the totals too.
    Ondara::SaveManagerScript::SetSessionCheck([] { return true; });
    Activation()->totalMoneyFromMeteor = 2000;
    // Eleven seconds must cover at least one periodic copy. Nothing here calls SetMyEarning after
    // the total became 2000, so the stored text can only come from that copy.
    engine.RunFor(11);
    EXPECT_EQ(database->GetString(LocalData::MeteorMoney), "2000");
    EXPECT_EQ(database->GetString(LocalData::MeteorDiamond), "7");
}

// The panel's texts and buttons by state.
TEST_F(TurretActivationTest, ThePanelShowsTheStateTheTimeLeftAndTheUsesSpent) {
    StartReady();
    Display* panel = OpenPanel();
    EXPECT_EQ(Shown(panel->timeRemainingText), "INACTIVE");
    EXPECT_EQ(Shown(panel->progressText), "Uses today: 0/3");
    EXPECT_EQ(Shown(panel->tempActivateButtonText), "+5 MIN");
    EXPECT_TRUE(panel->tempActivateButton->interactable());

    // The five minutes less 52 seconds leave the 04min 08s expected below.
    panel->TempActivate();
    Advance(TimeSpan::FromSeconds(52));
    engine.StepFrames(2);
    EXPECT_EQ(Shown(panel->timeRemainingText), "04min 08s");
    EXPECT_EQ(Shown(panel->progressText), "Uses today: 1/3");
    // The slider stands one below the number of uses: 0 after the first and 2 after the third. The
    // first milestone is therefore already shown while the slider is still at its start.
    EXPECT_EQ(panel->adProgressSlider->slider->value(), 0);
    EXPECT_TRUE(panel->adProgressSlider->milestones[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->adProgressSlider->milestones[1]->gameObject()->activeSelf());

    // Two more uses raise 4 min 08 s to 14 min 08 s, and one second later 14 min 07 s are left.
    // The last use also starts the daily wait, which that second brings to 23h 59min 59s.
    panel->TempActivate();
    panel->TempActivate();
    Advance(TimeSpan::FromSeconds(1));
    engine.StepFrames(2);
    EXPECT_FALSE(panel->tempActivateButton->interactable()) << "on, but no use left";
    EXPECT_EQ(Shown(panel->timeRemainingText), "14min 07s");
    EXPECT_EQ(Shown(panel->progressText), "Used up, back in 23h 59min 59s");
    EXPECT_EQ(panel->adProgressSlider->slider->value(), 2);

    // Fifteen minutes outlast the 14 min 07 s left, so the turret goes off, while the wait falls
    // from 23h 59min 59s to 23h 44min 59s.
    Advance(TimeSpan::FromMinutes(15));
    engine.Step();
    EXPECT_EQ(Activation()->turretBoostNum, BoostManagement::SPENT);
    EXPECT_EQ(Shown(panel->timeRemainingText), "INACTIVE");
    EXPECT_EQ(Shown(panel->progressText), "Used up, back in 23h 44min 59s");

    // The panel asks again in a frame, so a network lost while it is open shows without opening it
    // anew.
    panel->networkReachable = [] { return false; };
    engine.Step();
    EXPECT_EQ(Shown(panel->tempActivateButtonText), "No internet");
    EXPECT_EQ(panel->tempActivateImage->sprite, panel->noConnectionSprite);

    // The network is still reported as gone here; owning the turret hides the temporary button and
    // its message altogether.
    Activation()->TurretGetIAP();
    engine.Step();
    EXPECT_EQ(Shown(panel->timeRemainingText), "ACTIVE FOREVER");
    EXPECT_FALSE(panel->midBar->activeSelf());
    EXPECT_FALSE(panel->tempActivateButton->gameObject()->activeSelf());
    EXPECT_TRUE(panel->activeButton->activeSelf());
}

// Until the store sells it, the buy button takes the player to the store.
// The panel's buy button buys the turret from the store; once granted the
// button reads as owned.
TEST_F(TurretActivationTest, TheBuyButtonBuysTheTurretFromTheStore) {
    auto store = std::make_shared<Services::LocalStoreService>(Services::LocalStoreService::Settings{{}, true, {}});
    store->Start(*Engine::Resources::LoadText("Ondara/Store/catalogue"));
    // The store is put in place before the scene starts, so that the item manager initialises with
    // this catalogue and not with another store.
    Ondara::PurchasableItemManager::UseStore(store);
    // Grants run in the game scene only.
    Engine::SceneManager::RegisterScene(Ondara::SceneHelper::GAME_SCENE, "GameScene", [] {});
    // The registered scene has an empty builder, as the objects come from StartReady below; what
    // the grant needs is that this scene is the current one.
    Engine::SceneManager::LoadScene(Ondara::SceneHelper::GAME_SCENE);
    engine.Step();
    StartReady();
    Display* panel = OpenPanel();
    // The price below comes from the store, so the manager must have finished its start before the
    // text is read.
    ASSERT_TRUE(engine.RunUntil([] { return Ondara::PurchasableItemManager::Instance->IsInitialized; }, 1));
    EXPECT_EQ(Shown(Activation()->IapButtonMoneyText), "$4.99");
    // The button's rectangle on screen gives the point to press, so the purchase goes through the
    // pointer input and not through a direct call. Press and release lie in different frames; the
    // release is taken up by the first frame of the RunUntil below.
    const Engine::ScreenRect rect = Engine::RectTransform::Of(panel->permActivateButton->gameObject())->screenRect();
    Engine::Input::SimulatePointerDown(rect.x + rect.w / 2, rect.y + rect.h / 2);
    engine.Step();
    Engine::Input::SimulatePointerUp(rect.x + rect.w / 2, rect.y + rect.h / 2);
    ASSERT_TRUE(engine.RunUntil([this] { return Activation()->turretBoostNum == BoostManagement::BOUGHT; }, 3));
    EXPECT_EQ(database->GetInt(LocalData::TurretIap), 1);
    EXPECT_TRUE(store->PendingPurchases().empty()) << "finished once granted";
    EXPECT_EQ(Shown(Activation()->IapButtonMoneyText), Ondara::LocalizationFacade::GetText("iap_active"));
}

// Outside states 2 and 3 the alert shows for 10.2 s after every 60 s of
// frames; a bought turret stops it after the alert in progress.
TEST_F(TurretActivationTest, TheAlertIconShowsEveryMinuteUntilTheTurretIsBought) {
    StartReady();
    Engine::GameObject* icon = Turret()->turretAlertIcon.Get();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(Activation()->IsAlertRunning());
    EXPECT_FALSE(icon->activeSelf());
    ASSERT_TRUE(engine.RunUntil([icon] { return icon->activeSelf(); }, 61));
    EXPECT_GT(Engine::Time::timeSinceLevelLoad(), 60.0f);
    // Bought while the icon is showing: the alert in progress may run out, and 10.3 seconds are
    // just enough for its 10.2.
    Activation()->TurretGetIAP();
    engine.RunFor(10.3);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FALSE(Activation()->IsAlertRunning());
    engine.RunFor(75);
    EXPECT_FALSE(icon->activeSelf());
}

TEST_F(TurretActivationTest, NoAlertRoutineStartsForABoughtTurret) {
    // Written before Start, because the state read from the keys at the start decides whether the
    // routine begins.
    database->Set(LocalData::TurretIap, 1);
    Start();
    EXPECT_EQ(Activation()->turretBoostNum, BoostManagement::BOUGHT);
    EXPECT_FALSE(Activation()->IsAlertRunning());
}

}  // namespace
