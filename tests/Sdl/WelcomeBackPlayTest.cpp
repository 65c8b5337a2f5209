/*
 * Plays the return to a game that was closed for hours, through the desktop host and with mouse
 * events. PlayAndQuit first runs a short game and leaves its save in a temporary folder;
 * ClockedPlay then starts a second game on the same folder and the same manual clock, which is how
 * the time away becomes visible to it. A script called with the frame number waits for the game
 * scene, then acts and measures at fixed frames counted from there. The values it stores in the
 * test's local variables are checked after the host has stopped.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Hud/HudIcons.h"
#include "PlaySteps.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "World/Effects/ResourceGatherEffect.h"
#include "World/WelcomeBack/WelcomeBackDisplay.h"
#include "support/ScriptedRewardedVideo.h"
#include "support/TempDir.h"

namespace {

using Ondara::GameSceneManager;
using Ondara::Storage::LocalData;

using Testing::PushMouse;
using Testing::ScriptedSource;

// The sprite of the image at `path` under the popup's card; empty when there is none.
std::string CardPicture(const char* path) {
    // The scene and its panel must exist already; a missing card, child or image gives the empty
    // result instead.
    const Engine::Transform* card = GameSceneManager::Instance->GetScene("welcome back")->panelObject->transform()->Find("Background");
    const Engine::Transform* sign = card != nullptr ? card->Find(path) : nullptr;
    const auto* image = sign != nullptr ? sign->gameObject()->GetComponent<Engine::Image>() : nullptr;
    return image != nullptr ? image->sprite : "";
}

Engine::ScreenRect CardRect(const char* path) {
    Engine::Transform* card = GameSceneManager::Instance->GetScene("welcome back")->panelObject->transform()->Find("Background");
    // An empty path stands for the card itself. Any other path must name an existing child, since
    // the result is used without a check.
    Engine::Transform* part = path[0] != 0 ? card->Find(path) : card;
    return Engine::RectTransform::Of(part->gameObject())->screenRect();
}

// Presses and releases the mouse at the middle of the object's rectangle. Both events are pushed
// in one go, so what the tap causes can only be seen in later frames. The cast is there because
// RectTransform::Of is handed a pointer to a non-const object.
void Tap(const Engine::GameObject& object) {
    const Engine::ScreenRect rect = Engine::RectTransform::Of(const_cast<Engine::GameObject*>(&object))->screenRect();
    PushMouse(SDL_MOUSEBUTTONDOWN, rect.x + rect.w / 2, rect.y + rect.h / 2);
    PushMouse(SDL_MOUSEBUTTONUP, rect.x + rect.w / 2, rect.y + rect.h / 2);
}

// The game on the desktop host on the given device clock.
struct ClockedPlay {
    ClockedPlay(const Testing::TempDir& data, Engine::ManualClockSource& clock, const std::filesystem::path& shots)
        : app({false, 0, data.path().string(), ""}),
          source((app.runtime().SetClockSource(&clock), app.runtime())),
          host(source, Testing::PlayedGame::Options(timer, shots)) {}

    Ondara::App::GameApp app;
    ScriptedSource source;
    Testing::SteppedTimer timer;
    Engine::Sdl::DesktopHost host;
};

// A folder for a play's screenshots, under the build folder.
std::filesystem::path ShotsFolder(const char* name) {
    const std::filesystem::path shots = std::filesystem::current_path() / name;
    std::filesystem::create_directories(shots);
    return shots;
}

// A colony that earned for a minute, then the game was closed for `away`.
void PlayAndQuit(const Testing::TempDir& data, Engine::ManualClockSource& clock, Engine::TimeSpan away) {
    Ondara::App::GameApp app({true, 0, data.path().string(), ""});
    app.runtime().SetClockSource(&clock);
    app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
    // The entries are written before the long loop, so the two colonies and the silo level are
    // stored while its frames run.
    auto& store = *Ondara::Storage::LocalDatabase::Instance;
    store.Set(LocalData::Policy, 1);
    store.Set(LocalData::Colony0, 1);
    store.Set(LocalData::Colony0Pop, 40);
    store.Set(LocalData::Colony1, 2);
    store.Set(LocalData::Colony1Pop, 60);
    store.Set(LocalData::SiloLevel, 3);
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // The device clock and the game step move by the same amount, so both kinds of time agree
        // during these 3600 frames.
        clock.Advance(Engine::TimeSpan::FromSeconds(Ondara::App::GameApp::FRAME_SECONDS));
        app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
    }
    // The clock runs on for eleven seconds without a step, so the shutdown happens later than the
    // last frame.
    clock.Advance(Engine::TimeSpan::FromSeconds(11));
    app.Shutdown();
    Engine::Log::CloseFile();
    // The time away is added only after the shutdown, so nothing saved by this game can already
    // include it.
    clock.Advance(away);
}

TEST(WelcomeBackPlay, AfterTwoHoursAwayThePopupOffersTheEarningsAndTheDoubledClaimFliesToTheCounter) {
    Testing::TempDir data;
    Engine::ManualClockSource clock(Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));
    PlayAndQuit(data, clock, Engine::TimeSpan::FromHours(2) + Engine::TimeSpan::FromMinutes(10));
    const std::filesystem::path shots = ShotsFolder("welcome-back");
    {
        // The inner block ends the whole play, host included, before the log is closed and the
        // screenshots are looked for.
        ClockedPlay play(data, clock, shots);
        auto& app = play.app;
        auto& source = play.source;
        auto& host = play.host;

        double offered = 0;
        double moneyBefore = 0;
        bool flying = false;
        // Stays -1 until the game scene is found; the later frame numbers count from it.
        int gameSceneFrame = -1;
        const auto popupOpen = [] { return GameSceneManager::Instance != nullptr && GameSceneManager::Instance->CheckSceneOpen("welcome back"); };
        bool popupShown = false;
        std::string gemPicture, astronautPicture;
        float collectRoom = 0, claimHalfHeight = 0, collectOverlap = 0;
        // Declared outside the script, so the video lives on after the frame that installs it.
        std::shared_ptr<Testing::ScriptedRewardedVideo> video;
        source.script = [&](int frame) {
            // The tutorial is long over for this player.
            if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
            if (gameSceneFrame < 0) {
                if (Ondara::SceneHelper::IsGameScene() && Ondara::GameSiloManager::Instance != nullptr) {
                    gameSceneFrame = frame;
                    // The video is not what this play is about: it is watched at once.
                    video = Testing::InstallScriptedVideo();
                }
                // Gives up when the game scene has not come after 1200 frames; otherwise the host
                // would go on running. The check of gameSceneFrame after the run then fails the
                // test.
                if (frame > 1200) source.done = true;
                return;
            }
            const int at = frame - gameSceneFrame;
            auto* display = Ondara::UI::Display::WelcomeBackDisplay::Instance;
            // Everything about the open popup is read here, two frames before the tap that claims
            // the money and closes it.
            if (at == 150) {
                popupShown = popupOpen();
                gemPicture = CardPicture("X3Button/Gem");
                astronautPicture = CardPicture("Haul/Astronaut");
                const Engine::ScreenRect card = CardRect(""), claim = CardRect("X3Button"), collect = CardRect("ContinueButton");
                // Screen y grows downwards, so this is the distance from the middle of Collect to
                // the card's lower edge.
                collectRoom = card.y + card.h - (collect.y + collect.h / 2);
                claimHalfHeight = claim.h / 2;
                // The lower edge of the x3 button less the upper edge of Collect: positive when
                // they overlap, zero when they touch.
                collectOverlap = claim.y + claim.h - collect.y;
                offered = Ondara::GameSiloManager::Instance->gatheredMoney;
                host.RequestScreenshot(shots / "01-welcome-back.png");
            }
            if (at == 152 && display != nullptr) {
                // Read just before the tap, so the difference at the end holds the claim and the
                // running income but no earlier earnings.
                moneyBefore = Ondara::AnimalCreator::Instance->moneyNum;
                Tap(*display->x2Button->gameObject());
            }
            if (at == 180) {
                flying = Ondara::ResourceGatherEffect::Instance->isActive;
                host.RequestScreenshot(shots / "02-coins-flying.png");
            }
            if (at == 215) host.RequestScreenshot(shots / "03-coins-arriving.png");
            if (at == 400) host.RequestScreenshot(shots / "04-collected.png");
            // The end comes two frames after the last screenshot request, which leaves the host
            // frames in which to serve it.
            if (at == 402) source.done = true;
        };
        // Runs the frames and the script until the script sets done; the variables above have
        // their final values only after this.
        ASSERT_EQ(host.Run(), 0);

        ASSERT_GE(gameSceneFrame, 0);
        EXPECT_TRUE(popupShown);
        EXPECT_GT(offered, 0);
        EXPECT_EQ(gemPicture, Ondara::HudIcons::GEM) << "the gem price shows the game's gem";
        EXPECT_EQ(astronautPicture, Ondara::HudIcons::ASTRONAUT) << "the astronauts show the HUD's astronaut";
        EXPECT_GE(collectRoom, claimHalfHeight) << "Collect keeps as much room below its middle as a claim button";
        EXPECT_LE(collectOverlap, 0) << "Collect starts below the x3 button";
        EXPECT_TRUE(flying) << "the doubled claim flies in";
        const double income = Ondara::AnimalCreator::Instance->moneyPerSec;
        // With an offer of 600 and an income of 10 a second, the gain must lie within 51 of 1200.
        // A claim paid once would give about 600 and fail.
        EXPECT_NEAR(Ondara::AnimalCreator::Instance->moneyNum - moneyBefore, 2 * offered, 5 * income + 1) << "twice the offer, with the income of the seconds since";
        // The popup and the money are read from the live game, so these checks come before the
        // shutdown.
        EXPECT_FALSE(popupOpen());
        app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    for (const char* name : {"01-welcome-back.png", "02-coins-flying.png", "04-collected.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

// The popup open, then its amounts measured again as nothing: x3 closes it
// without the shop and keeps the gems; opened once more, Continue closes it.
TEST(WelcomeBackPlay, AfterItsAmountsAreGoneX3AndContinueCloseThePopup) {
    Testing::TempDir data;
    Engine::ManualClockSource clock(Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));
    PlayAndQuit(data, clock, Engine::TimeSpan::FromHours(2));
    const std::filesystem::path shots = ShotsFolder("welcome-back-cleared");
    ClockedPlay play(data, clock, shots);
    auto& app = play.app;
    auto& source = play.source;
    auto& host = play.host;

    const auto open = [](const char* panel) { return GameSceneManager::Instance != nullptr && GameSceneManager::Instance->CheckSceneOpen(panel); };
    int gameSceneFrame = -1;
    bool shownAtFirst = false;
    bool closedByX3 = true;
    // Starts as true, the outcome the test rejects, so a script that never reaches its check
    // cannot pass.
    bool shopAfterX3 = true;
    bool reopened = false;
    // The two start values differ, so the comparison at the end fails if the script never read the
    // gems.
    double gemsBefore = -1;
    double gemsAfter = -2;
    source.script = [&](int frame) {
        if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
        if (gameSceneFrame < 0) {
            if (Ondara::SceneHelper::IsGameScene() && Ondara::GameSiloManager::Instance != nullptr) gameSceneFrame = frame;
            if (frame > 1200) source.done = true;
            return;
        }
        const int at = frame - gameSceneFrame;
        auto* display = Ondara::UI::Display::WelcomeBackDisplay::Instance;
        // Needs no null check below: the frames past this point come only after the silo manager
        // was found.
        auto* silo = Ondara::GameSiloManager::Instance;
        if (at == 150) {
            shownAtFirst = open("welcome back");
            // A snapshot only seconds old: the amounts are measured again as nothing.
            Ondara::Storage::LocalDatabase::Instance->Set(LocalData::SiloTime, Engine::Text::FormatBinaryDate(clock.UtcNow().AddSeconds(-20)));
            // Works from the time stored just before, so the order of the two calls matters: 20
            // seconds away replace the two hours, while the popup stays open.
            silo->CalculateMoneyAndAstronaut();
            // A known balance of 10, so that any price taken by the x3 button shows up as a
            // difference.
            Ondara::AnimalCreator::Instance->diamondNum = 10;
            gemsBefore = Ondara::AnimalCreator::Instance->diamondNum;
            host.RequestScreenshot(shots / "01-open-amounts-gone.png");
        }
        // The tap and its check lie 68 frames apart, which gives the popup time to close.
        if (at == 152 && display != nullptr) Tap(*display->x3Button->gameObject());
        if (at == 220) {
            closedByX3 = !open("welcome back");
            shopAfterX3 = open("ufostore");
            gemsAfter = Ondara::AnimalCreator::Instance->diamondNum;
            host.RequestScreenshot(shots / "02-after-x3.png");
        }
        if (at == 260) silo->StartGather();  // the popup once more, with nothing in it
        if (at == 330) {
            reopened = open("welcome back");
            host.RequestScreenshot(shots / "03-open-again.png");
        }
        // The display is not asked for a Continue button; it is found by name as a sibling of the
        // x3 button.
        if (at == 332 && display != nullptr) Tap(*display->x3Button->transform()->parent()->Find("ContinueButton")->gameObject());
        if (at == 400) host.RequestScreenshot(shots / "04-after-continue.png");
        if (at == 402) source.done = true;
    };
    ASSERT_EQ(host.Run(), 0);
    ASSERT_GE(gameSceneFrame, 0);
    EXPECT_TRUE(shownAtFirst);
    EXPECT_TRUE(closedByX3);
    EXPECT_FALSE(shopAfterX3);
    EXPECT_EQ(gemsAfter, gemsBefore);
    EXPECT_TRUE(reopened);
    // Continue was tapped at frame 332, so this final state is its result. It has to be read
    // before the shutdown.
    EXPECT_FALSE(open("welcome back"));
    app.Shutdown(true);
    Engine::Log::CloseFile();
    for (const char* name : {"01-open-amounts-gone.png", "02-after-x3.png", "03-open-again.png", "04-after-continue.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

}  // namespace
