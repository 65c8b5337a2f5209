/*
 * Rows and pages of the two kinds of leaderboard, as read from the backend's answers. A page holds
 * a list of rows, and a row is also an answer of its own when a single ranking is asked for. The
 * planet types repeat the all-time ones instead of deriving from them, with the planet added to
 * the row. A change to a shared member therefore has to be made in both rows and in both Fields()
 * tables.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Network/Client/RecordJson.h"

namespace Ondara::Network::Client {

// One row of the all-time board; ranking counts from 0.
struct LifetimeLeaderboardEntryDto {
    // Numbers are doubles throughout, the type the client's id parameters take, so an id read here
    // can be passed straight back. Whole numbers stay exact up to 2^53.
    double UserId = 0;
    double Ranking = 0;
    double Score = 0;
    // Username and region are OPTIONAL, so a row can be valid without them and code that shows it
    // needs a fallback.
    std::optional<std::string> Username;
    std::optional<std::string> Region;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.LifetimeLeaderboardEntryDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"userId", &LifetimeLeaderboardEntryDto::UserId, Presence::REQUIRED},
            Field{"ranking", &LifetimeLeaderboardEntryDto::Ranking, Presence::REQUIRED},
            Field{"score", &LifetimeLeaderboardEntryDto::Score, Presence::REQUIRED},
            Field{"username", &LifetimeLeaderboardEntryDto::Username, Presence::OPTIONAL},
            Field{"region", &LifetimeLeaderboardEntryDto::Region, Presence::OPTIONAL},
        };
    }
};

// One page of the all-time board.
struct LifetimeLeaderboardEntriesDto {
    // Start and Stop are what the backend reports; the client doesn't fill them from the offset
    // and limit it sent.
    double Start = 0;
    double Stop = 0;
    // Begins as an empty list, not as none, so a default-built page can be walked at once. The
    // type still allows none, which is a different state from a page without rows.
    std::optional<std::vector<LifetimeLeaderboardEntryDto>> Entries = std::vector<LifetimeLeaderboardEntryDto>{};
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.LifetimeLeaderboardEntriesDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"start", &LifetimeLeaderboardEntriesDto::Start, Presence::REQUIRED},
            Field{"stop", &LifetimeLeaderboardEntriesDto::Stop, Presence::REQUIRED},
            Field{"entries", &LifetimeLeaderboardEntriesDto::Entries, Presence::REQUIRED},
        };
    }
};

// One row of a planet board.
struct PlanetLeaderboardEntryDto {
    double UserId = 0;
    double Ranking = 0;
    double Score = 0;
    std::optional<std::string> Username;
    std::optional<std::string> Region;
    // REQUIRED in each row, so a row names its planet even when it is taken out of its page.
    double Planet = 0;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.PlanetLeaderboardEntryDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"userId", &PlanetLeaderboardEntryDto::UserId, Presence::REQUIRED},
            Field{"ranking", &PlanetLeaderboardEntryDto::Ranking, Presence::REQUIRED},
            Field{"score", &PlanetLeaderboardEntryDto::Score, Presence::REQUIRED},
            Field{"username", &PlanetLeaderboardEntryDto::Username, Presence::OPTIONAL},
            Field{"region", &PlanetLeaderboardEntryDto::Region, Presence::OPTIONAL},
            Field{"planet", &PlanetLeaderboardEntryDto::Planet, Presence::REQUIRED},
        };
    }
};

// One page of a planet board.
struct PlanetLeaderboardEntriesDto {
    double Start = 0;
    double Stop = 0;
    // Same starting state as the all-time page: an empty list that is present.
    std::optional<std::vector<PlanetLeaderboardEntryDto>> Entries = std::vector<PlanetLeaderboardEntryDto>{};
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.PlanetLeaderboardEntriesDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"start", &PlanetLeaderboardEntriesDto::Start, Presence::REQUIRED},
            Field{"stop", &PlanetLeaderboardEntriesDto::Stop, Presence::REQUIRED},
            Field{"entries", &PlanetLeaderboardEntriesDto::Entries, Presence::REQUIRED},
        };
    }
};

}  // namespace Ondara::Network::Client
