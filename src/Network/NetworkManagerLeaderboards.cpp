// The session's reads for the leaderboard panel (the boards, the own entry,
// presence) and the username change of the username prompt.
#include <functional>
#include <stdexcept>

#include "Network/NetworkManager.h"

namespace Ondara::Network {

using Engine::Task;
using Level = Engine::Log::Level;

namespace {

// Both board reads pass this pair, so the lifetime board and a planet's board ask for the same
// range: from 0, with a page size of 100.
constexpr double FIRST = 0;
constexpr double PAGE_SIZE = 100;

// One request whose failure is logged as "<failure line> Error: <text>" and
// read as none; the board goes on without it.
template <typename T>
Task<std::optional<T>> Softly(std::function<Task<T>()> request, std::string failureLine, Level level) {
    // The request is taken by value and so lives in this coroutine's frame: whatever its lambda
    // captured stays valid until the answer is there.
    std::exception_ptr failure;
    try {
        // Called inside the try because making the request can throw too: Require does so when a
        // client is missing, and that must also be logged and read as none.
        auto answer = request();
        T result = co_await answer;
        co_return std::optional<T>(std::move(result));
    } catch (...) {
        // Catches everything, a cancellation included, so callers of Softly see none in that case
        // as well and get no exception.
        failure = std::current_exception();
    }
    NetworkManager::Log(failureLine + " Error: " + NetworkManager::FailureText(failure), level);
    co_return std::nullopt;
}

// Turns a missing client into an exception instead of a null dereference. Inside a Softly request
// it becomes a log line and none; in UpdateUsername it reaches the caller.
template <typename Client>
Client& Require(const std::unique_ptr<Client>& client) {
    if (!client) throw std::runtime_error("The backend clients are not made yet.");
    return *client;
}

template <typename Page>
auto EntriesOf(const std::optional<Page>& page) -> std::optional<std::remove_cvref_t<decltype(*page->Entries)>> {
    // A failed request and a page without a list both give none, while a list with no entries
    // comes back as a present, empty vector. Callers can thus tell "no data" from "nobody on the
    // board".
    if (!page || !page->Entries) return std::nullopt;
    return *page->Entries;
}

}  // namespace

Task<std::optional<std::vector<Client::LifetimeLeaderboardEntryDto>>> NetworkManager::GetLifetimeLeaderboard() {
    auto page = Softly<Client::LifetimeLeaderboardEntriesDto>(
        [this] { return Require(leaderboardControllerClient).GetLifetimeRankingsAsync(FIRST, PAGE_SIZE, GetCancellationTokenOnDestroy()); },
        "An error occured while getting lifetime leaderboard.", Level::ERROR);
    co_return EntriesOf(co_await page);
}

Task<std::optional<std::vector<Client::PlanetLeaderboardEntryDto>>> NetworkManager::GetPlanetLeaderboard(int planet) {
    auto page = Softly<Client::PlanetLeaderboardEntriesDto>(
        [this, planet] {
            // The lambda runs inside Softly, so planet is captured by value and the destroy token
            // is fetched when the request is made.
            return Require(leaderboardControllerClient).GetPlanetRankingsAsync(planet, FIRST, PAGE_SIZE, GetCancellationTokenOnDestroy());
        },
        "An error occured while getting planet leaderboard.", Level::ERROR);
    co_return EntriesOf(co_await page);
}

// Unlike the boards there is no list to unwrap: none here means that the request failed, and the
// log has the reason.
Task<std::optional<Client::LifetimeLeaderboardEntryDto>> NetworkManager::GetLifetimeRanking() {
    auto entry = Softly<Client::LifetimeLeaderboardEntryDto>(
        [this] { return Require(leaderboardControllerClient).GetLifetimeRankingOfMeAsync(GetCancellationTokenOnDestroy()); },
        "An error occured while getting lifetime ranking.", Level::ERROR);
    co_return co_await entry;
}

Task<std::optional<Client::PlanetLeaderboardEntryDto>> NetworkManager::GetPlanetRanking(int planet) {
    auto entry = Softly<Client::PlanetLeaderboardEntryDto>(
        [this, planet] { return Require(leaderboardControllerClient).GetPlanetRankingOfMeAsync(planet, GetCancellationTokenOnDestroy()); },
        "An error occured while getting planet ranking.", Level::ERROR);
    co_return co_await entry;
}

Task<std::optional<std::vector<Client::FoundPresenceDto>>> NetworkManager::GetPresences(std::vector<int> users) {
    Client::MultiplePresenceRequestDto request;
    // The request carries ids as doubles, so the range constructor converts them: {3, 7} becomes
    // {3.0, 7.0}. An empty list is still sent.
    request.Ids = std::vector<double>(users.begin(), users.end());
    // Logged as INFO where the other reads use ERROR. The lambda keeps its own copy of the request
    // body.
    auto answer = Softly<Client::MultiplePresenceResponseDto>(
        [this, request] { return Require(presenceControllerClient).GetMultipleAsync(request, GetCancellationTokenOnDestroy()); },
        "An error occured while getting presences.", Level::INFO);
    const std::optional<Client::MultiplePresenceResponseDto> found = co_await answer;
    if (!found || !found->Presences) co_return std::nullopt;
    co_return *found->Presences;
}

// Does not go through Softly: the caller gets the exception, so a refused name can be told from an
// accepted one.
Task<void> NetworkManager::UpdateUsername(std::string username) {
    Client::UpdateUserDto update;
    update.Username = username;
    auto sent = Require(userControllerClient).UpdateMeAsync(std::move(update), GetCancellationTokenOnDestroy());
    co_await sent;
    // Changed after the backend accepted the name, so a failed update leaves the local account
    // untouched. The account may be absent, in which case there is nothing to mirror.
    if (User) User->Username = std::move(username);
}

}  // namespace Ondara::Network
