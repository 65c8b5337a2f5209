/*
 * Answers the game's HTTP requests from accounts, tokens, saves, promos and notifications held in
 * memory. Handle splits the path, serves the routes that need no log-in, turns the bearer token
 * into an account and passes the rest to a handler per area. LogIn issues the tokens that
 * Authorized later maps back to a user id. Boards and online states are worked out from the
 * accounts at each request, so a new save or heartbeat shows at once. Time comes through two
 * replaceable clock functions. No lock is taken here, so callers must keep calls from overlapping.
 */
#include "support/Backend/BackendState.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Testing {

namespace {

using Json = BackendState::Json;

// Current UTC time with milliseconds and a fixed "+00:00" offset. The milliseconds are the
// remainder of the epoch count by 1000, since std::tm stops at whole seconds.
std::string RealIsoNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    // gmtime_r fills the local struct, whereas gmtime would share one static buffer between
    // threads.
    gmtime_r(&seconds, &utc);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d+00:00", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// Uses the steady clock, so a change of the system time can't make a player look online or
// offline. The starting point is arbitrary; only differences between two readings mean anything.
double RealSecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Starts at index 1 to skip the leading slash: "/users/me" gives "users" and "me". "/" gives one
// empty part, an empty path gives none, and a trailing slash adds an empty part at the end. The
// parts stay escaped.
std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t at = 1;
    while (at <= path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        parts.push_back(path.substr(at, end - at));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    return parts;
}

// Decodes percent escapes, so "%41" becomes "A". A percent sign without two characters after it,
// or followed by something that isn't hexadecimal, is copied as it stands, and "+" is not turned
// into a space.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            unsigned value = 0;
            if (std::sscanf(text.substr(i + 1, 2).c_str(), "%2x", &value) == 1) {
                out += static_cast<char>(value);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Accepts the text only if the whole of it is a finite number, so "12abc", "inf" and "nan" give
// nothing.
std::optional<double> Number(const std::string& text) {
    // strtod would return 0 for an empty text with nothing left over, which would pass the check
    // below as a real 0.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == nullptr || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Walks the pairs between "&" signs: for "offset=20&limit=10" and the name "limit", the first pair
// is passed over and the second gives 10. A value that is no number is skipped like a missing one,
// and the fallback is returned if no pair fits.
double QueryNumber(const std::string& query, const std::string& name, double fallback) {
    std::size_t at = 0;
    while (at <= query.size()) {
        const std::size_t amp = query.find('&', at);
        const std::string pair = query.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
        // The "=" is part of the prefix, so "limits=5" doesn't count as "limit".
        if (pair.rfind(name + "=", 0) == 0) {
            if (auto value = Number(pair.substr(name.size() + 1))) return *value;
        }
        if (amp == std::string::npos) break;
        at = amp + 1;
    }
    return fallback;
}

// Malformed or empty text becomes an empty result instead of an exception, which lets the handlers
// answer 400.
std::optional<Json> ParseBody(const std::string& body) {
    try {
        return Json::parse(body);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// A member that is missing, null or of another type counts as absent, so {"username": 5} is
// treated as if no username was sent.
std::optional<std::string> TextMember(const Json& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// Keeps the key in the answer with a JSON null, where leaving the member out would drop it.
Json Nullable(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

BackendAnswer JsonAnswer(int status, const Json& json) { return BackendAnswer::Json(status, json.dump()); }

std::string Lower(std::string text) {
    // The unsigned char parameter is needed: tolower is undefined for negative values, which UTF-8
    // bytes past ASCII would be where char is signed.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Letters of any script (UTF-8 bytes past ASCII), digits, '_' and '-', 3 to 20 characters.
bool IsValidUsername(const std::string& name) {
    std::size_t characters = 0;
    for (const unsigned char c : name) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the limits apply
        // to characters: "Zoë" is four bytes but three characters and passes.
        if ((c & 0xC0) != 0x80) ++characters;
        if (c < 0x80 && !std::isalnum(c) && c != '_' && c != '-') return false;
    }
    return characters >= 3 && characters <= 20;
}

}  // namespace

// Real clocks apply until SetClock replaces them.
BackendState::BackendState() : isoNow(RealIsoNow), secondsNow(RealSecondsNow) {}

// Replace both together: iso supplies the timestamps in the answers, seconds supplies the ages
// that decide who is online.
void BackendState::SetClock(std::function<std::string()> iso, std::function<double()> seconds) {
    isoNow = std::move(iso);
    secondsNow = std::move(seconds);
}

BackendAnswer BackendState::Error(int status, const std::string& message) {
    return JsonAnswer(status, Json{{"statusCode", status}, {"message", message}});
}

// Stores a new account and returns its id. It doesn't look for an existing account with the same
// device; CreateUser does that before calling.
double BackendState::AddAccount(const std::string& deviceId, std::optional<std::string> googleId) {
    Account account;
    account.userId = nextUserId++;
    account.deviceId = deviceId;
    account.googleId = std::move(googleId);
    char vanto[16];
    // Spreads consecutive ids over six digits with leading zeros: id 1 gives "007919", id 200
    // gives 1583800 and so "583800".
    std::snprintf(vanto, sizeof vanto, "%06d", static_cast<int>(account.userId) * 7919 % 1000000);
    account.vantoId = vanto;
    account.createdOn = isoNow();
    accounts[account.userId] = account;
    return account.userId;
}

// Adds made-up players whose data depends only on their index and the count, so repeated runs get
// the same board. Returns the id of the first, with the others following on; with a count of 0
// that id belongs to no account yet.
double BackendState::AddRankedAccounts(int count) {
    static const char* const names[] = {"Nova", "Orbit", "Comet", "Lyra", "Vega", "Atlas", "Rigel", "Juno", "Sirius", "Kepler"};
    const double first = nextUserId;
    for (int i = 0; i < count; ++i) {
        Account& account = accounts[AddAccount("seeded-player-" + std::to_string(i + 1))];
        static const char* const regions[] = {"us", "de", "fr", "gb", "jp", "kr", "cn", "ru", "br", "it", "es", "tr"};
        // Now and then an upper-case code, and a few with none.
        if (i % 11 != 10) account.region = regions[i % 12];
        // The check for a region is needed: index 10 was left without one above, yet 10 % 7 is 3
        // and selects it here.
        if (i % 7 == 3 && account.region) account.region = Upper(*account.region);
        // Indexes 8, 17 and so on stay without a username. Index 1 becomes "Orbit2#1001": name 1,
        // number 2, and a suffix because 1 % 4 is 1.
        if (i % 9 != 8) {
            account.username = std::string(names[i % 10]) + std::to_string(i + 1);
            if (i % 4 == 1) *account.username += "#" + std::to_string(1000 + i);
        }
        // Both terms shrink as i grows, so the seeded players rank among themselves in the order
        // they were added.
        const double score = 1.0e12 / (1.0 + i * 0.37) + (count - i);
        // Both values are written as JSON strings because LifetimeScore and PlanetOf read text
        // members only. The map value spreads the players over planets 0 to 3.
        account.cloudSave = Json{{"lifetimeearnings", Json(score).dump()}, {"map", std::to_string(i % 4)}}.dump();
        if (i % 3 == 0) {
            account.everOnline = true;
            // Pinned players stay online without heartbeats, however much time passes.
            account.pinnedOnline = true;
        }
    }
    return first;
}

// Returns a pointer into accounts, or null when no account has this device id.
BackendState::Account* BackendState::FindByDevice(const std::string& deviceId) {
    for (auto& [id, account] : accounts) {
        if (account.deviceId == deviceId) return &account;
    }
    return nullptr;
}

BackendState::Account* BackendState::FindById(double userId) {
    const auto found = accounts.find(userId);
    return found == accounts.end() ? nullptr : &found->second;
}

// While handOuts is above 0, each call uses one up and returns the fixed handedOutToken, which
// from then on belongs to the account that received it last. Otherwise the running number makes
// the token unique, as in "token-5-12" for user 12. An account's earlier tokens are not dropped.
std::string BackendState::IssueToken(double userId) {
    if (handOuts > 0) {
        --handOuts;
        tokens[handedOutToken] = userId;
        return handedOutToken;
    }
    const std::string token = "token-" + std::to_string(nextToken++) + "-" + std::to_string(static_cast<long long>(userId));
    tokens[token] = userId;
    return token;
}

// Null for an unknown token and also for a token whose account isn't there. The caller decides
// whether that means a 401.
BackendState::Account* BackendState::Authorized(const RecordedRequest& request) {
    const auto found = tokens.find(request.BearerToken());
    return found == tokens.end() ? nullptr : FindById(found->second);
}

// The full view of an account, given to its owner. Unset ids appear as null, but last_login is
// left out until there is one.
Json BackendState::UserJson(const Account& account) const {
    Json user;
    user["user_id"] = account.userId;
    user["username"] = Nullable(account.username);
    user["created_on"] = account.createdOn;
    if (account.lastLogin) user["last_login"] = *account.lastLogin;
    user["google_id"] = Nullable(account.googleId);
    user["apple_id"] = Nullable(account.appleId);
    user["device_id"] = account.deviceId;
    user["facebook_id"] = Nullable(account.facebookId);
    user["onesignal_id"] = Nullable(account.onesignalId);
    user["region"] = Nullable(account.region);
    // Written as 0.0 so that the JSON carries a floating-point number and not an integer.
    user["profile_picture_id"] = 0.0;
    user["idfa"] = Nullable(account.idfa);
    user["gaid"] = Nullable(account.gaid);
    user["appsflyer_id"] = Nullable(account.appsflyerId);
    user["vantoId"] = account.vantoId;
    return user;
}

Json BackendState::PresenceJson(const Account& account) const {
    Json presence;
    // The limit is inclusive: a player last seen exactly ONLINE_SECONDS ago is still online.
    // everOnline is tested first because lastSeenSeconds holds no real reading before the first
    // login or heartbeat.
    presence["is_online"] = account.pinnedOnline || (account.everOnline && secondsNow() - account.lastSeenSeconds <= ONLINE_SECONDS);
    presence["user_id"] = account.userId;
    if (account.lastLogin) presence["last_login"] = *account.lastLogin;
    if (account.lastUpdate) presence["last_update"] = *account.lastUpdate;
    presence["client_version"] = Nullable(account.clientVersion);
    return presence;
}

// Reads the score out of the stored save text. No save, broken JSON, a missing member or one that
// isn't numeric text gives 0, so a bad save lowers a player on the board but doesn't fail the
// request.
double BackendState::LifetimeScore(const Account& account) const {
    if (!account.cloudSave) return 0;
    const auto save = ParseBody(*account.cloudSave);
    if (!save || !save->is_object()) return 0;
    return Number(TextMember(*save, "lifetimeearnings").value_or("")).value_or(0);
}

// Falls back in the same way, so a save without a readable "map" counts for planet 0. Fractions
// are cut off: "2.9" is planet 2.
int BackendState::PlanetOf(const Account& account) const {
    if (!account.cloudSave) return 0;
    const auto save = ParseBody(*account.cloudSave);
    if (!save || !save->is_object()) return 0;
    return static_cast<int>(Number(TextMember(*save, "map").value_or("")).value_or(0));
}

// Ranks the accounts that have a save, highest score first, limited to one planet if given. The
// pointers lead into accounts, so the result must be used before accounts are removed.
std::vector<const BackendState::Account*> BackendState::Board(std::optional<int> planet) const {
    // Each save is read once, not once per comparison.
    std::vector<std::pair<double, const Account*>> scored;
    for (const auto& [id, account] : accounts) {
        if (!account.cloudSave) continue;
        if (planet && PlanetOf(account) != *planet) continue;
        scored.emplace_back(LifetimeScore(account), &account);
    }
    // A stable sort keeps players with equal scores in the order of accounts, so pages requested
    // one after another agree on ties.
    std::ranges::stable_sort(scored, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const Account*> board;
    board.reserve(scored.size());
    for (const auto& [score, account] : scored) board.push_back(account);
    return board;
}

// The place must be below the size of the board. It is also the ranking, counted from 0, so the
// leader has ranking 0. A missing username or region is left out here, not sent as null.
Json BackendState::Entry(const std::vector<const Account*>& board, std::size_t place, std::optional<int> planet) const {
    const Account& account = *board[place];
    Json entry;
    entry["userId"] = account.userId;
    entry["ranking"] = static_cast<double>(place);
    entry["score"] = LifetimeScore(account);
    if (account.username) entry["username"] = *account.username;
    if (account.region) entry["region"] = *account.region;
    if (planet) entry["planet"] = static_cast<double>(*planet);
    return entry;
}

// The order of the checks decides who may call what. The first group and the user look-ups work
// without a token, leaderboard and presences do their own check, and the routes after the 401 need
// a caller. A known path with a method it doesn't handle falls through to the closing 404.
BackendAnswer BackendState::Handle(const RecordedRequest& request) {
    const std::vector<std::string> parts = Segments(request.path);
    const std::string& method = request.method;
    const std::string first = parts.empty() ? "" : parts[0];

    if (method == "GET" && request.path == "/") return BackendAnswer::Text(200, "Hello World!");
    if (method == "GET" && request.path == "/getdbtime") return JsonAnswer(200, Json{{"time", isoNow()}});
    // The region look-up of a game pointed at this backend.
    if (method == "GET" && request.path == "/geo") return JsonAnswer(200, Json{{"status", "success"}, {"countryCode", "US"}});
    if (method == "POST" && first == "auth" && parts.size() == 2) {
        // Device and Apple log-ins go by the device id alone; a Google log-in may also find the
        // account by its mobileId.
        if (parts[1] == "device" || parts[1] == "apple") return LogIn(request, false);
        if (parts[1] == "google") return LogIn(request, true);
    }
    if (method == "POST" && request.path == "/users") return CreateUser(request);

    // May be null, so code between here and the 401 below must not use it unchecked.
    Account* caller = Authorized(request);
    if (first == "users" && parts.size() == 3 && method == "GET" && (parts[1] == "findByUserId" || parts[1] == "findByFacebookId")) {
        const std::string key = Unescape(parts[2]);
        for (const auto& [id, account] : accounts) {
            // A key that is no number gives an empty optional, which equals no user id. In the
            // same way an account without a facebookId can't match.
            const bool match = parts[1] == "findByUserId" ? Number(key) == account.userId : account.facebookId == key;
            if (!match) continue;
            // A shorter view than UserJson: device, advertising and sign-in ids other than
            // Facebook's stay out, because the answer can go to another player.
            Json view{{"user_id", account.userId}, {"profile_picture_id", 0.0}};
            if (account.username) view["username"] = *account.username;
            if (account.facebookId) view["facebook_id"] = *account.facebookId;
            if (account.region) view["region"] = *account.region;
            return JsonAnswer(200, view);
        }
        return Error(404, "User not found");
    }
    if (first == "leaderboard") return Leaderboard(request, parts, caller);
    if (first == "presences") return Presences(request, parts, caller);

    if (caller == nullptr) return Error(401, "Unauthorized");
    if (request.path == "/users/me") {
        if (method == "GET") return JsonAnswer(200, UserJson(*caller));
        if (method == "PATCH") return UpdateUser(*caller, request);
    }
    if (request.path == "/cloudsave/me") {
        if (method == "GET") {
            if (!caller->cloudSave) return Error(404, "No cloud save");
            return BackendAnswer::Text(200, *caller->cloudSave);
        }
        if (method == "POST") {
            // The save arrives as one JSON string holding the save object's text.
            const auto body = ParseBody(request.body);
            if (!body || !body->is_string()) return Error(400, "The save must be a JSON string");
            // Only the outer JSON string is unwrapped. The text inside is stored unparsed and
            // comes back unchanged from GET; whether it can be read matters first when a board is
            // built.
            caller->cloudSave = body->get<std::string>();
            return BackendAnswer::NoContent(202);
        }
    }
    if (request.path == "/promo/me") {
        // Reading a promo leaves it pending; DELETE removes it. After that both methods get the
        // 404, so a repeated DELETE does too.
        const auto found = promos.find(caller->userId);
        if (found == promos.end()) return Error(404, "No promo");
        if (method == "GET") {
            const PendingPromo& promo = found->second;
            Json answer{{"id", promo.id}, {"user", UserJson(*caller)}, {"reason", promo.reason}, {"popup_text", promo.popupText}};
            if (!promo.patch.is_null()) answer["patch"] = promo.patch;  // a null patch: a promo without one
            return JsonAnswer(200, answer);
        }
        if (method == "DELETE") {
            promos.erase(found);
            return BackendAnswer::NoContent(200);
        }
    }
    if (request.path == "/notifications/me") return Notifications(request);
    if (request.path == "/cheats/me" && method == "GET") {
        // Entries are made at the first request, which also covers accounts created after the
        // switch was set. The count test keeps an existing entry and its description.
        if (cheatsForEveryone && cheats.count(caller->userId) == 0) AllowCheats(caller->userId);
        const auto found = cheats.find(caller->userId);
        if (found == cheats.end()) return Error(403, "Forbidden resource");
        // cheat_id is the entry's position in cheats counted from 1, not a stored number, so it
        // can shift as entries are added.
        return JsonAnswer(200, Json{{"cheat_id", static_cast<double>(std::distance(cheats.begin(), found) + 1)},
                                    {"user_id", caller->userId},
                                    {"desc", found->second},
                                    {"user", UserJson(*caller)}});
    }
    return Error(404, "Cannot " + method + " " + request.path);
}

// Looks for the device first and falls back to the Google player. An unknown player gets a 400; no
// account is created here.
BackendAnswer BackendState::LogIn(const RecordedRequest& request, bool byGoogle) {
    const auto body = ParseBody(request.body);
    if (!body || !body->is_object()) return Error(400, "Bad request");
    const auto deviceId = TextMember(*body, "deviceId");
    if (!deviceId) return Error(400, "deviceId is required");
    Account* account = FindByDevice(*deviceId);
    const auto mobileId = TextMember(*body, "mobileId");
    if (account == nullptr && byGoogle && mobileId && !mobileId->empty()) {
        // The same game-services player on a new device finds the account.
        for (auto& [id, candidate] : accounts) {
            // mobileId is known to be set, so an account without a googleId can't match. The
            // account keeps its old deviceId, which means the new device takes this path again at
            // its next log-in.
            if (candidate.googleId == mobileId) account = &candidate;
        }
    }
    if (account == nullptr) return Error(400, "User not found");
    // Set before UserJson runs, so the answer already carries this log-in.
    account->lastLogin = isoNow();
    return JsonAnswer(201, Json{{"user", UserJson(*account)}, {"access_token", IssueToken(account->userId)}});
}

// Registers a device, whose member is spelled "device_id" here but "deviceId" in LogIn. A device
// that is already known gets a 409 and its account stays unchanged. No token is returned, so the
// client has to log in afterwards.
BackendAnswer BackendState::CreateUser(const RecordedRequest& request) {
    const auto body = ParseBody(request.body);
    if (!body || !body->is_object()) return Error(400, "Bad request");
    const auto deviceId = TextMember(*body, "device_id");
    if (!deviceId) return Error(400, "device_id is required");
    if (FindByDevice(*deviceId) != nullptr) return Error(409, "User already exists");
    Account& account = accounts[AddAccount(*deviceId, TextMember(*body, "google_id"))];
    account.appleId = TextMember(*body, "apple_id");
    account.facebookId = TextMember(*body, "facebook_id");
    account.onesignalId = TextMember(*body, "onesignal_id");
    account.region = TextMember(*body, "region");
    account.idfa = TextMember(*body, "idfa");
    account.gaid = TextMember(*body, "gaid");
    account.appsflyerId = TextMember(*body, "appsflyer_id");
    return JsonAnswer(201, UserJson(account));
}

// Changes just the text members that were sent; a missing or null member keeps its old value. The
// username is checked first, so a refused name returns before anything in the account has changed.
BackendAnswer BackendState::UpdateUser(Account& account, const RecordedRequest& request) {
    const auto body = ParseBody(request.body);
    if (!body || !body->is_object()) return Error(400, "Bad request");
    if (const auto username = TextMember(*body, "username")) {
        if (!IsValidUsername(*username)) return Error(400, "Invalid username");
        const std::string lowered = Lower(*username);
        for (const auto& word : profanity) {
            // Both sides are lowered and the word may stand anywhere in the name: a listed "Bad"
            // refuses "SinBad7".
            if (lowered.find(Lower(word)) != std::string::npos) return Error(400, "Profanity");
        }
        account.username = username;
    }
    // Pairs each JSON name with the member it fills, so another updatable text field needs just
    // one more row.
    const std::pair<const char*, std::optional<std::string> Account::*> members[] = {
        {"google_id", &Account::googleId}, {"apple_id", &Account::appleId}, {"facebook_id", &Account::facebookId},
        {"onesignal_id", &Account::onesignalId}, {"region", &Account::region}, {"idfa", &Account::idfa},
        {"gaid", &Account::gaid}, {"appsflyer_id", &Account::appsflyerId}};
    for (const auto& [name, member] : members) {
        if (auto value = TextMember(*body, name)) account.*member = std::move(value);
    }
    return JsonAnswer(200, UserJson(account));
}

// Serves a page of a board or a single entry. A method other than GET gets a 404 even without a
// token, because that check comes first.
BackendAnswer BackendState::Leaderboard(const RecordedRequest& request, const std::vector<std::string>& parts, Account* caller) {
    if (request.method != "GET") return Error(404, "Not found");
    if (caller == nullptr) return Error(401, "Unauthorized");
    // Accepted without any work, since Board ranks the saves afresh at each request.
    if (parts.size() == 2 && parts[1] == "update") return BackendAnswer::NoContent(204);
    std::optional<int> planet;
    // Index of the first part after the board's own name: 2 for "/leaderboard/lifetime", 3 for
    // "/leaderboard/planet/2". Nothing there asks for a page; one more part names a player.
    std::size_t rest = 2;
    if (parts.size() >= 2 && parts[1] == "planet") {
        if (parts.size() < 3 || !Number(parts[2])) return Error(404, "Not found");
        planet = static_cast<int>(*Number(parts[2]));
        rest = 3;
    } else if (parts.size() < 2 || parts[1] != "lifetime") {
        return Error(404, "Not found");
    }
    const auto board = Board(planet);
    if (parts.size() == rest) {
        // Negative values are raised to 0 before the cast, because converting a negative double to
        // an unsigned type is undefined.
        const auto offset = static_cast<std::size_t>(std::max(0.0, QueryNumber(request.query, "offset", 0)));
        const auto limit = static_cast<std::size_t>(std::max(0.0, QueryNumber(request.query, "limit", 100)));
        Json entries = Json::array();
        // An offset past the end gives an empty list, not an error.
        for (std::size_t place = offset; place < board.size() && place < offset + limit; ++place) {
            entries.push_back(Entry(board, place, planet));
        }
        const double start = static_cast<double>(offset);
        // stop is inclusive: offset 2 and limit 3 on a board of four give places 2 and 3, so start
        // is 2 and stop is 3. An empty page has stop one below start.
        return JsonAnswer(200, Json{{"start", start}, {"stop", start + static_cast<double>(entries.size()) - 1}, {"entries", entries}});
    }
    if (parts.size() != rest + 1) return Error(404, "Not found");
    // Text that is no number becomes -1, meant to match no player and so to end in the 404. A
    // player without a save isn't on the board and gets the same answer.
    const double who = parts[rest] == "me" ? caller->userId : Number(parts[rest]).value_or(-1);
    for (std::size_t place = 0; place < board.size(); ++place) {
        if (board[place]->userId == who) return JsonAnswer(200, Entry(board, place, planet));
    }
    return Error(404, "No entry");
}

// Records and reports who is online. Login and heartbeat both renew lastSeenSeconds, which
// PresenceJson measures; login also sets the client version and the login time.
BackendAnswer BackendState::Presences(const RecordedRequest& request, const std::vector<std::string>& parts, Account* caller) {
    if (caller == nullptr) return Error(401, "Unauthorized");
    const std::string tail = parts.size() >= 2 ? parts[1] : "";
    if (request.method == "POST" && request.path == "/presences/me/login") {
        const auto body = ParseBody(request.body);
        // A login without a readable version clears the earlier one.
        caller->clientVersion = body && body->is_object() ? TextMember(*body, "client_version") : std::nullopt;
        caller->everOnline = true;
        caller->lastSeenSeconds = secondsNow();
        caller->lastLogin = isoNow();
        // Copied instead of reading the clock again, so both times are equal right after a login.
        caller->lastUpdate = caller->lastLogin;
        return BackendAnswer::NoContent(204);
    }
    if (request.method == "GET" && request.path == "/presences/me/heartbeat") {
        caller->everOnline = true;
        caller->lastSeenSeconds = secondsNow();
        caller->lastUpdate = isoNow();
        return BackendAnswer::NoContent(204);
    }
    if (request.method == "POST" && request.path == "/presences/getMultiple") {
        const auto body = ParseBody(request.body);
        // contains must come before the index: on a const JSON object, operator[] requires the key
        // to exist.
        if (!body || !body->is_object() || !body->contains("ids") || !(*body)["ids"].is_array()) return Error(400, "ids required");
        Json presences = Json::array();
        for (const auto& id : (*body)["ids"]) {
            // Ids that aren't numbers or are unknown are skipped, so the answer can be shorter
            // than the request; the rest keep the requested order.
            if (!id.is_number()) continue;
            if (const Account* account = FindById(id.get<double>())) presences.push_back(PresenceJson(*account));
        }
        return JsonAnswer(201, Json{{"presences", presences}});
    }
    if (request.method == "GET" && parts.size() == 2) {
        const Account* account = tail == "me" ? caller : FindById(Number(tail).value_or(-1));
        if (account == nullptr) return Error(404, "No presence");
        return JsonAnswer(200, PresenceJson(*account));
    }
    return Error(404, "Not found");
}

// Keeps one schedule per subscription and notification key. Both come from the body, so DELETE
// needs a JSON body too.
BackendAnswer BackendState::Notifications(const RecordedRequest& request) {
    const auto body = ParseBody(request.body);
    if (!body || !body->is_object()) return Error(400, "Bad request");
    const auto subscription = TextMember(*body, "onesignalId");
    if (!subscription) return Error(400, "onesignalId is required");
    if (request.method == "POST") {
        const auto schedule = body->find("schedule");
        if (schedule == body->end() || !schedule->is_object()) return Error(400, "schedule is required");
        const auto key = TextMember(*schedule, "notificationKey");
        if (!key || !TextMember(*schedule, "time")) return Error(400, "schedule needs time and notificationKey");
        // The joined key makes a second POST with the same pair replace the first schedule. The
        // time must be text but is stored without being parsed.
        notifications[*subscription + "/" + *key] = *schedule;
        return JsonAnswer(201, Json::object());
    }
    if (request.method == "DELETE") {
        const auto key = TextMember(*body, "notificationKey");
        if (!key) return Error(400, "notificationKey is required");
        // Erasing a key that isn't there does nothing, so cancelling twice still answers 200.
        notifications.erase(*subscription + "/" + *key);
        return JsonAnswer(200, Json::object());
    }
    return Error(404, "Not found");
}

}  // namespace Testing
