/*
 * Plays the real game through scripted steps and checks its popup, statistics, time machine and
 * bug report pages. Each test starts a PlayedGame on its own temporary data folder and hands
 * RunPlay a table of steps: a name, a length in seconds, an action at the start and a check at the
 * end. Actions tap the interface or set game state directly, and checks copy what they see into
 * locals captured by reference. Those locals are judged after the game has been shut down, so
 * nothing may be read from its singletons by then. Shots are named after their steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/StatsDisplay.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/MailComposer.h"
#include "Foundation/Sound/SoundSeams.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Settings/SettingsMain.h"
#include "Engine/UI/ShineEffect.h"
#include "Engine/UI/RectTransform.h"
#include "Interface/Info/InfoPanelManager.h"
#include "PlaySteps.h"
#include "support/TempDir.h"

namespace {

using namespace Testing;

// Where a part of the info popup lies on the screen.
Engine::ScreenRect PopupRect(const std::string& path) {
    // The popup exists once its manager and display do, so each link is tested before the next is
    // used. A path that isn't found gives a default rectangle instead of a null dereference.
    const Ondara::InfoPanelManager* manager = Ondara::InfoPanelManager::Instance;
    Ondara::InfoPanelDisplay* display = manager != nullptr ? manager->infoPanelDisplay.Get() : nullptr;
    Engine::Transform* found = display != nullptr ? display->transform()->Find(path) : nullptr;
    return found != nullptr ? Engine::RectTransform::Of(found->gameObject())->screenRect() : Engine::ScreenRect{};
}

// Gives the popup's x scale, which the tests read as its state: 1 is fully open and 0 is closed.
// The -1 for a missing popup matches neither, so an absent popup can't pass for a closed one.
float PopupScale() {
    const Ondara::InfoPanelManager* manager = Ondara::InfoPanelManager::Instance;
    return manager != nullptr && manager->infoPanelDisplay ? manager->infoPanelDisplay->transform()->localScale().x : -1;
}

TEST(ComponentsPlay, TheInfoPopupOpensWithItsPictureAndClosesOnItsCross) {
    TempDir data;
    // The shots go below the working directory instead of the temporary folder, so they remain
    // after the run. The tests here share this folder, and the step numbers (01, 11 and 21
    // onwards) keep their pictures apart.
    const std::filesystem::path shots = std::filesystem::current_path() / "components-play";
    std::filesystem::create_directories(shots);
    // Starting at -1 makes a check that never ran fail both scale expectations below.
    float openScale = -1, closedScale = -1;
    int closes = 0;
    {
        // The inner block destroys the game before the expectations run, while the data folder
        // declared outside it still exists.
        PlayedGame game(data, shots);
        // Every play begins with the policy page, since the data folder is new. The second step
        // accepts it with a tap on a fixed point, given as a one by one rectangle at 270, 690.
        std::vector<PlayStep> steps = {
            {"01-policy", 2.5, {}, {}},
            {"02-accepted", 0.5, [] { Tap({270, 690, 1, 1}); }, {}},
            {"03-info-popup", 0.8,
             [&closes] {
                 // This record carries a callback that counts closes. It is still showing when the
                 // next step opens another popup, which is how the test learns whether replacing a
                 // record fires the old callback.
                 Ondara::InfoPanelData popup("Each astronaut in a colony digs mineral every second; more colonies hold more of them.",
                                             "hud/astronaut", {-300, -700, 0}, {}, false, {}, [&closes] { ++closes; }, {}, false);
                 Ondara::InfoPanelManager::Instance->OpenInfoPanel(popup);
             },
             [&openScale] { openScale = PopupScale(); }},
            {"04-notice", 0.8,
             [] {
                 // Opened over the first popup without closing it. It has no close callback of its
                 // own, so the tap on the cross in the next step leaves the counter alone.
                 Ondara::InfoPanelData notice("Your colonies are full.", "", {300, 700, 0}, {}, true, {}, {}, {}, true);
                 Ondara::InfoPanelManager::Instance->OpenInfoPanel(notice);
             },
             {}},
            {"05-closed", 0.8, [] { Tap(PopupRect("Card/CloseButton")); }, [&closedScale] { closedScale = PopupScale(); }},
            {"06-end", 0.1, {}, {}},
        };
        // An assertion and not an expectation, because the values gathered by the checks mean
        // nothing if the play itself failed.
        ASSERT_EQ(RunPlay(game.host, game.source, PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
        game.app.Shutdown(true);
    }
    // Comes after the block, when the game is gone, and before the data folder goes out of scope.
    Engine::Log::CloseFile();
    EXPECT_FLOAT_EQ(openScale, 1);
    EXPECT_FLOAT_EQ(closedScale, 0) << "a click on the cross closes it";
    EXPECT_EQ(closes, 0) << "the second open replaced the first record";
    EXPECT_TRUE(std::filesystem::exists(shots / "04-notice.png"));
}

}  // namespace

namespace {

// Answers false while no scene manager exists, so a check reports a closed page instead of
// crashing.
bool Open(const char* name) {
    return Ondara::GameSceneManager::Instance != nullptr && Ondara::GameSceneManager::Instance->CheckSceneOpen(name);
}

TEST(ComponentsPlay, TheStatisticsPageHighlightsWhatHoldsTheColonyBackAndLeadsThere) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "components-play";
    std::filesystem::create_directories(shots);
    Engine::Color colonyRow, upgradesRow;
    bool statsOpen = false, infoShown = false, coloniesOpen = false;
    // Stays at -1 if the button or its effect isn't found, which fails the lower bound below.
    float shopShine = -1;
    {
        PlayedGame game(data, shots);
        // Reads the colour of a row's background image. The statistics scene must already be
        // loaded, as its panel is used unchecked. A row that isn't found gives the clear colour,
        // which then fails the comparison with the highlight.
        const auto statsRow = [](const char* row) {
            Engine::Transform* found = Ondara::GameSceneManager::Instance->GetScene("settingsstats")->panelObject->transform()->Find(
                std::string("Background/") + row);
            return found != nullptr ? found->gameObject()->GetComponent<Engine::Image>()->color : Engine::Color::clear();
        };
        std::vector<PlayStep> steps = {
            {"11-policy", 2.5, {}, {}},
            {"12-accepted", 0.5, [] { Tap({270, 690, 1, 1}); }, {}},
            {"13-shop-shine", 1.5,
             [] {
                 // The sweep starts over now: a second of delay, then half of it by the screenshot.
                 Engine::Transform* clock = Ondara::MainUIController::Instance->hudUi->transform()->Find("ShineClock");
                 // The clock is restarted, but the check reads the shop button's own effect, so
                 // this also shows that the button follows the clock. Of the step's 1.5 s, 1 s is
                 // delay, which leaves 0.5 s of sweep.
                 clock->gameObject()->GetComponent<Engine::ShineEffect>()->Play(true);
             },
             [&shopShine] {
                 Engine::Transform* shop = Ondara::MainUIController::Instance->hudUi->transform()->Find("BottomHud/BottomBar/ShopButton");
                 const auto* shine = shop != nullptr ? shop->gameObject()->GetComponent<Engine::ShineEffect>() : nullptr;
                 shopShine = shine != nullptr ? shine->effectFactor : -1;
             }},
            {"14-settings", 0.8, [] { Tap(HudRect("BottomHud/BottomBar/SettingsButton")); }, {}},
            {"15-statistics", 1.0,
             [] {
                 Tap(PanelRect("settingsmain", "Background/StatsButton"));
                 Ondara::AnimalCreator::Instance->moneyNum = 1e6;  // research within reach
             },
             [&] {
                 statsOpen = Open("settingsstats");
                 upgradesRow = statsRow("UpgradesRow");
             }},
            {"16-colonies-full", 0.6,
             [] {
                 // The colonies report their fill every frame; hold it at 96 % for the look.
                 Ondara::GameColoniesManager::Instance->statsDisplay = nullptr;
                 // With the colony manager's pointer to the display cleared, nothing from there
                 // overwrites the 96, and the page is drawn from the value set here.
                 Ondara::AnimalCreator::Instance->statsDisplay->percentageColony = 96;
             },
             [&] { colonyRow = statsRow("ColoniesRow"); }},
            {"17-stats-info", 0.8, [] { Tap(PanelRect("settingsstats", "Background/InfoButton")); },
             [&infoShown] { infoShown = PopupScale() > 0.99f; }},
            {"18-info-closed", 0.6, [] { Tap(PopupRect("Card/CloseButton")); }, {}},
            {"19-to-colonies", 1.0, [] { Tap(PanelRect("settingsstats", "Background/ColoniesRow")); },
             [&coloniesOpen] { coloniesOpen = Open("colonies"); }},
            {"20-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    // The band from 0.3 to 0.7 surrounds the middle of the sweep, so a few frames more or less
    // don't matter, while an effect at rest at either end fails.
    EXPECT_GT(shopShine, 0.3f) << "the shop button's shine sweeps";
    EXPECT_LT(shopShine, 0.7f);
    EXPECT_TRUE(statsOpen);
    // A default-built display supplies the expected highlight, so changing that default colour
    // needs no change here.
    const Ondara::StatsDisplay defaults;
    EXPECT_EQ(upgradesRow, defaults.fullColor) << "affordable research stands out";
    EXPECT_EQ(colonyRow, defaults.fullColor) << "and a full colony above all";
    EXPECT_TRUE(infoShown);
    EXPECT_TRUE(coloniesOpen) << "a click on the row opens its panel";
}

}  // namespace

namespace {

// Keeps what the bug report hands over instead of opening a mail program.
class RecordingComposer final : public Engine::MailComposer {
public:
    // Keeps a copy of each message, so the mails can be examined after the game that made them has
    // gone.
    void Compose(const Engine::MailMessage& message, const std::string&) override { mails.push_back(message); }
    std::vector<Engine::MailMessage> mails;
};

TEST(ComponentsPlay, TheTimeMachineTheLowPerformanceNoticeAndTheBugReport) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "components-play";
    std::filesystem::create_directories(shots);
    RecordingComposer composer;
    bool sureShown = false, sureClosed = false, noticeShown = false, noticeClosed = false;
    int performance = -1;
    {
        PlayedGame game(data, shots);
        // The runtime gets a plain pointer to a local. The composer is declared outside the block
        // and so outlives the game.
        Engine::MailComposer::Set(game.app.runtime(), &composer);
        const auto timeMachine = [](const char* path) { return PanelRect("settingstimetravel", std::string("Background/") + path); };
        // False also when the menu or the panel doesn't exist. That is why the check after the
        // refusal asks in addition that the time machine page is still open.
        const auto sureShowing = [] {
            const Ondara::SettingsMain* menu = Ondara::SettingsMain::Instance;
            return menu != nullptr && menu->prestigeSurePanel && menu->prestigeSurePanel->activeSelf();
        };
        std::vector<PlayStep> steps = {
            {"21-policy", 2.5, {}, {}},
            {"22-accepted", 0.5, [] { Tap({270, 690, 1, 1}); }, {}},
            {"23-settings", 0.8, [] { Tap(HudRect("BottomHud/BottomBar/SettingsButton")); }, {}},
            {"24-time-machine", 1.0,
             [] {
                 Tap(PanelRect("settingsmain", "Background/TimeMachineButton"));
                 // Set directly, so that the play needn't earn them first.
                 Ondara::PrestigeManager::Instance->prestigeGathered = 3.4;
                 Ondara::PrestigeManager::Instance->prestigeStable = 12;
             },
             {}},
            {"25-travel-sure", 0.6, [&] { Tap(timeMachine("TravelButton")); }, [&] { sureShown = sureShowing(); }},
            {"26-not-now", 0.6, [&] { Tap(PanelRect("timetravelsure", "Background/PrestigeSurePanel/NoButton")); },
             [&] { sureClosed = !sureShowing() && Ondara::GameSceneManager::Instance->CheckSceneOpen("settingstimetravel"); }},
            {"27-back", 0.8, [&] { Tap(timeMachine("BackButton")); }, {}},
            {"28-about", 0.8, [] { Tap(PanelRect("settingsmain", "Background/AboutButton")); }, {}},
            {"29-bug-report", 0.5, [] { Tap(PanelRect("settingsabout", "Background/BugReportButton")); }, {}},
            {"30-low-performance", 1.0, [] { Ondara::SoundSeams::FpsDropped().Invoke(); },
             [&] {
                 // The step raised the dropped frame rate signal itself, so the notice doesn't
                 // depend on how fast the test machine is.
                 noticeShown = Ondara::GameSceneManager::Instance->CheckSceneOpen("lowResPanel");
                 // Read here because the database belongs to the running game.
                 performance = Ondara::Storage::LocalDatabase::Instance->GetInt(Ondara::Storage::LocalData::PerformanceSetting);
             }},
            {"31-notice-closed", 0.8, [] { Tap(PanelRect("lowResPanel", "Background/OkButton")); },
             [&] { noticeClosed = !Ondara::GameSceneManager::Instance->CheckSceneOpen("lowResPanel"); }},
            {"32-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
        // Takes the local composer out again while the runtime is still up, hence before Shutdown.
        Engine::MailComposer::Set(game.app.runtime(), nullptr);
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    EXPECT_TRUE(sureShown) << "the travel button asks first";
    EXPECT_TRUE(sureClosed);
    // Must stop the test on a wrong count, since the lines below index the first mail. The
    // attachment count guards its index in the same way.
    ASSERT_EQ(composer.mails.size(), 1u) << "a click on the bug report hands one mail over";
    EXPECT_EQ(composer.mails[0].subject, "Ondara Bug Report");
    ASSERT_EQ(composer.mails[0].attachments.size(), 1u);
    EXPECT_EQ(composer.mails[0].attachments[0].filename(), "game.log");
    EXPECT_TRUE(noticeShown);
    EXPECT_EQ(performance, 1) << "the game switched to low-performance mode";
    EXPECT_TRUE(noticeClosed);
}

}  // namespace
