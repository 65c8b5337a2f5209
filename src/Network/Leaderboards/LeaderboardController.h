#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RecycledList.h"
#include "Interface/Components/UIRefreshControl.h"
#include "Interface/Leaderboards/LeaderboardCellView.h"
#include "Interface/Leaderboards/LeaderboardUser.h"
#include "Interface/Leaderboards/PlayerColumnDisplay.h"

namespace Ondara::Network {
class NetworkManager;
}

namespace Ondara::Panels::Leaderboard::Controller {

// One board of the leaderboard panel and the data source of its list: it
// loads the board's first 100 rows with their presence and the own row,
// once at start, then every 20 s of game time while its list shows, on a
// pull and on demand.
class LeaderboardController : public Engine::Behaviour, public Engine::RecycledListDataSource {
public:
    static constexpr double REFRESH_SECONDS = 20;
    static constexpr double RELOAD_WAIT_SECONDS = 0.75;

    std::vector<Model::LeaderboardUser> panelData;
    Engine::Ref<Engine::RecycledList> scroller;
    Engine::Ref<View::LeaderboardCellView> cellTemplate;
    Engine::Ref<UIRefreshControl> uiRefreshControl;
    bool reloading = false;
    Engine::Ref<PlayerColumnDisplay> playerColumnDisplay;
    std::optional<std::vector<Model::LeaderboardUser>> LeaderboardUsers;

    bool IsInitializing() const { return initializing; }

    int GetNumberOfCells(Engine::RecycledList& list) override;
    float GetCellViewSize(Engine::RecycledList& list, int dataIndex) override;
    Engine::RecycledCellView* GetCellView(Engine::RecycledList& list, int dataIndex, int cellIndex) override;

    virtual Engine::Task<void> InitializeData() = 0;
    // One load on demand (fire-and-forget), then the pull-to-refresh ends.
    Engine::Task<void> Reload();
    Engine::Task<void> ProcessData();

    // A backend user id as a 32-bit id; out of range saturates to a value
    // that matches no presence.
    static int ToUserId(double id);

protected:
    using Session = Network::NetworkManager;
    using PageRead = std::function<Engine::Task<std::optional<std::vector<Model::LeaderboardUser>>>(Session&)>;
    using OwnRead = std::function<Engine::Task<std::optional<Model::LeaderboardUser>>(Session&)>;
    struct Reads {
        PageRead page;
        OwnRead own;
    };

    // The load both boards share: wait for the session, then the reads that
    // chooseReads (run once the session is there) gives.
    Engine::Task<void> LoadBoard(std::function<Reads()> chooseReads);

    void Start() override;

private:
    Engine::Task<void> Refresh(Engine::CancellationToken token);

    bool initializing = false;
};

}  // namespace Ondara::Panels::Leaderboard::Controller
