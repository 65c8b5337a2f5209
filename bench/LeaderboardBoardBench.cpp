/*
 * Times the all-time leaderboard in the running game: a full reload from a local backend, and a
 * drawn frame while the list scrolls. Both benchmarks hand their timed loop to WithOpenBoard,
 * which starts the backend and the game, opens the panel, checks that the rows are there and shuts
 * the game down afterwards. The loop therefore runs only on a loaded board.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>

#include "App/GameApp.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/DrawList.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Network/Leaderboards/LifetimeLeaderboardController.h"
#include "Network/NetworkManager.h"
#include "support/Backend/LoopbackBackend.h"
#include "support/TempDir.h"

namespace {

using Ondara::Panels::Leaderboard::Controller::LifetimeLeaderboardController;

class ListReader final : public Engine::Renderer {
public:
    void Draw(const Engine::DrawList& list) override { commands += list.commands.size(); }
    std::size_t commands = 0;
};

// The game headless against the loopback backend with 150 other players,
// signed in, with the leaderboard panel open and its all-time board loaded.
void WithOpenBoard(benchmark::State& state, const std::function<void(Ondara::App::GameApp&, LifetimeLeaderboardController&)>& run) {
    // Declared before the game, so it still answers while the game shuts down.
    Testing::LoopbackBackend backend;
    backend.WithState([](Testing::BackendState& s) { return s.AddRankedAccounts(150); });
    Testing::TempDir data;
    {
        Ondara::App::GameApp app({true, 0, data.path().string(), backend.baseUrl()});
        app.StepHeadless();
        if (Ondara::Storage::LocalDatabase::Instance != nullptr) {
            Ondara::Storage::LocalDatabase::Instance->Set(Ondara::Storage::LocalData::Policy, 1);
        }
        for (int frame = 0; frame < 10 * 60; ++frame) app.StepHeadless();
        Ondara::ManagerCalls::OpenScene("leaderboard", 0, true);
        for (int frame = 0; frame < 2 * 60; ++frame) app.StepHeadless();
        LifetimeLeaderboardController* board = LifetimeLeaderboardController::Instance;
        // The board holds 100 rows though more players are ranked. With any other number the timed
        // loop is not run, but the game is still shut down below.
        if (board == nullptr || board->panelData.size() != 100) {
            state.SkipWithError("the board did not load its 100 rows");
        } else {
            run(app, *board);
        }
        app.Shutdown();
    }
    Engine::Log::CloseFile();
}

// One load of the board: the page, the presences and the own entry from the
// backend, parsed, and the 100 rows bound to the list.
void BM_LeaderboardBoardRefresh(benchmark::State& state) {
    WithOpenBoard(state, [&](Ondara::App::GameApp& app, LifetimeLeaderboardController& board) {
        for (auto _ : state) {
            // The load moves on only as the game is stepped, so the measured time includes the
            // frames that pass while it waits for the backend.
            auto load = board.InitializeData();
            while (!load.IsCompleted()) app.StepHeadless();
        }
        state.counters["rows"] = static_cast<double>(board.panelData.size());
    });
}
BENCHMARK(BM_LeaderboardBoardRefresh)->Unit(benchmark::kMillisecond);

// One drawn frame with the board open while the list scrolls.
void BM_LeaderboardFrameScrolling(benchmark::State& state) {
    WithOpenBoard(state, [&](Ondara::App::GameApp& app, LifetimeLeaderboardController& board) {
        ListReader reader;
        app.runtime().SetRenderer(&reader);
        Engine::RecycledList& list = *board.scroller;
        float position = 0;
        for (auto _ : state) {
            position += 37;
            // Jumps back to the top once past the end. With a scroll size of 1000, 27 steps reach
            // 999, and the next, 1036, becomes 0.
            if (position > list.scrollSize()) position = 0;
            list.SetScrollPosition(position);
            app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
        }
        state.counters["commands"] = static_cast<double>(reader.commands) / static_cast<double>(state.iterations());
        // The reader ends with this function while the game lives on until its shutdown, so it is
        // detached here.
        app.runtime().SetRenderer(nullptr);
    });
}
BENCHMARK(BM_LeaderboardFrameScrolling);

}  // namespace
