/*
 * Runs the loads of a board and serves the result to a recycled list. Start launches Refresh,
 * whose loop calls InitializeData; the concrete board passes that on to LoadBoard with its own
 * pair of reads. LoadBoard keeps the page in LeaderboardUsers, ProcessData adds presence to a copy
 * and publishes it as panelData, and the list's callbacks read from panelData alone. The flags
 * initializing and reloading make an overlapping call return at once instead of queueing.
 */
#include "Network/Leaderboards/LeaderboardController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Network/NetworkManager.h"

namespace Ondara::Panels::Leaderboard::Controller {

using Engine::Task;

namespace {

// The two ends of the int range are given up as "no id" marks; ToUserId yields them for what
// doesn't fit.
constexpr int NO_ID_LOW = std::numeric_limits<int>::min();
constexpr int NO_ID_HIGH = std::numeric_limits<int>::max();

// Two different ids that are both too large saturate to the same mark and would compare equal, so
// marks are ruled out before ids are compared.
bool IsId(int id) { return id != NO_ID_LOW && id != NO_ID_HIGH; }

// Holds a flag set for as long as a routine runs, also when it is cancelled.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& held) : flag(held) { flag = true; }
    ~FlagScope() { flag = false; }
    // A copy would clear the flag when it dies, while the first holder is still running.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
};

}  // namespace

// Casting a double outside the int range is undefined, so the range is tested first. 42.9 gives
// 42, 3000000000 gives NO_ID_HIGH. NaN needs its own test because it fails both comparisons and
// would reach the cast.
int LeaderboardController::ToUserId(double id) {
    if (std::isnan(id)) return NO_ID_LOW;
    const double whole = std::trunc(id);
    if (whole <= static_cast<double>(NO_ID_LOW)) return NO_ID_LOW;
    if (whole >= static_cast<double>(NO_ID_HIGH)) return NO_ID_HIGH;
    return static_cast<int>(whole);
}

void LeaderboardController::Start() {
    Engine::RecycledList* list = scroller.Get();
    if (list != nullptr) {
        list->SetDataSource(this);
        uiRefreshControl = list->gameObject()->GetComponent<UIRefreshControl>();
    }
    if (UIRefreshControl* pull = uiRefreshControl.Get()) {
        // The listener can outlive this board, so it holds a Ref and not the bare this.
        Engine::Ref<LeaderboardController> self(this);
        pull->onRefresh.AddListener([self] {
            if (LeaderboardController* board = self.Get()) board->Reload().Forget();
        });
    }
    Refresh(GetCancellationTokenOnDestroy()).Forget();
}

Task<void> LeaderboardController::Refresh(Engine::CancellationToken token) {
    auto first = InitializeData();
    co_await first;
    // A hidden list skips the load but not the wait, so a list shown in the middle of a wait gets
    // its next timed load when that wait ends.
    while (!token.IsCancellationRequested()) {
        Engine::RecycledList* list = scroller.Get();
        if (list != nullptr && list->gameObject()->activeInHierarchy()) {
            auto load = InitializeData();
            co_await load;
        }
        auto wait = Engine::Async::Delay(REFRESH_SECONDS, Engine::DelayType::SCALED, token);
        co_await wait;
    }
}

Task<void> LeaderboardController::LoadBoard(std::function<Reads()> chooseReads) {
    // Dropped, not queued: the returned task is then complete without having loaded anything.
    if (IsInitializing()) co_return;
    const FlagScope held(initializing);
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    auto ready = Engine::Async::WaitUntil([] { return Session::Instance != nullptr && Session::Instance->IsDataLoaded; }, token);
    co_await ready;
    // Chosen after the wait so that it sees the state of now, such as the current planet. The
    // local keeps the function objects and their captures alive across the awaits below.
    const Reads reads = chooseReads();

    auto page = reads.page(*Session::Instance);
    std::optional<std::vector<Model::LeaderboardUser>> rows = co_await page;
    // The board may have been destroyed while the answer was on its way; its members must not be
    // touched before this check. The later checks do the same after their awaits.
    token.ThrowIfCancellationRequested();
    // A failed page read leaves the former rows standing, and the own row is still asked for.
    if (rows) {
        LeaderboardUsers = std::move(rows);
        auto processed = ProcessData();
        co_await processed;
        token.ThrowIfCancellationRequested();
    }
    // The session may have gone during the awaits above, so it is looked up again before its
    // second use.
    if (Session::Instance == nullptr) co_return;
    auto own = reads.own(*Session::Instance);
    const std::optional<Model::LeaderboardUser> ownRow = co_await own;
    token.ThrowIfCancellationRequested();
    if (ownRow) {
        if (PlayerColumnDisplay* display = playerColumnDisplay.Get()) display->Reload(*ownRow);
    }
}

Task<void> LeaderboardController::ProcessData() {
    if (!LeaderboardUsers || Session::Instance == nullptr) co_return;
    std::vector<Model::LeaderboardUser> rows = *LeaderboardUsers;
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const auto& row : rows) ids.push_back(row.UserId);
    auto query = Session::Instance->GetPresences(std::move(ids));
    const auto presences = co_await query;
    // Without an answer the rows are shown as they came from the page read, with everybody
    // offline.
    if (presences) {
        for (auto& row : rows) {
            // Both sides go through ToUserId, so they are compared in the same 32-bit form.
            row.IsOnline = IsId(row.UserId) && std::ranges::any_of(*presences, [&](const auto& presence) {
                               return presence.Is_online && ToUserId(presence.User_id) == row.UserId;
                           });
        }
    }
    // Swapped in whole: the list may ask for rows while the query runs.
    panelData = std::move(rows);
    if (Engine::RecycledList* list = scroller.Get(); list != nullptr && list->isInitialized()) {
        // Keeps the player's place in the list across the refresh.
        const float size = list->scrollSize();
        // The place is passed as a fraction: position 300 of a scroll size of 1200 gives 0.25. The
        // clamp catches a list dragged past its ends, and a size of 0 would otherwise divide by
        // zero.
        list->ReloadData(size > 0 ? std::clamp(list->scrollPosition() / size, 0.0f, 1.0f) : 0);
    }
}

// Called by the pull, by the HUD's reload hook and after a name change. A call during a running
// one is dropped; the flag is released by FlagScope also when the wait is cancelled.
Task<void> LeaderboardController::Reload() {
    if (reloading) co_return;
    const FlagScope held(reloading);
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    auto wait = Engine::Async::Delay(RELOAD_WAIT_SECONDS, Engine::DelayType::SCALED, token);
    co_await wait;
    auto load = InitializeData();
    co_await load;
    token.ThrowIfCancellationRequested();
    if (UIRefreshControl* pull = uiRefreshControl.Get()) pull->EndRefreshing();
}

int LeaderboardController::GetNumberOfCells(Engine::RecycledList&) { return static_cast<int>(panelData.size()); }

// Every row has the template's height; without a template it is 0.
float LeaderboardController::GetCellViewSize(Engine::RecycledList&, int) {
    const View::LeaderboardCellView* row = cellTemplate.Get();
    return row != nullptr ? Engine::RectTransform::Of(row->gameObject())->rect().height : 0;
}

Engine::RecycledCellView* LeaderboardController::GetCellView(Engine::RecycledList& list, int dataIndex, int) {
    // The cast relies on the list handing out copies of cellTemplate, so the template's type and
    // this type have to change together.
    auto* view = static_cast<View::LeaderboardCellView*>(list.GetCellView(cellTemplate.Get()));
    view->gameObject()->SetName("Leaderboard Cell " + std::to_string(dataIndex));
    // panelData can have shrunk since the list last counted its cells; an index past its end
    // leaves the view's data as it was.
    if (dataIndex >= 0 && dataIndex < static_cast<int>(panelData.size())) view->SetData(dataIndex, panelData[static_cast<std::size_t>(dataIndex)]);
    return view;
}

}  // namespace Ondara::Panels::Leaderboard::Controller
