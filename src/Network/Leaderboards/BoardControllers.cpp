// The two boards' own reads; the rest of a load is LeaderboardController's.
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Network/Leaderboards/LifetimeLeaderboardController.h"
#include "Network/Leaderboards/PlanetLeaderboardController.h"
#include "Network/NetworkManager.h"

namespace Ondara::Panels::Leaderboard::Controller {

using Engine::Task;
using Network::NetworkManager;
using Rows = std::optional<std::vector<Model::LeaderboardUser>>;
using Row = std::optional<Model::LeaderboardUser>;

namespace {

// A template because the two boards answer with different entry types that share these field
// names. No entry stays no row, which LoadBoard takes as "leave the shown row alone".
template <typename Entry>
Row OwnRow(const std::optional<Entry>& entry) {
    if (!entry) return std::nullopt;
    Model::LeaderboardUser row;
    row.UserId = LeaderboardController::ToUserId(entry->UserId);
    row.Ranking = entry->Ranking;
    row.Score = entry->Score;
    row.Username = entry->Username;
    row.Region = entry->Region;
    // The own row belongs to the player who is asking, so it counts as online without a presence
    // query.
    row.IsOnline = true;
    return row;
}

// Keeps "no answer" apart from "an empty board": nullopt leaves the old rows in place in
// LoadBoard, an empty vector replaces them.
template <typename Entry>
Rows PageRows(const std::optional<std::vector<Entry>>& entries) {
    if (!entries) return std::nullopt;
    Rows rows(std::in_place);
    rows->reserve(entries->size());
    for (const Entry& entry : *entries) {
        // The entry is wrapped so that OwnRow surely returns a row, which makes the dereferences
        // below valid. The online mark is taken back because ProcessData sets it from the
        // presences.
        Row row = OwnRow(std::optional<Entry>(entry));
        row->IsOnline = false;
        rows->push_back(*row);
    }
    return rows;
}

Task<Rows> LifetimePage(NetworkManager& session) {
    auto read = session.GetLifetimeLeaderboard();
    co_return PageRows(co_await read);
}
Task<Row> LifetimeOwn(NetworkManager& session) {
    auto read = session.GetLifetimeRanking();
    co_return OwnRow(co_await read);
}
Task<Rows> PlanetPage(NetworkManager& session, int planet) {
    auto read = session.GetPlanetLeaderboard(planet);
    co_return PageRows(co_await read);
}
Task<Row> PlanetOwn(NetworkManager& session, int planet) {
    auto read = session.GetPlanetRanking(planet);
    co_return OwnRow(co_await read);
}

}  // namespace

Task<void> LifetimeLeaderboardController::InitializeData() {
    return LoadBoard([] { return Reads{LifetimePage, LifetimeOwn}; });
}

Task<void> PlanetLeaderboardController::InitializeData() {
    return LoadBoard([] {
        Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
        // Read once per load, after the session wait, and captured by both reads, so the page and
        // the own row are of the same planet even if the key changes in between. Without a
        // database it is planet 0.
        const int planet = store != nullptr ? store->GetInt(Storage::LocalData::Map) : 0;
        // The lambdas merely start the coroutines, which take the planet by value and so keep
        // their own copy while suspended.
        return Reads{[planet](NetworkManager& s) { return PlanetPage(s, planet); },
                     [planet](NetworkManager& s) { return PlanetOwn(s, planet); }};
    });
}

}  // namespace Ondara::Panels::Leaderboard::Controller
