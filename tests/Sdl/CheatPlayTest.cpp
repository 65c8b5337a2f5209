/*
 * Plays the game on the desktop host against a loopback backend, to check the reminders sent when
 * the window loses focus and the presence or absence of the cheat tools. OnlineGame ties app,
 * input source, timer and host together, and RunPlayUntil walks a list of steps that can wait for
 * an answer from the backend. Hooks read the game's singletons while it runs and keep the results
 * in locals; the backend outlives the game and can be questioned afterwards. ONDARA_DEV_BUILD
 * decides which of the two cheat tests is compiled, while the focus test is in both builds.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "App/GameApp.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/RectTransform.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "Network/NetworkManager.h"
#include "PlaySteps.h"
#include "support/Backend/LoopbackBackend.h"
#include "support/TempDir.h"
#if ONDARA_DEV_BUILD
#include "Interface/Cheats/CheatButton.h"
#include "Interface/Cheats/CheatButtonsSingleton.h"
#include "Interface/Cheats/CheatManager.h"
#include "Interface/Cheats/LogConsole.h"
#endif

namespace {

using Testing::PlayStep;
using Testing::PushMouse;

// Step lengths are divided by this: one second is 60 / 4 = 15 script frames, and 0.1 seconds is
// 1.5, cut to 1.
constexpr int GAME_FRAMES_PER_DRAWN_FRAME = 4;
// Bounds the wait for one condition, so that a backend that never answers leads to failed checks
// and not to an endless run.
constexpr int MAX_WAIT_FRAMES = 1500;

// The game on the desktop host, signed in to the loopback backend.
struct OnlineGame {
    // The backend's address goes in with the data folder at construction, so the backend must be
    // up before an OnlineGame is made.
    OnlineGame(const Testing::TempDir& data, const std::filesystem::path& shots, const std::string& backendUrl)
        : app({false, 0, data.path().string(), backendUrl}), source(app.runtime(), GAME_FRAMES_PER_DRAWN_FRAME),
          host(source, Testing::PlayedGame::Options(timer, shots)) {}
    // Members are built in the order they stand here, whatever the initializer list says. The
    // source needs the app's runtime and the host needs the source and the timer, so the host has
    // to stay last.
    Ondara::App::GameApp app;
    Testing::ScriptedSource source;
    Testing::SteppedTimer timer;
    Engine::Sdl::DesktopHost host;
};

// As RunPlay, but a step with a condition lasts until it holds (the
// backend answers in real time while the game's frames run ahead).
int RunPlayUntil(OnlineGame& game, std::vector<PlayStep>& steps, const std::vector<std::function<bool()>>& until,
                 const std::filesystem::path& shots) {
    // The index of the next step to start; the step now running is current - 1, which is why the
    // hooks and conditions below use that index and first check that current is above 0.
    std::size_t current = 0;
    int stepEndFrame = 0;
    int waited = 0;
    // The script captures the locals and parameters by reference, which holds because Run is
    // called and finishes inside this function. The until list needs an entry for each step, with
    // {} for no condition, since it is indexed without a size check.
    game.source.script = [&](int frame) {
        if (frame < stepEndFrame) return;
        // A condition is asked only after the step's own seconds are over, and the counter rises
        // only while it is false. After 1500 tries the step ends anyway, its end hook runs, and
        // the test's expectations report what is missing.
        if (current > 0 && until[current - 1] && !until[current - 1]() && waited++ < MAX_WAIT_FRAMES) {
            // Lets the loopback backend's threads answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return;
        }
        // Each step gets the full allowance of waiting frames, however long the one before it
        // took.
        waited = 0;
        if (current > 0 && steps[current - 1].end) steps[current - 1].end();
        // The last step ends the run before a screenshot is requested, so it leaves no picture and
        // merely gives the one before it time to finish.
        if (current == steps.size()) {
            game.source.done = true;
            return;
        }
        // Requested before the next step's start hook runs, so the request for the finished step
        // precedes any new input.
        if (current > 0) game.host.RequestScreenshot(shots / (steps[current - 1].name + ".png"));
        if (steps[current].start) steps[current].start();
        stepEndFrame = frame + static_cast<int>(steps[current].seconds * 60 / GAME_FRAMES_PER_DRAWN_FRAME);
        ++current;
    };
    return game.host.Run();
}

// Stands in for the window system: the event carries the host window's ID and either the
// focus-lost or the focus-gained code.
void PushWindowFocus(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    event.window.windowID = SDL_GetWindowID(Testing::HostWindow());
    SDL_PushEvent(&event);
}

// Signed in, with the boosts loaded (a leave before that schedules nothing).
bool SignedIn() {
    // The conditions are polled from early frames on, when the singletons may still be null, so
    // each pointer is tested before its fields are read.
    const auto* session = Ondara::Network::NetworkManager::Instance;
    const auto* boosts = Ondara::Boosts::BoostManager::Instance;
    return session != nullptr && session->IsDataLoaded && boosts != nullptr && boosts->Initialized;
}

// Copies the matching requests into a list of its own, so the result does not grow when the
// backend records more. The order of recording is kept.
const std::vector<Testing::RecordedRequest> PushRequests(const Testing::LoopbackBackend& backend, const std::string& method) {
    std::vector<Testing::RecordedRequest> found;
    for (const Testing::RecordedRequest& request : backend.requests()) {
        if (request.path == "/notifications/me" && request.method == method) found.push_back(request);
    }
    return found;
}

// The window loses focus and regains it: the reminders reach the backend,
// and the stale ones are withdrawn, each with the session's token.
TEST(PushPlay, LeavingTheWindowSchedulesTheRemindersAndComingBackWithdrawsThem) {
    Testing::LoopbackBackend backend;
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "push-play";
    std::filesystem::create_directories(shots);
    std::size_t scheduled = 0;
    std::size_t withdrawn = 0;
    // Starts at a number that cannot pass for success: if the end hook never ran, 99 would fail
    // the check for 0.
    std::size_t left = 99;
    {
        // The inner block destroys the game while the backend and the data folder still exist.
        OnlineGame game(data, shots, backend.baseUrl());
        std::vector<PlayStep> steps = {
            {"01-policy", 2.5, {}, {}},
            {"02-signed-in", 0.5, [] { Testing::Tap({270, 690, 1, 1}); }, {}},
            {"03-left", 0.5, [] { PushWindowFocus(SDL_WINDOWEVENT_FOCUS_LOST); },
             [&] { scheduled = PushRequests(backend, "POST").size(); }},
            {"04-back", 0.5, [] { PushWindowFocus(SDL_WINDOWEVENT_FOCUS_GAINED); },
             [&] {
                 withdrawn = PushRequests(backend, "DELETE").size();
                 left = backend.WithState([](Testing::BackendState& state) { return state.scheduledNotifications().size(); });
             }},
            {"05-end", 0.1, {}, {}},
        };
        // Two POSTs are enough to go on, but three DELETEs are awaited on the return. The steps
        // after sign-in last only half a second, 7 script frames, so without these conditions the
        // counts could be read before the answers arrive.
        const auto leaveAnswered = [&backend] { return PushRequests(backend, "POST").size() >= 2; };
        const auto backAnswered = [&backend] { return PushRequests(backend, "DELETE").size() >= 3; };
        ASSERT_EQ(RunPlayUntil(game, steps, {{}, SignedIn, leaveAnswered, backAnswered, {}}, shots), 0);
        // The token is read before Shutdown, while the manager that holds it is still there.
        const std::string token = Ondara::Network::NetworkManager::Instance->Token;
        for (const Testing::RecordedRequest& request : PushRequests(backend, "DELETE")) EXPECT_EQ(request.BearerToken(), token);
        game.app.Shutdown(true);
    }
    EXPECT_GE(scheduled, 2u) << "the solar panels and the colonies";
    EXPECT_EQ(withdrawn, 3u);
    EXPECT_EQ(left, 0u) << "a return leaves nothing of the leave scheduled";
}

#if ONDARA_DEV_BUILD

void PushText(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(Testing::HostWindow());
    // At most one byte less than the buffer is copied, and the event was zeroed, so the text
    // always ends in a zero byte. SDL2's buffer has 32 bytes, so anything beyond 31 is cut off.
    std::strncpy(event.text.text, text.c_str(), sizeof(event.text.text) - 1);
    SDL_PushEvent(&event);
}

// A missing object gives a rectangle with default values instead of a null dereference; ToolRect
// and PromptRect pass the results of their lookups through here.
Engine::ScreenRect RectOf(Engine::Transform* found) {
    return found != nullptr ? Engine::RectTransform::Of(found->gameObject())->screenRect() : Engine::ScreenRect{};
}

// The path is relative to the tools' canvas group, for example "CheatPanel/MoneyButton".
Engine::ScreenRect ToolRect(const std::string& path) {
    const auto* tools = Ondara::CheatButtonsSingleton::Instance;
    return tools != nullptr ? RectOf(tools->canvasGroup->transform()->Find(path)) : Engine::ScreenRect{};
}

// Looked up on each call, since the step hooks run long after the table of steps was built. Null
// means that the HUD or the button on it was not found.
Ondara::CheatButton* Hidden() {
    const Ondara::MainUIController* frame = Ondara::MainUIController::Instance;
    Engine::Transform* found = frame != nullptr ? frame->hudUi->transform()->Find("TopHud/CheatButton") : nullptr;
    return found != nullptr ? found->gameObject()->GetComponent<Ondara::CheatButton>() : nullptr;
}

// Goes through the button to the prompt it owns, then searches for the path inside the prompt.
Engine::ScreenRect PromptRect(const std::string& path) {
    Ondara::CheatButton* hidden = Hidden();
    Engine::GameObject* prompt = hidden != nullptr ? hidden->cheatPasswordPanel.Get() : nullptr;
    return prompt != nullptr ? RectOf(prompt->transform()->Find(path)) : Engine::ScreenRect{};
}

// An account on the allow-list: three taps on the income line open the
// prompt, the code unlocks the tools and the console, and a held money
// button doubles the balance frame after frame.
TEST(CheatPlay, AnAllowListedDeveloperUnlocksThePanelWithThreeTapsAndTheCode) {
    Testing::LoopbackBackend backend;
    // Set before the game is built, so that its first question to the backend already gets this
    // answer.
    backend.WithState([](Testing::BackendState& state) { state.AllowCheatsForEveryone(true); });
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "cheat-play";
    std::filesystem::create_directories(shots);
    bool promptShown = false, toolsShown = false, consoleShown = false, panelShown = false;
    double moneyHeld = 0;
    {
        OnlineGame game(data, shots, backend.baseUrl());
        // The rectangle is worked out when the tap happens, not when the table is filled, because
        // no HUD exists at that time.
        const auto tapHidden = [] { Testing::Tap(Testing::HudRect("TopHud/CheatButton")); };
        // The three taps are spread over three steps. The first two last 0.1 seconds, one script
        // frame each, so the taps follow each other closely.
        std::vector<PlayStep> steps = {
            {"01-policy", 2.5, {}, {}},
            {"02-allowed", 0.5, [] { Testing::Tap({270, 690, 1, 1}); }, {}},
            {"03-tap-1", 0.1, tapHidden, {}},
            {"03-tap-2", 0.1, tapHidden, {}},
            {"04-prompt", 0.4, tapHidden, [&] { promptShown = Hidden()->cheatPasswordPanel->activeSelf(); }},
            {"05-input", 0.2, [] { Testing::Tap(PromptRect("Card/CodeInput")); }, {}},
            {"05-code", 0.3, [] { PushText(Ondara::CheatButton::AccessCode()); }, {}},
            {"06-unlocked", 0.8, [] { Testing::Tap(PromptRect("Card/ConfirmButton")); },
             [&] {
                 toolsShown = Ondara::CheatButtonsSingleton::Instance->canvasGroup->alpha == 1;
                 consoleShown = Ondara::LogConsole::Instance->canvas->activeSelf();
             }},
            {"07-panel", 0.6, [] { Testing::Tap(ToolRect("OpenCheatPanelButton")); },
             [&] {
                 Engine::Transform* panel = Ondara::CheatButtonsSingleton::Instance->canvasGroup->transform()->Find("CheatPanel");
                 panelShown = panel->gameObject()->activeInHierarchy();
             }},
            {"08-money-held", 0.3,
             [] {
                 // Clearing the balance first keeps money from earlier play out of the value read
                 // at the end of the hold.
                 Ondara::AnimalCreator::Instance->SetMoney(0);
                 const Engine::ScreenRect money = ToolRect("CheatPanel/MoneyButton");
                 // There is a press without a release here: the button stays down through the
                 // step, 0.3 seconds or 4 script frames of 4 game frames, until the end hook lets
                 // go.
                 PushMouse(SDL_MOUSEBUTTONDOWN, money.x + money.w / 2, money.y + money.h / 2);
             },
             [&] {
                 const Engine::ScreenRect money = ToolRect("CheatPanel/MoneyButton");
                 PushMouse(SDL_MOUSEBUTTONUP, money.x + money.w / 2, money.y + money.h / 2);
                 moneyHeld = Ondara::AnimalCreator::Instance->moneyNum;
             }},
            {"09-closed", 0.5, [] { Testing::Tap(ToolRect("CheatPanel/CloseButton")); }, {}},
            {"10-end", 0.1, {}, {}},
        };
        const auto allowed = [] { return Ondara::CheatManager::Instance != nullptr && Ondara::CheatManager::Instance->CheatsEnabled; };
        // Twelve steps and twelve conditions. Only the second one waits, as the taps on the hidden
        // button count on the permission having arrived.
        ASSERT_EQ(RunPlayUntil(game, steps, {{}, allowed, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}, shots), 0);
        game.app.Shutdown(true);
    }
    EXPECT_TRUE(promptShown);
    EXPECT_TRUE(toolsShown);
    EXPECT_TRUE(consoleShown);
    EXPECT_TRUE(panelShown);
    EXPECT_GT(moneyHeld, 1000) << "doubled on every frame it was held";
}

#else

// A player's build: the income line is only the income line, and the
// game has no cheat tools at all.
TEST(CheatPlay, APlayersBuildHasNoCheatPanel) {
    Testing::LoopbackBackend backend;
    // Permission is granted here too, so the absence of the tools cannot be put down to a refusal
    // by the backend.
    backend.WithState([](Testing::BackendState& state) { state.AllowCheatsForEveryone(true); });
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "cheat-play-player";
    std::filesystem::create_directories(shots);
    // Starts as true and is cleared by the hook just before its scan, so a scan that never ran
    // counts as a failure.
    bool anyCheatObject = true;
    {
        OnlineGame game(data, shots, backend.baseUrl());
        const auto tapIncome = [] { Testing::Tap(Testing::HudRect("TopHud/IncomeText")); };
        std::vector<PlayStep> steps = {
            {"01-policy", 2.5, {}, {}},
            {"02-signed-in", 0.5, [] { Testing::Tap({270, 690, 1, 1}); }, {}},
            {"03-tap-1", 0.1, tapIncome, {}},
            {"03-tap-2", 0.1, tapIncome, {}},
            {"04-tapped", 0.5, tapIncome,
             [&] {
                 anyCheatObject = false;
                 for (Engine::GameObject* root : Engine::Runtime::Require().objects().RootObjects()) {
                     const std::string& name = root->name();
                     // A substring is enough for a match, so "CheatManager" would count as well.
                     // The scan sees the names of root objects, not those of their children.
                     if (name.find("Cheat") != std::string::npos || name.find("LogConsole") != std::string::npos) anyCheatObject = true;
                 }
             }},
            {"05-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlayUntil(game, steps, {{}, SignedIn, {}, {}, {}, {}}, shots), 0);
        game.app.Shutdown(true);
    }
    EXPECT_FALSE(anyCheatObject);
    const std::vector<Testing::RecordedRequest> requests = backend.requests();
    EXPECT_TRUE(std::none_of(requests.begin(), requests.end(),
                             [](const Testing::RecordedRequest& request) { return request.path == "/cheats/me"; }))
        << "a player's build does not even ask";
}

#endif

}  // namespace
