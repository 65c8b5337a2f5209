/*
 * Defines the account records that the user calls send and receive: the full account, the sign-up
 * and update bodies, and a reduced view of another account. The structs hold only data; Fields()
 * tells ReadRecord and WriteRecord each member's JSON name and presence rule. The same property
 * can follow different rules: username must be present in User, may be missing in FoundViewUserDto
 * and isn't declared in CreateUserDto. A rule is therefore changed record by record.
 */
#pragma once

#include <optional>
#include <string>

#include "Network/Client/RecordJson.h"

namespace Ondara::Network::Client {

// The backend's account record.
struct User {
    double User_id = 0;
    // The key must be in the JSON, but its value may be null, which becomes nullopt. Writing puts
    // the null back instead of dropping the key.
    std::optional<std::string> Username;
    std::optional<Engine::DateTimeOffset> Created_on;
    // Unlike created_on, this may be missing as well as null. Both read as nullopt, so they can't
    // be told apart afterwards, and writing omits the member.
    std::optional<Engine::DateTimeOffset> Last_login;
    std::optional<std::string> Google_id;
    std::optional<std::string> Apple_id;
    // Optional in C++ but REQUIRED in JSON: a User that was read has it, while one built by hand
    // makes WriteRecord throw until it is set.
    std::optional<std::string> Device_id;
    std::optional<std::string> Facebook_id;
    std::optional<std::string> Onesignal_id;
    std::optional<std::string> Region;
    double Profile_picture_id = 0;
    std::optional<std::string> Idfa;
    std::optional<std::string> Gaid;
    std::optional<std::string> Appsflyer_id;
    // The reverse of appsflyer_id: this may be missing but not null.
    std::optional<std::string> VantoId;
    // Undeclared members survive a read followed by a write. They are copied last, so an entry
    // with a declared name would replace that member's value.
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.User";
    static constexpr auto Fields() {
        // This order is also the order of the written JSON, because Json keeps insertion order.
        // Reading looks each name up and doesn't depend on it.
        return std::tuple{
            Field{"user_id", &User::User_id, Presence::REQUIRED},
            Field{"username", &User::Username, Presence::REQUIRED_MAY_BE_NULL},
            Field{"created_on", &User::Created_on, Presence::REQUIRED_MAY_BE_NULL},
            Field{"last_login", &User::Last_login, Presence::OPTIONAL},
            Field{"google_id", &User::Google_id, Presence::REQUIRED_MAY_BE_NULL},
            Field{"apple_id", &User::Apple_id, Presence::REQUIRED_MAY_BE_NULL},
            Field{"device_id", &User::Device_id, Presence::REQUIRED},
            Field{"facebook_id", &User::Facebook_id, Presence::REQUIRED_MAY_BE_NULL},
            Field{"onesignal_id", &User::Onesignal_id, Presence::REQUIRED_MAY_BE_NULL},
            Field{"region", &User::Region, Presence::REQUIRED_MAY_BE_NULL},
            Field{"profile_picture_id", &User::Profile_picture_id, Presence::REQUIRED},
            Field{"idfa", &User::Idfa, Presence::REQUIRED_MAY_BE_NULL},
            Field{"gaid", &User::Gaid, Presence::REQUIRED_MAY_BE_NULL},
            Field{"appsflyer_id", &User::Appsflyer_id, Presence::REQUIRED_MAY_BE_NULL},
            Field{"vantoId", &User::VantoId, Presence::OPTIONAL_NOT_NULL},
        };
    }
};

// The body of a sign-up.
struct CreateUserDto {
    // The only member here that makes WriteRecord throw when null; the other optional texts are
    // simply left out.
    std::optional<std::string> Device_id;
    std::optional<std::string> Google_id;
    std::optional<std::string> Apple_id;
    std::optional<std::string> Facebook_id;
    std::optional<std::string> Onesignal_id;
    std::optional<std::string> Region;
    // Written even when 0, because a double has no null state for the writer to omit.
    double Profile_picture_id = 0;
    std::optional<std::string> Idfa;
    std::optional<std::string> Gaid;
    std::optional<std::string> Appsflyer_id;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.CreateUserDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"device_id", &CreateUserDto::Device_id, Presence::REQUIRED},
            Field{"google_id", &CreateUserDto::Google_id, Presence::OPTIONAL},
            Field{"apple_id", &CreateUserDto::Apple_id, Presence::OPTIONAL},
            Field{"facebook_id", &CreateUserDto::Facebook_id, Presence::OPTIONAL},
            Field{"onesignal_id", &CreateUserDto::Onesignal_id, Presence::OPTIONAL},
            Field{"region", &CreateUserDto::Region, Presence::OPTIONAL},
            Field{"profile_picture_id", &CreateUserDto::Profile_picture_id, Presence::OPTIONAL_NOT_NULL},
            Field{"idfa", &CreateUserDto::Idfa, Presence::OPTIONAL},
            Field{"gaid", &CreateUserDto::Gaid, Presence::OPTIONAL},
            Field{"appsflyer_id", &CreateUserDto::Appsflyer_id, Presence::OPTIONAL},
        };
    }
};

// The body of an account update: the members the caller sets.
struct UpdateUserDto {
    // Null means left out, not cleared: WriteRecord skips a null OPTIONAL member, so the declared
    // texts can't send an explicit null. A null placed in AdditionalProperties is written, since
    // those entries are copied as they are.
    std::optional<std::string> Device_id;
    std::optional<std::string> Google_id;
    std::optional<std::string> Apple_id;
    std::optional<std::string> Facebook_id;
    std::optional<std::string> Onesignal_id;
    std::optional<std::string> Region;
    double Profile_picture_id = 0;
    std::optional<std::string> Username;
    std::optional<std::string> Idfa;
    std::optional<std::string> Gaid;
    std::optional<std::string> Appsflyer_id;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.UpdateUserDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"device_id", &UpdateUserDto::Device_id, Presence::OPTIONAL},
            Field{"google_id", &UpdateUserDto::Google_id, Presence::OPTIONAL},
            Field{"apple_id", &UpdateUserDto::Apple_id, Presence::OPTIONAL},
            Field{"facebook_id", &UpdateUserDto::Facebook_id, Presence::OPTIONAL},
            Field{"onesignal_id", &UpdateUserDto::Onesignal_id, Presence::OPTIONAL},
            Field{"region", &UpdateUserDto::Region, Presence::OPTIONAL},
            Field{"profile_picture_id", &UpdateUserDto::Profile_picture_id, Presence::OPTIONAL_NOT_NULL},
            Field{"username", &UpdateUserDto::Username, Presence::OPTIONAL},
            Field{"idfa", &UpdateUserDto::Idfa, Presence::OPTIONAL},
            Field{"gaid", &UpdateUserDto::Gaid, Presence::OPTIONAL},
            Field{"appsflyer_id", &UpdateUserDto::Appsflyer_id, Presence::OPTIONAL},
        };
    }
};

// The public view of another account.
struct FoundViewUserDto {
    double User_id = 0;
    // Missing and null both read as nullopt, so code showing another account has to cope with one
    // that has no name.
    std::optional<std::string> Username;
    std::optional<std::string> Facebook_id;
    std::optional<std::string> Region;
    // A missing picture id reads as 0 and looks the same as a 0 that was sent; null fails the
    // read.
    double Profile_picture_id = 0;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.FoundViewUserDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"user_id", &FoundViewUserDto::User_id, Presence::REQUIRED},
            Field{"username", &FoundViewUserDto::Username, Presence::OPTIONAL},
            Field{"facebook_id", &FoundViewUserDto::Facebook_id, Presence::OPTIONAL},
            Field{"region", &FoundViewUserDto::Region, Presence::OPTIONAL},
            Field{"profile_picture_id", &FoundViewUserDto::Profile_picture_id, Presence::OPTIONAL_NOT_NULL},
        };
    }
};

}  // namespace Ondara::Network::Client
