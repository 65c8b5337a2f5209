/*
 * Three JSON records that start out empty or default-valued. Fields() ties JSON names to member
 * pointers, each with a presence rule, and FullName is the text ControllerClient puts into its
 * message when an answer can't be read as that record.
 */
#pragma once

#include <optional>
#include <string>

#include "Network/Client/User.h"

namespace Ondara::Network::Client {

// The body of the three log-in operations.
struct AuthRequestDto {
    // Holds no value until set, although its rule is REQUIRED; the optional keeps an unset id
    // distinct from an empty string.
    std::optional<std::string> DeviceId;
    std::optional<std::string> MobileId;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.AuthRequestDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"deviceId", &AuthRequestDto::DeviceId, Presence::REQUIRED},
            Field{"mobileId", &AuthRequestDto::MobileId, Presence::OPTIONAL_NOT_NULL},
        };
    }
};

// The answer of a log-in: the account and the bearer token.
struct FoundAuthUserDto {
    std::optional<Client::User> User;
    // Also REQUIRED yet optional in C++, while User may be absent, so the two need separate
    // checks.
    std::optional<std::string> Access_token;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.FoundAuthUserDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"user", &FoundAuthUserDto::User, Presence::OPTIONAL},
            Field{"access_token", &FoundAuthUserDto::Access_token, Presence::REQUIRED},
        };
    }
};

// The service's current time.
struct DatabaseTimeDto {
    Engine::DateTimeOffset Time;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.DatabaseTimeDto";
    static constexpr auto Fields() { return std::tuple{Field{"time", &DatabaseTimeDto::Time, Presence::REQUIRED}}; }
};

}  // namespace Ondara::Network::Client
