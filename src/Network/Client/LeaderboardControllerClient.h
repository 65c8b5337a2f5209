#pragma once

#include <optional>
#include <string>

#include "Network/Client/ControllerClient.h"
#include "Network/Client/LeaderboardRecords.h"

namespace Ondara::Network::Client {

// The leaderboards: the backend's update, pages and single entries of the
// all-time board and of each planet's board.
class LeaderboardControllerClient : public ControllerClient {
public:
    LeaderboardControllerClient(std::string baseUrl, Engine::HttpClient& httpClient)
        : ControllerClient(std::move(baseUrl), httpClient, true) {}

    Engine::Task<void> UpdateAsync(Engine::CancellationToken cancellationToken = {});
    Engine::Task<LifetimeLeaderboardEntriesDto> GetLifetimeRankingsAsync(double offset, double limit, Engine::CancellationToken cancellationToken = {});
    Engine::Task<LifetimeLeaderboardEntryDto> GetLifetimeRankingOfMeAsync(Engine::CancellationToken cancellationToken = {});
    Engine::Task<LifetimeLeaderboardEntryDto> GetLifetimeRankingOfOtherAsync(double userId, Engine::CancellationToken cancellationToken = {});
    Engine::Task<PlanetLeaderboardEntriesDto> GetPlanetRankingsAsync(double planetId, double offset, double limit, Engine::CancellationToken cancellationToken = {});
    Engine::Task<PlanetLeaderboardEntryDto> GetPlanetRankingOfMeAsync(double planetId, Engine::CancellationToken cancellationToken = {});
    Engine::Task<PlanetLeaderboardEntryDto> GetPlanetRankingOfOtherAsync(double planetId, double userId, Engine::CancellationToken cancellationToken = {});
private:
    // The page path with its query (a plain function: literals in braces trip g++ 12 inside coroutines).
    static std::string PagePath(std::string path, double offset, double limit);
};

}  // namespace Ondara::Network::Client
