/*
 * Gives the client tests a full set of clients on one base URL, a way to treat tasks of different
 * results alike, and sample bodies for their answers. The tests script a sample on the backend,
 * make the call through ClientSet and, where just the outcome counts, wrap it in Discard. Some
 * tests cut or replace exact pieces of USER_JSON, so a change to its text has to be matched there.
 */
#pragma once

#include <string>

#include "Network/Client/AppControllerClient.h"
#include "Network/Client/AuthControllerClient.h"
#include "Network/Client/CheatControllerClient.h"
#include "Network/Client/CloudsaveControllerClient.h"
#include "Network/Client/LeaderboardControllerClient.h"
#include "Network/Client/NotificationsControllerClient.h"
#include "Network/Client/PresenceControllerClient.h"
#include "Network/Client/PromoControllerClient.h"
#include "Network/Client/UserControllerClient.h"

namespace Testing {

// The nine clients on one base URL and one shared HTTP client, as the session holds them.
struct ClientSet {
    // All clients work on the caller's http, which has to outlive them. A header set on it later,
    // such as the token after a sign-in, therefore applies to the calls of every client.
    ClientSet(const std::string& baseUrl, Engine::HttpClient& http)
        : app(baseUrl, http),
          auth(baseUrl, http),
          cloudsave(baseUrl, http),
          users(baseUrl, http),
          promo(baseUrl, http),
          leaderboard(baseUrl, http),
          presence(baseUrl, http),
          notifications(baseUrl, http),
          cheats(baseUrl, http) {}

    Ondara::Network::Client::AppControllerClient app;
    Ondara::Network::Client::AuthControllerClient auth;
    Ondara::Network::Client::CloudsaveControllerClient cloudsave;
    Ondara::Network::Client::UserControllerClient users;
    Ondara::Network::Client::PromoControllerClient promo;
    Ondara::Network::Client::LeaderboardControllerClient leaderboard;
    Ondara::Network::Client::PresenceControllerClient presence;
    Ondara::Network::Client::NotificationsControllerClient notifications;
    Ondara::Network::Client::CheatControllerClient cheats;
};

// A task of any result, awaited for its completion only.
template <typename T>
Engine::Task<void> Discard(Engine::Task<T> task) {
    // The task is a by-value parameter and so lives in this coroutine until it is done. If it
    // fails, co_await throws here and the error ends the returned task too, so failure tests still
    // see the original exception.
    co_await task;
}

// Answer bodies that read as each record.
inline const char* const USER_JSON =
    R"({"user_id":7,"username":null,"created_on":null,"google_id":null,"apple_id":null,"device_id":"dev-1",)"
    R"("facebook_id":null,"onesignal_id":null,"region":"DE","profile_picture_id":0,"idfa":null,"gaid":null,"appsflyer_id":null})";
// Built around USER_JSON, so the user in a log-in answer follows each change made there.
inline std::string AuthJson() { return std::string(R"({"user":)") + USER_JSON + R"(,"access_token":"tok-7"})"; }
inline const char* const VIEW_JSON = R"({"user_id":7})";
inline const char* const PROMO_JSON = R"({"id":3,"popup_text":"Gift","patch":{"money":"100"}})";
inline const char* const LIFETIME_PAGE_JSON = R"({"start":0,"stop":0,"entries":[{"userId":7,"ranking":0,"score":12.5}]})";
inline const char* const LIFETIME_ENTRY_JSON = R"({"userId":7,"ranking":0,"score":12.5})";
// Unlike an entry of the lifetime page, this one needs the planet; without it the page is refused.
inline const char* const PLANET_PAGE_JSON = R"({"start":0,"stop":0,"entries":[{"userId":7,"ranking":0,"score":1,"planet":3}]})";
inline const char* const PLANET_ENTRY_JSON = R"({"userId":7,"ranking":0,"score":1,"planet":3})";
// The last_login is left out on purpose of the format: absent it reads as the smallest date, as
// null it is refused.
inline const char* const PRESENCES_JSON = R"({"presences":[{"is_online":true,"user_id":12}]})";
inline const char* const PRESENCE_JSON = R"({"is_online":false,"user_id":57})";
// The desc is written out as null because a body without it does not read as a Cheat.
inline const char* const CHEAT_JSON = R"({"cheat_id":1,"user_id":7,"desc":null})";

}  // namespace Testing
