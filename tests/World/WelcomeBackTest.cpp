/*
 * Checks the popup shown after time away: its texts, its battery row and what its buttons do to
 * the wallet, the gems and the open panels. The fixture starts the game and then picks up the
 * display and silo singletons that the tests share. Text tests call the static helpers or hand
 * SetData a ready-made data object. Button tests put amounts into the silo, press a button and run
 * the engine for a few seconds, because the outcome is read only after simulated time has passed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Economy/EconomyFixture.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "support/ScriptedRewardedVideo.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "World/WelcomeBack/WelcomeBackDisplay.h"

namespace Testing {
namespace {

using Ondara::GameSiloManager;
using Ondara::UI::Display::WelcomeBackDisplay;

class WelcomeBackTest : public EconomyTest {
protected:
    // The order matters: the English tables are chosen and initialised before BuildAndStart, and
    // the two Instance pointers are read only after it.
    void SetUp() override {
        EconomyTest::SetUp();
        // The game's own English texts.
        Ondara::LocalizationFacade::UseGameTables();
        Engine::Localization::LocalizationSettings::Current().InitializationOperation();
        BuildAndStart();
        video = InstallScriptedVideo();
        display = WelcomeBackDisplay::Instance;
        silo = GameSiloManager::Instance;
        ASSERT_NE(display, nullptr);
    }

    // Offline earnings of 1000 s at 10 a second waiting for their claim.
    void Pending() {
        silo->gatheredMoney = 10000;
        silo->gatheredAstronaut = 12;
        // Leaves the claim open; the button test reads HasPendingClaim afterwards to see whether a
        // press used it up.
        silo->itemsGathered = false;
    }

    WelcomeBackDisplay* display = nullptr;
    GameSiloManager* silo = nullptr;
    // The tests set its outcome before a press to decide whether the ad grants its reward.
    std::shared_ptr<ScriptedRewardedVideo> video;
};

TEST_F(WelcomeBackTest, TheTimeAwayShowsItsTwoLargestUnits) {
    const auto away = [](int hours, int minutes) { return Engine::TimeSpan::FromHours(hours) + Engine::TimeSpan::FromMinutes(minutes); };
    const struct {
        Engine::TimeSpan passed;
        const char* figures;
    } table[] = {{away(25, 10), "1 d 1 h"}, {away(0, 59), "59 min"}, {away(2, 5), "2 h 5 min"}};
    // 25 h 10 min is 1 day, 1 hour and 10 minutes, so the minutes drop out. 59 minutes has a
    // single unit and gets no leading "0 h".
    for (const auto& row : table) {
        EXPECT_EQ(WelcomeBackDisplay::AwayText(row.passed),
                  std::string("You were away for <color=#63FA70><font-weight=900><size=40>") + row.figures + "</font-weight></size></color>");
    }
    // Each panel is worth 30 minutes. The text changes to hours at 60 minutes, and a whole hour is
    // written without decimals.
    const struct {
        int panels;
        const char* text;
    } limits[] = {{1, "30 MIN limit"}, {3, "1.5 H limit"}, {2, "1 H limit"}};
    for (const auto& row : limits) EXPECT_EQ(WelcomeBackDisplay::LimitText(row.panels), row.text) << row.panels;
}

// The figures follow the device's region, whatever the game's language.
TEST_F(WelcomeBackTest, TheNumbersAreWrittenInTheDevicesCulture) {
    const char* before = std::getenv("LC_ALL");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    const std::string kept = before != nullptr ? before : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    Ondara::UI::Data::WelcomeBackData data;
    data.GatheredAstronaut = 1234;
    display->SetData(data);
    const std::string astronauts = Ondara::UiWrite::GetText(display->astronautText);
    const std::string limit = WelcomeBackDisplay::LimitText(3);
    // Restored before the expectations, once both texts are captured. A null pointer meant the
    // variable was not set, so it is removed rather than set to an empty text.
    if (before != nullptr) {
        setenv("LC_ALL", kept.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    EXPECT_EQ(astronauts, "1.234");
    EXPECT_EQ(limit, "1,5 H limit");
}

TEST_F(WelcomeBackTest, TheBatteriesShowTheirChargeAndWhichCanBeBought) {
    Ondara::UI::Data::WelcomeBackData data;
    data.BoughtBatteryCount = 3;
    data.SliderPercentages = {100, 100, 40};
    data.GatheredMoney = 2500;
    data.GatheredAstronaut = 1234;
    display->lockedSprite = "locked";
    display->unlockedSprite = "unlocked";
    // Both passes use the same display, so the second also shows that SetData replaces the state
    // left by the first.
    for (bool bought : {false, true}) {
        data.IAPMade = bought;
        display->SetData(data);
        // With three batteries bought, slots 0 to 2 have no overlay and slots 3 to 7 do; IAPMade
        // decides which sprite those carry.
        for (int i = 0; i < 8; ++i) {
            const auto& overlay = display->sliderOverlayImages[static_cast<std::size_t>(i)];
            EXPECT_EQ(overlay->activeSelf(), i >= 3) << i;
            if (i >= 3) {
                EXPECT_EQ(Ondara::UiWrite::GetSprite(overlay), bought ? "unlocked" : "locked") << i;
            }
        }
        EXPECT_EQ(display->unlockObjects[0]->activeSelf(), !bought);
    }
    EXPECT_EQ(display->batterySliders[2]->percentage, 40);
    EXPECT_EQ(Ondara::UiWrite::GetText(display->astronautText), "1,234");
    EXPECT_EQ(Ondara::UiWrite::GetText(display->x2ButtonText), "income <font-weight=900><size=72>x2</font-weight></size>");
    EXPECT_NE(Ondara::UiWrite::GetText(display->infoMessage).find("Don't forget"), std::string::npos);
}

// The pending 10000 pays 30000 for 75 gems, 20000 after a granted ad and 10000 for continue. With
// 74 gems or a refused ad nothing is paid and the claim stays pending.
TEST_F(WelcomeBackTest, TheButtonsClaimOncePlainAfterAnAdOrForExactly75Gems) {
    const struct {
        const char* button;
        double gems;
        bool adWatched;
        double paid;
        double gemsLeft;
    } table[] = {{"x3", 75, true, 30000, 0}, {"x3", 74, true, 0, 74}, {"x2", 0, false, 0, 0}, {"x2", 0, true, 20000, 0}, {"continue", 5, true, 10000, 5}};
    for (const auto& row : table) {
        Pending();
        wallet->diamondNum = row.gems;
        video->outcome = row.adWatched ? ScriptedRewardedVideo::Outcome::GRANT : ScriptedRewardedVideo::Outcome::REFUSE;
        // The wallet carries over from row to row, so each payment is measured against the balance
        // just before the press.
        const double money = wallet->moneyNum;
        const std::string button = row.button;
        if (button == "x3") display->Get3xButton();
        if (button == "x2") display->Get2xButton();
        if (button == "continue") display->ContinueButton();
        engine.RunFor(3);
        // Normal income goes on during the three seconds, hence a tolerance of three seconds of it
        // plus 1.
        EXPECT_NEAR(wallet->moneyNum - money, row.paid, 3 * wallet->moneyPerSec + 1) << button << " " << row.gems;
        EXPECT_EQ(wallet->diamondNum, row.gemsLeft) << button;
        EXPECT_EQ(silo->HasPendingClaim(), row.paid == 0) << button;
    }
}

// The popup open, then its amounts measured again as nothing (a snapshot
// only seconds old): every button closes it, and none asks for gems.
TEST_F(WelcomeBackTest, AfterItsAmountsAreGoneEveryButtonClosesThePopupWithoutCharging) {
    auto open = [](const char* panel) { return Ondara::GameSceneManager::Instance->CheckSceneOpen(panel); };
    for (const char* button : {"continue", "x2", "x3"}) {
        SCOPED_TRACE(button);
        Pending();
        silo->StartGather();
        engine.RunFor(1);
        ASSERT_TRUE(open("welcome back"));
        // Moves the saved time to 20 seconds ago, so the recalculation below brings the gathered
        // money to 0 while the popup is still open.
        database->Set(LocalData::SiloTime, Engine::Text::FormatBinaryDate(Engine::Clock::UtcNow().AddSeconds(-20)));
        silo->CalculateMoneyAndAstronaut();
        ASSERT_EQ(silo->gatheredMoney, 0);
        // Ten gems are short of the 75 that x3 costs, so a press handled as a purchase could show
        // up as an opened ufostore panel; the checks below rule that out as well as a charge.
        wallet->diamondNum = 10;
        const double money = wallet->moneyNum;
        const std::string name = button;
        if (name == "continue") display->ContinueButton();
        if (name == "x2") display->Get2xButton();
        if (name == "x3") display->Get3xButton();
        engine.RunFor(1);
        EXPECT_FALSE(open("welcome back"));
        EXPECT_FALSE(open("ufostore"));
        EXPECT_EQ(wallet->diamondNum, 10);
        EXPECT_NEAR(wallet->moneyNum, money, wallet->moneyPerSec + 1);
        EXPECT_TRUE(silo->hasGameStarted);
    }
}

}  // namespace
}  // namespace Testing
