/*
 * One JSON record that carries its own field table, which the generic reader behind SendForRecord
 * takes as its type argument.
 */
#pragma once

#include <optional>
#include <string>

#include "Network/Client/User.h"

namespace Ondara::Network::Client {

// One entry of the developer allow-list.
struct Cheat {
    double Cheat_id = 0;
    double User_id = 0;
    // REQUIRED_MAY_BE_NULL sets this apart from User, which is OPTIONAL_NOT_NULL; the optional
    // type alone doesn't show that difference.
    std::optional<std::string> Desc;
    std::optional<Client::User> User;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.Cheat";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"cheat_id", &Cheat::Cheat_id, Presence::REQUIRED},
            Field{"user_id", &Cheat::User_id, Presence::REQUIRED},
            Field{"desc", &Cheat::Desc, Presence::REQUIRED_MAY_BE_NULL},
            Field{"user", &Cheat::User, Presence::OPTIONAL_NOT_NULL},
        };
    }
};

}  // namespace Ondara::Network::Client
