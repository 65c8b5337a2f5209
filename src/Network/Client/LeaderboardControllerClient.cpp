/*
 * Maps each leaderboard operation to one GET and lets the base class send it and read the record.
 * Paths are put together from escaped ids, and PagePath adds the range for the two page requests.
 * The "me" variants send no user id in the path, while the "other" variants end in one. Nothing is
 * cached or checked here, so ids, offsets and limits go out as given.
 */
#include "Network/Client/LeaderboardControllerClient.h"

namespace Ondara::Network::Client {

// Expects a path without a query, since it adds the "?" itself.
std::string LeaderboardControllerClient::PagePath(std::string path, double offset, double limit) {
    return path + "?" + Query({{"offset", offset}, {"limit", limit}});
}

Engine::Task<void> LeaderboardControllerClient::UpdateAsync(Engine::CancellationToken cancellationToken) {
    // A GET although it asks the backend to act. Success is 204 alone; even a 200 becomes an
    // ApiException.
    const ApiCall call{"GET", "/leaderboard/update", std::nullopt, nullptr, 204};
    co_await SendForNothing(call, cancellationToken);
}

Engine::Task<LifetimeLeaderboardEntriesDto> LeaderboardControllerClient::GetLifetimeRankingsAsync(double offset, double limit, Engine::CancellationToken cancellationToken) {
    const ApiCall call{"GET", PagePath("/leaderboard/lifetime", offset, limit), std::nullopt, JSON, 200};
    co_return co_await SendForRecord<LifetimeLeaderboardEntriesDto>(call, cancellationToken);
}

Engine::Task<LifetimeLeaderboardEntryDto> LeaderboardControllerClient::GetLifetimeRankingOfMeAsync(Engine::CancellationToken cancellationToken) {
    const ApiCall call{"GET", "/leaderboard/lifetime/me", std::nullopt, JSON, 200};
    co_return co_await SendForRecord<LifetimeLeaderboardEntryDto>(call, cancellationToken);
}

Engine::Task<LifetimeLeaderboardEntryDto> LeaderboardControllerClient::GetLifetimeRankingOfOtherAsync(double userId, Engine::CancellationToken cancellationToken) {
    // User 42 gives "/leaderboard/lifetime/42"; the whole-number form avoids "42.0".
    const ApiCall call{"GET", "/leaderboard/lifetime/" + PathValue(userId), std::nullopt, JSON, 200};
    co_return co_await SendForRecord<LifetimeLeaderboardEntryDto>(call, cancellationToken);
}

Engine::Task<PlanetLeaderboardEntriesDto> LeaderboardControllerClient::GetPlanetRankingsAsync(double planetId, double offset, double limit, Engine::CancellationToken cancellationToken) {
    // The planet id is escaped before PagePath adds the query: planet 3, offset 0 and limit 50
    // give "/leaderboard/planet/3?offset=0&limit=50".
    const ApiCall call{"GET", PagePath("/leaderboard/planet/" + PathValue(planetId), offset, limit), std::nullopt, JSON, 200};
    co_return co_await SendForRecord<PlanetLeaderboardEntriesDto>(call, cancellationToken);
}

Engine::Task<PlanetLeaderboardEntryDto> LeaderboardControllerClient::GetPlanetRankingOfMeAsync(double planetId, Engine::CancellationToken cancellationToken) {
    const ApiCall call{"GET", "/leaderboard/planet/" + PathValue(planetId) + "/me", std::nullopt, JSON, 200};
    co_return co_await SendForRecord<PlanetLeaderboardEntryDto>(call, cancellationToken);
}

Engine::Task<PlanetLeaderboardEntryDto> LeaderboardControllerClient::GetPlanetRankingOfOtherAsync(double planetId, double userId, Engine::CancellationToken cancellationToken) {
    // Planet first, then user: planet 3 and user 42 give "/leaderboard/planet/3/42". Both are
    // doubles, so the compiler won't notice swapped arguments.
    const ApiCall call{"GET", "/leaderboard/planet/" + PathValue(planetId) + "/" + PathValue(userId), std::nullopt, JSON, 200};
    co_return co_await SendForRecord<PlanetLeaderboardEntryDto>(call, cancellationToken);
}

}  // namespace Ondara::Network::Client
