#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Backend/BackendExchange.h"

namespace Testing {

// The loopback backend's own model of the game's service: accounts by
// device id, bearer tokens, a cloud save per account, one pending promo per
// account, presence, the cheat allow-list and the username rules. It answers
// every route of the API the way the real service is expected to; tests and
// the stand-alone backend read and change it between requests.
class BackendState {
public:
    using Json = nlohmann::ordered_json;

    struct Account {
        double userId = 0;
        std::string deviceId;
        std::optional<std::string> googleId, appleId, facebookId, onesignalId, region, idfa, gaid, appsflyerId, username;
        std::string vantoId;
        std::string createdOn;
        std::optional<std::string> lastLogin;
        std::optional<std::string> cloudSave;  // the save text as uploaded
        // presence
        bool everOnline = false;
        double lastSeenSeconds = 0;
        std::optional<std::string> clientVersion;
        std::optional<std::string> lastUpdate;
        bool pinnedOnline = false;  // a seeded player who never leaves
    };

    struct PendingPromo {
        double id = 0;
        std::string reason;
        std::string popupText;
        Json patch = Json::object();  // null: the promo has no patch
    };

    // Seconds an account counts as online after its last login or heartbeat.
    static constexpr double ONLINE_SECONDS = 60;

    BackendState();

    // The answer to a request (the routes of the API; 404 for others).
    BackendAnswer Handle(const RecordedRequest& request);

    // Creates an account as the sign-up would; returns its user id.
    double AddAccount(const std::string& deviceId, std::optional<std::string> googleId = std::nullopt);
    // Seeds players of other devices for the boards: lifetime scores falling
    // with the user id, planets 0 to 3, regions, names (some none, some with
    // a "#" tag), every third one online. Returns the first new user id.
    double AddRankedAccounts(int count);
    Account* FindByDevice(const std::string& deviceId);
    Account* FindById(double userId);
    // A fresh bearer token for the account, as a log-in hands out.
    std::string IssueToken(double userId);
    // The next `count` log-ins hand out this token (a hostile backend's: too
    // long, or with a line break) instead of a fresh one.
    void HandOutToken(std::string token, int count) {
        handedOutToken = std::move(token);
        handOuts = count;
    }

    void SetPromo(double userId, PendingPromo promo) { promos[userId] = std::move(promo); }
    bool HasPromo(double userId) const { return promos.count(userId) != 0; }
    void AllowCheats(double userId, std::string desc = "developer") { cheats[userId] = std::move(desc); }
    // Every account, also later ones, on the allow-list (the stand-alone backend's --allow-cheats).
    void AllowCheatsForEveryone(bool allowed) { cheatsForEveryone = allowed; }
    void SetProfanity(std::set<std::string> words) { profanity = std::move(words); }
    // The service's clock as ISO 8601 text with offset, and in seconds for
    // presence; the real UTC clock unless a test sets its own.
    void SetClock(std::function<std::string()> isoNow, std::function<double()> secondsNow);
    const std::map<std::string, Json>& scheduledNotifications() const { return notifications; }

    static BackendAnswer Error(int status, const std::string& message);

private:
    Account* Authorized(const RecordedRequest& request);
    Json UserJson(const Account& account) const;
    Json PresenceJson(const Account& account) const;
    double LifetimeScore(const Account& account) const;
    int PlanetOf(const Account& account) const;
    std::vector<const Account*> Board(std::optional<int> planet) const;
    Json Entry(const std::vector<const Account*>& board, std::size_t place, std::optional<int> planet) const;
    BackendAnswer LogIn(const RecordedRequest& request, bool byGoogle);
    BackendAnswer CreateUser(const RecordedRequest& request);
    BackendAnswer UpdateUser(Account& account, const RecordedRequest& request);
    BackendAnswer Leaderboard(const RecordedRequest& request, const std::vector<std::string>& parts, Account* caller);
    BackendAnswer Presences(const RecordedRequest& request, const std::vector<std::string>& parts, Account* caller);
    BackendAnswer Notifications(const RecordedRequest& request);

    std::map<double, Account> accounts;
    std::map<std::string, double> tokens;
    std::map<double, PendingPromo> promos;
    std::map<double, std::string> cheats;
    std::map<std::string, Json> notifications;  // by subscription id and key
    bool cheatsForEveryone = false;
    std::set<std::string> profanity{"badword"};
    std::function<std::string()> isoNow;
    std::function<double()> secondsNow;
    double nextUserId = 1;
    int nextToken = 1;
    std::string handedOutToken;
    int handOuts = 0;
};

}  // namespace Testing
