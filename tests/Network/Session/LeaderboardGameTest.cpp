/*
 * Runs the whole game headless against a loopback backend and checks the two leaderboards and the
 * username prompt through their live controllers. A test first plays until the player is signed in
 * and has uploaded a save, which also brings the static Instance pointers into being, then opens a
 * panel or calls a controller. From there it steps frames until a condition holds and looks at
 * widget texts, log lines or the requests the backend recorded. Time is counted in frames, sixty
 * to the second, so the 20 second intervals are tested without waiting that long.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/GameApp.h"
#include "Economy/Stats/StatsManager.h"
#include "Engine/Platform/Log.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Engine/UI/Button.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Hud/HudSeams.h"
#include "Interface/Info/InfoPanelManager.h"
#include "Network/Leaderboards/LifetimeLeaderboardController.h"
#include "Network/Leaderboards/PlanetLeaderboardController.h"
#include "Network/Leaderboards/UsernameController.h"
#include "Network/NetworkManager.h"
#include "support/Backend/LoopbackBackend.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

using Ondara::GameSceneManager;
using Ondara::Network::NetworkManager;
using Ondara::Panels::Leaderboard::Controller::LeaderboardController;
using Ondara::Panels::Leaderboard::Controller::LifetimeLeaderboardController;
using Ondara::Panels::Leaderboard::Controller::PlanetLeaderboardController;
using Ondara::Panels::Leaderboard::Controller::UsernameController;
using Ondara::Storage::LocalData;
using Ondara::Storage::LocalDatabase;

// The backend must hold exactly this many accounts before the player signs in: the player is then
// looked up as id SEEDED + 1 = 151.
constexpr int SEEDED = 150;

// The game headless against the loopback backend with 150 other players.
class LeaderboardGameTest : public ::testing::Test {
protected:
    LeaderboardGameTest() : app(Ondara::App::AppOptions{true, 0, data.path().string(), backend.baseUrl()}) {
        // Seeding comes before the first frame, so the ids 1 to 150 are taken before the app can
        // sign in.
        backend.WithState([](BackendState& state) { return state.AddRankedAccounts(SEEDED); });
        // Six frames, after which LocalDatabase::Instance has to exist because the next line
        // dereferences it.
        Play(0.1);
        // The cloud-save step waits for an accepted policy, and PlayUntilRanked needs the upload
        // that follows it.
        LocalDatabase::Instance->Set(LocalData::Policy, 1);
    }
    // The body runs before the members are destroyed, so the app shuts down while the backend
    // still answers, and the log file is closed while the temporary directory still exists.
    ~LeaderboardGameTest() override {
        app.Shutdown();
        Engine::Log::CloseFile();
    }

    // One frame once the backend's answers to the requests under way are in,
    // as a headless run waits for them: simulated time must not outrun the
    // loopback, however fast the frames go.
    void Frame() {
        const auto* session = NetworkManager::Instance;
        // At most 100 waits of 100 ms, so a missing answer costs about ten real seconds and then
        // the frame runs anyway. Before a session exists there is nothing to wait for.
        for (int waits = 0; session != nullptr && session->RequestsInFlight() && waits < 100; ++waits) {
            // The first posted piece of work ends the wait even if other requests are still open;
            // the next frame waits for those.
            if (app.runtime().mainThread().WaitForWork(std::chrono::milliseconds(100))) break;
        }
        app.StepHeadless();
    }
    void Play(double seconds) {
        // The product is cut to whole frames: 20.5 seconds make 1230.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Frame();
    }
    // The condition is checked before each frame and once more after the last, so one that already
    // holds costs no frame and one met by the final frame still counts.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Signed in, and the first upload has put the player on the boards.
    void PlayUntilRanked(double lifetimeEarnings) {
        // The session may sign in while the loading scene still shows.
        ASSERT_TRUE(PlayUntil(
            [] {
                // IsDataLoaded alone is not enough, since the two other instances are used by the
                // tests and can appear later than the sign-in.
                return NetworkManager::Instance != nullptr && NetworkManager::Instance->IsDataLoaded &&
                       Ondara::StatsManager::Instance != nullptr && UsernameController::Instance != nullptr;
            },
            20));
        // Set before the wait below, so that the upload can carry this value and place the player
        // on the boards.
        Ondara::StatsManager::Instance->lifetimeEarnings = lifetimeEarnings;
        const auto uploads = [&] { return backend.WithState([](BackendState& state) {
            // The account is null until the sign-in has created it, and its cloud save stays empty
            // until the first upload arrives.
            const auto* own = state.FindById(SEEDED + 1);
            return own != nullptr && own->cloudSave.has_value();
        }); };
        ASSERT_TRUE(PlayUntil(uploads, 30));
    }
    static GameSceneManager::Scene Panel(const std::string& name) { return GameSceneManager::Instance->GetScene(name); }
    std::vector<RecordedRequest> Patches() const {
        std::vector<RecordedRequest> found;
        for (const auto& request : backend.requests()) {
            if (request.method == "PATCH" && request.path == "/users/me") found.push_back(request);
        }
        return found;
    }

    // Members are built in this order and destroyed in reverse. The app comes last because its
    // options read the path of data and the URL of backend, and because both must outlive it.
    LogCapture log;
    TempDir data;
    LoopbackBackend backend;
    Ondara::App::GameApp app;
};

TEST_F(LeaderboardGameTest, BothBoardsShowTheTopHundredInRankOrderAndTheOwnRowAtItsPlace) {
    // Between the 50th and the 51st seeded player.
    PlayUntilRanked(5.2e10);
    // What the boards loaded earlier can predate the upload, so they are asked to load again.
    Ondara::HudSeams::ReloadLeaderboards();
    GameSceneManager::Instance->OpenScene(Panel("leaderboard"), true);
    LifetimeLeaderboardController* lifetime = LifetimeLeaderboardController::Instance;
    // Both conditions matter: the own row must be filled, and no reload may be replacing the list
    // while it is read.
    ASSERT_TRUE(PlayUntil([&] { return lifetime->playerColumnDisplay->user.has_value() && !lifetime->reloading; }, 5));

    // 151 players are ranked, but a board holds no more than the first hundred.
    ASSERT_EQ(lifetime->panelData.size(), 100u);
    for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(lifetime->panelData[i].Ranking, static_cast<double>(i)) << i;
    EXPECT_TRUE(lifetime->panelData[0].IsOnline);   // seeded online
    EXPECT_FALSE(lifetime->panelData[1].IsOnline);  // seeded offline
    // Fifty players earn more, so the zero-based ranking is 50 and the row shows it plus one.
    EXPECT_EQ(lifetime->playerColumnDisplay->rankingText->text, "51");
    EXPECT_EQ(lifetime->scroller->ActiveCellViews().front()->gameObject()->name(), "Leaderboard Cell 0");

    PlanetLeaderboardController* planet = PlanetLeaderboardController::Instance;
    ASSERT_TRUE(PlayUntil([&] { return planet->playerColumnDisplay->user.has_value(); }, 5));
    // Planet 0: every fourth seeded player and the player.
    EXPECT_EQ(planet->panelData.size(), static_cast<std::size_t>(SEEDED / 4 + 1) + 1);
    // Of the fifty players ahead, thirteen are on planet 0, which makes the player fourteenth
    // there. The list above has 150 / 4 + 1 = 38 seeded rows and the player's own, 39 in all.
    EXPECT_EQ(planet->playerColumnDisplay->rankingText->text, "14");

    // Every 20 s while its list shows, the shown board loads again; the hidden one does not.
    const auto pages = [&](const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : backend.requests()) count += request.method == "GET" && request.path == path;
        return count;
    };
    const std::size_t lifetimePages = pages("/leaderboard/lifetime");
    const std::size_t planetPages = pages("/leaderboard/planet/0");
    // Long enough for one reload at 20 seconds and too short for a second at 40, hence exactly one
    // more page.
    Play(20.5);
    EXPECT_EQ(pages("/leaderboard/lifetime"), lifetimePages + 1);
    EXPECT_EQ(pages("/leaderboard/planet/0"), planetPages);
}

TEST_F(LeaderboardGameTest, APlayerWithoutANameIsAskedForOneAndTheBoardsShowIt) {
    PlayUntilRanked(1.0e3);
    GameSceneManager::Instance->OpenScene(Panel("leaderboard"), true);
    const GameSceneManager::Scene prompt = Panel("set_username");
    ASSERT_TRUE(PlayUntil([&] { return prompt->isOpen; }, 30));

    // A refused name keeps the prompt open and says why.
    UsernameController* controller = UsernameController::Instance;
    // The space makes the backend refuse this name.
    controller->inputField->SetText("bad name");
    controller->SetUsername();
    ASSERT_TRUE(PlayUntil([&] { return log.Contains(Engine::Log::Level::ERROR, "An error occured while setting username! Error: "); }, 5));
    EXPECT_TRUE(prompt->isOpen);
    EXPECT_FALSE(NetworkManager::Instance->User->Username.has_value());

    controller->inputField->SetText("Kepler_77");
    controller->SetUsername();
    // Closing includes the slide out, so the prompt counts as gone only when both flags are clear.
    ASSERT_TRUE(PlayUntil([&] { return !prompt->isOpen && !prompt->isSliding; }, 5));
    ASSERT_TRUE(PlayUntil([&] { return LifetimeLeaderboardController::Instance->playerColumnDisplay->playerNameText->text == "Kepler_77"; }, 5));
    // Longer than the 20 seconds after which a closed prompt would open again for a nameless
    // player.
    Play(30);
    EXPECT_FALSE(prompt->isOpen) << "named players are not asked again";
}

// The text the shared info popup shows.
std::string PopupText() {
    // The popup has two text widgets. The one without an image wins if it holds text, otherwise
    // the other is read. A missing popup gives a marker that equals no expected text, so the
    // failure explains itself.
    const Ondara::InfoPanelDisplay* popup = Ondara::InfoPanelManager::Instance->infoPanelDisplay.Get();
    if (popup == nullptr) return "<no popup>";
    const std::string plain = popup->infoTextWithoutImage ? popup->infoTextWithoutImage->text : "";
    return !plain.empty() ? plain : (popup->infoText ? popup->infoText->text : "");
}

TEST_F(LeaderboardGameTest, TheUsernamePromptSendsWhatIsTypedAndTellsEachRefusal) {
    PlayUntilRanked(1.0e3);
    UsernameController* controller = UsernameController::Instance;
    Engine::GameObject* loading = GameSceneManager::Instance->loadingScreen.Get();
    ASSERT_NE(loading, nullptr);
    const auto text = [](const char* key) { return Ondara::LocalizationFacade::GetText(key); };
    // An entry without an answer is judged by the backend's own name rules; one with an answer
    // gets that reply whatever the name. Blank input must be refused before a request is made. The
    // last two replies, a server error and a plain text refusal, both end in the general "Error"
    // popup.
    const struct {
        const char* typed;
        std::optional<BackendAnswer> answer;
        bool sent;
        std::string popup;
    } cases[] = {
        {"   ", std::nullopt, false, text("error_username_empty")},
        {"", std::nullopt, false, text("error_username_empty")},
        {" Nova ", std::nullopt, true, text("error_username_special_chars")},
        {"badword7", std::nullopt, true, text("error_username_profanity")},
        {"Vega_1", BackendAnswer::Json(500, R"({"statusCode":500,"message":"down"})"), true, "Error"},
        {"Vega_2", BackendAnswer::Text(400, "Invalid username"), true, "Error"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string("\"") + entry.typed + "\"");
        backend.ClearScripts();
        if (entry.answer) backend.Script("PATCH", "/users/me", *entry.answer);
        const std::size_t before = Patches().size();
        controller->inputField->SetText(entry.typed);
        controller->SetUsername();
        // The condition is checked before any frame runs, so for a sent name this relies on
        // SetUsername having shown the loading screen before it returned.
        ASSERT_TRUE(PlayUntil([&] { return !loading->activeInHierarchy(); }, 5)) << "the loading screen is hidden again";
        ASSERT_EQ(Patches().size(), before + (entry.sent ? 1 : 0));
        if (entry.sent) {
            // The name goes out as typed: " Nova " keeps both its spaces, and that is why it is
            // refused.
            EXPECT_EQ(nlohmann::json::parse(Patches().back().body).value("username", ""), entry.typed);
        }
        EXPECT_EQ(PopupText(), entry.popup);
        EXPECT_FALSE(NetworkManager::Instance->User->Username.has_value());
        // Closed here so that the next entry does not start with this entry's popup.
        Ondara::InfoPanelManager::Instance->CloseInfoPanel();
    }
    // The scripted refusal of the last entry would otherwise answer the valid name too.
    backend.ClearScripts();
    const std::size_t before = Patches().size();
    controller->inputField->SetText("Vega_3");
    controller->SetUsername();
    controller->SetUsername();
    ASSERT_TRUE(PlayUntil([&] { return NetworkManager::Instance->User->Username.has_value(); }, 5));
    // One more second gives a second request, had one been queued, time to reach the backend
    // before the count.
    Play(1);
    EXPECT_EQ(Patches().size(), before + 1) << "a second press while the name is on its way sends nothing";
    EXPECT_FALSE(loading->activeInHierarchy());
}

TEST_F(LeaderboardGameTest, AClosedPromptOpensAgainTwentySecondsLater) {
    PlayUntilRanked(1.0e3);
    GameSceneManager::Instance->OpenScene(Panel("leaderboard"), true);
    const GameSceneManager::Scene prompt = Panel("set_username");
    ASSERT_TRUE(PlayUntil([&] { return prompt->isOpen; }, 30));
    Engine::Transform* cross = prompt->panelObject->transform()->Find("UsernameContent/CloseButton");
    ASSERT_NE(cross, nullptr);
    // Invoked through the button, so the listener attached to it is tested as well.
    cross->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    // 19 seconds closed and then at most 2 more pin the reopening to between 19 and 21 seconds.
    Play(19);
    EXPECT_FALSE(prompt->isOpen);
    EXPECT_TRUE(PlayUntil([&] { return prompt->isOpen; }, 2));
}

}  // namespace
}  // namespace Testing
