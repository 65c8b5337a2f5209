/*
 * Holds one promo as read from JSON by the rules in Fields().
 */
#pragma once

#include <optional>
#include <string>

#include "Network/Client/User.h"

namespace Ondara::Network::Client {

// An account's pending promo: a patch of local-save values and its text.
struct Promo {
    double Id = 0;
    std::optional<Client::User> User;
    // A missing reason reads as nullopt, while an explicit null makes the read throw.
    std::optional<std::string> Reason;
    std::optional<std::string> Popup_text;
    // Kept as raw JSON, so nothing inside it is checked or converted on reading. An empty object
    // still counts as a patch; nullopt means the member was missing.
    std::optional<Json> Patch;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.Promo";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"id", &Promo::Id, Presence::REQUIRED},
            Field{"user", &Promo::User, Presence::OPTIONAL_NOT_NULL},
            Field{"reason", &Promo::Reason, Presence::OPTIONAL_NOT_NULL},
            Field{"popup_text", &Promo::Popup_text, Presence::OPTIONAL_NOT_NULL},
            Field{"patch", &Promo::Patch, Presence::OPTIONAL_NOT_NULL},
        };
    }
};

}  // namespace Ondara::Network::Client
