/*
 * Describes the JSON bodies of the presence calls as plain structs. Fields() pairs each declared
 * member with its JSON name and presence rule, and ReadRecord and WriteRecord walk that tuple.
 * JSON members it doesn't name end up in AdditionalProperties and are written after the declared
 * ones.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Network/Client/User.h"

namespace Ondara::Network::Client {

// The body of the presence login.
struct PresenceLoginDto {
    // Null drops client_version from the written JSON; no explicit null is sent.
    std::optional<std::string> Client_version;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.PresenceLoginDto";
    static constexpr auto Fields() {
        return std::tuple{Field{"client_version", &PresenceLoginDto::Client_version, Presence::OPTIONAL}};
    }
};

// The body of the read of many presences: user ids.
struct MultiplePresenceRequestDto {
    // Starts as an empty list, so an untouched request writes an empty array. Setting it to null
    // makes WriteRecord throw, because ids is REQUIRED.
    std::optional<std::vector<double>> Ids = std::vector<double>{};
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.MultiplePresenceRequestDto";
    static constexpr auto Fields() { return std::tuple{Field{"ids", &MultiplePresenceRequestDto::Ids, Presence::REQUIRED}}; }
};

// The presence of one account. The two times read as the earliest
// date-time when absent.
struct FoundPresenceDto {
    bool Is_online = false;
    double User_id = 0;
    // A JSON null for either time fails the read; only a missing member leaves the default. Both
    // times are always written, since a type that isn't an optional never counts as null.
    Engine::DateTimeOffset Last_login;
    Engine::DateTimeOffset Last_update;
    std::optional<std::string> Client_version;
    // Qualified because the member has the same name as the type and hides it inside the struct.
    std::optional<Client::User> User;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.FoundPresenceDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"is_online", &FoundPresenceDto::Is_online, Presence::REQUIRED},
            Field{"user_id", &FoundPresenceDto::User_id, Presence::REQUIRED},
            Field{"last_login", &FoundPresenceDto::Last_login, Presence::OPTIONAL_NOT_NULL},
            Field{"last_update", &FoundPresenceDto::Last_update, Presence::OPTIONAL_NOT_NULL},
            Field{"client_version", &FoundPresenceDto::Client_version, Presence::OPTIONAL},
            Field{"user", &FoundPresenceDto::User, Presence::OPTIONAL_NOT_NULL},
        };
    }
};

// The answer to the read of many presences.
struct MultiplePresenceResponseDto {
    // An empty array is accepted, but one null element fails the whole read.
    std::optional<std::vector<FoundPresenceDto>> Presences = std::vector<FoundPresenceDto>{};
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.MultiplePresenceResponseDto";
    static constexpr auto Fields() {
        return std::tuple{Field{"presences", &MultiplePresenceResponseDto::Presences, Presence::REQUIRED}};
    }
};

}  // namespace Ondara::Network::Client
