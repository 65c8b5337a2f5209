/*
 * Pins the HTTP form of the client's operations: method, path, query, headers and body, compared
 * as exact text. Cases() supplies a table of calls with the request each must produce and the
 * answer it gets; the first test scripts the backend for a row, runs the call and inspects the
 * recorded request. The other two tests cover calls that must fail before a request reaches the
 * backend, because an argument is missing, a body cannot be written or the address is not
 * absolute. The tests use the fixture's backend and http, and a row's script has to be in place
 * before its call starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "Engine/Net/HttpRequestException.h"
#include "Network/Client/AuthRecords.h"
#include "Network/Client/NotificationRecords.h"
#include "Network/Client/PresenceRecords.h"
#include "Network/Client/User.h"
#include "Network/Client/ClientSet.h"
#include "Network/Client/ClientTestFixture.h"

namespace Testing {
namespace {

using namespace Ondara::Network::Client;

// One row ties a call to the request it must send and the reply it gets. call starts the
// operation, the fields from method to body are compared with what the backend recorded, and
// status and answer are what the backend sends back.
struct WireCase {
    const char* name;
    // Operations return different result types. Those with a result pass through Discard, which
    // turns them into a Task<void> so that they fit this one signature; a failure must still come
    // through it, as the argument test below relies on that.
    std::function<Engine::Task<void>(ClientSet&)> call;
    const char* method;
    const char* path;
    const char* query;
    const char* accept;  // null: no Accept header
    std::optional<std::string> body;  // none: no body and no content type
    int status;
    std::optional<std::string> answer;  // the success answer's body
};

// nullopt leaves mobileId out of the body, while an empty string is written as "mobileId":"". The
// table has a row for each, so the two must not be merged.
AuthRequestDto Auth(std::optional<std::string> mobileId) {
    AuthRequestDto body;
    body.DeviceId = "dev-1";
    body.MobileId = std::move(mobileId);
    return body;
}

// The records filled here are locals, so the lambdas that need one capture it by copy. Capturing
// by reference would leave them dangling, because the test runs the calls after this function has
// returned.
std::vector<WireCase> Cases() {
    // This points to a string literal, which outlives the function, so the rows may keep the bare
    // pointer.
    const char* JSON = "application/json";
    CreateUserDto signUp;
    signUp.Device_id = "dev-1";
    signUp.Google_id = "g-1";
    UpdateUserDto rename;
    rename.Username = "Astro N\xC3\xA4ut";
    PresenceLoginDto login;
    login.Client_version = "1.2.3";
    MultiplePresenceRequestDto ids;
    // Whole numbers in a body are written with a fraction: the row below expects [12.0,57.0],
    // while an id in a path, such as 42, has none.
    ids.Ids = std::vector<double>{12, 57};
    CreateNotificationRequestDto schedule;
    schedule.OnesignalId = "os-1";
    // The third value is an empty JSON object and leaves no trace in the expected body, which ends
    // after notificationKey. The time is plain text here and is sent exactly as given.
    schedule.Schedule = ScheduleDto{"2026-12-18T09:30:00.0000000Z", "turret_ready", Json::object()};
    CancelNotificationRequestDto cancel;
    cancel.OnesignalId = "os-1";
    cancel.NotificationKey = "turret_ready";
    // Some rows need a closer look. A cloud upload is text that is itself wrapped as a JSON
    // string, so each quote gains a backslash and each backslash is doubled: \"a in the save
    // becomes \\\"a on the wire. Query values are formatted first and escaped afterwards: 1e15
    // becomes 1E+15 and then 1E%2B15, since a bare plus could be read as a space. Calls that
    // return no value send no Accept header, and the two that expect plain text ask for
    // text/plain. An empty facebook id is allowed and leaves the path ending in a slash.
    return {
        {"hello", [](ClientSet& c) { return Discard(c.app.GetHelloAsync()); }, "GET", "/", "", "text/plain", std::nullopt, 200, "Hello World!"},
        {"time", [](ClientSet& c) { return Discard(c.app.GetDatabaseTimeAsync()); }, "GET", "/getdbtime", "", JSON, std::nullopt, 200,
         R"({"time":"2026-12-18T09:30:00+02:00"})"},
        {"auth device", [](ClientSet& c) { return Discard(c.auth.AuthByDeviceIdAsync(Auth("g-1"))); }, "POST", "/auth/device", "",
         JSON, R"({"deviceId":"dev-1","mobileId":"g-1"})", 201, AuthJson()},
        {"auth google, no mobile id", [](ClientSet& c) { return Discard(c.auth.AuthByGoogleIdAsync(Auth(std::nullopt))); }, "POST",
         "/auth/google", "", JSON, R"({"deviceId":"dev-1"})", 201, AuthJson()},
        {"auth apple, empty mobile id", [](ClientSet& c) { return Discard(c.auth.AuthByAppleIdAsync(Auth(""))); }, "POST",
         "/auth/apple", "", JSON, R"({"deviceId":"dev-1","mobileId":""})", 201, AuthJson()},
        {"cloud fetch", [](ClientSet& c) { return Discard(c.cloudsave.GetCloudSaveAsync()); }, "GET", "/cloudsave/me", "",
         "text/plain", std::nullopt, 200, R"({"money":"1"})"},
        {"cloud upload is a JSON string", [](ClientSet& c) { return c.cloudsave.SaveCloudSaveAsync(R"({"money":"12","n":"\"a\\b"})"); },
         "POST", "/cloudsave/me", "", nullptr, R"("{\"money\":\"12\",\"n\":\"\\\"a\\\\b\"}")", 202, std::nullopt},
        {"cloud upload with invalid UTF-8, replaced", [](ClientSet& c) { return c.cloudsave.SaveCloudSaveAsync("a\xFF" "b"); }, "POST",
         "/cloudsave/me", "", nullptr, "\"a\xEF\xBF\xBD" "b\"", 202, std::nullopt},
        {"empty cloud upload", [](ClientSet& c) { return c.cloudsave.SaveCloudSaveAsync(""); }, "POST", "/cloudsave/me", "", nullptr,
         R"("")", 202, std::nullopt},
        {"sign-up without region", [signUp](ClientSet& c) { return Discard(c.users.CreateAsync(signUp)); }, "POST", "/users", "",
         JSON, R"({"device_id":"dev-1","google_id":"g-1","profile_picture_id":0.0})", 201, USER_JSON},
        {"find me", [](ClientSet& c) { return Discard(c.users.FindMeAsync()); }, "GET", "/users/me", "", JSON, std::nullopt, 200,
         USER_JSON},
        {"username update", [rename](ClientSet& c) { return Discard(c.users.UpdateMeAsync(rename)); }, "PATCH", "/users/me", "",
         JSON, "{\"profile_picture_id\":0.0,\"username\":\"Astro N\xC3\xA4ut\"}", 200, USER_JSON},
        {"find by user id", [](ClientSet& c) { return Discard(c.users.FindUserByIdAsync(42)); }, "GET", "/users/findByUserId/42",
         "", JSON, std::nullopt, 200, VIEW_JSON},
        {"find by facebook id, escaped", [](ClientSet& c) { return Discard(c.users.FindUserByFacebookIdAsync("a/b c")); }, "GET",
         "/users/findByFacebookId/a%2Fb%20c", "", JSON, std::nullopt, 200, VIEW_JSON},
        {"find by empty facebook id", [](ClientSet& c) { return Discard(c.users.FindUserByFacebookIdAsync("")); }, "GET",
         "/users/findByFacebookId/", "", JSON, std::nullopt, 200, VIEW_JSON},
        {"promo", [](ClientSet& c) { return Discard(c.promo.GetAsync()); }, "GET", "/promo/me", "", JSON, std::nullopt, 200,
         PROMO_JSON},
        {"promo claim", [](ClientSet& c) { return c.promo.ClaimAsync(); }, "DELETE", "/promo/me", "", nullptr, std::nullopt, 200,
         std::nullopt},
        {"leaderboard update", [](ClientSet& c) { return c.leaderboard.UpdateAsync(); }, "GET", "/leaderboard/update", "", nullptr,
         std::nullopt, 204, std::nullopt},
        {"lifetime page", [](ClientSet& c) { return Discard(c.leaderboard.GetLifetimeRankingsAsync(0, 100)); }, "GET",
         "/leaderboard/lifetime", "offset=0&limit=100", JSON, std::nullopt, 200, LIFETIME_PAGE_JSON},
        {"lifetime me", [](ClientSet& c) { return Discard(c.leaderboard.GetLifetimeRankingOfMeAsync()); }, "GET",
         "/leaderboard/lifetime/me", "", JSON, std::nullopt, 200, LIFETIME_ENTRY_JSON},
        {"lifetime other", [](ClientSet& c) { return Discard(c.leaderboard.GetLifetimeRankingOfOtherAsync(57)); }, "GET",
         "/leaderboard/lifetime/57", "", JSON, std::nullopt, 200, LIFETIME_ENTRY_JSON},
        {"planet page", [](ClientSet& c) { return Discard(c.leaderboard.GetPlanetRankingsAsync(3, 0, 100)); }, "GET",
         "/leaderboard/planet/3", "offset=0&limit=100", JSON, std::nullopt, 200, PLANET_PAGE_JSON},
        {"planet page, fractional offset", [](ClientSet& c) { return Discard(c.leaderboard.GetPlanetRankingsAsync(3, 2.5, 1e15)); },
         "GET", "/leaderboard/planet/3", "offset=2.5&limit=1E%2B15", JSON, std::nullopt, 200, PLANET_PAGE_JSON},
        {"planet me", [](ClientSet& c) { return Discard(c.leaderboard.GetPlanetRankingOfMeAsync(3)); }, "GET",
         "/leaderboard/planet/3/me", "", JSON, std::nullopt, 200, PLANET_ENTRY_JSON},
        {"planet other", [](ClientSet& c) { return Discard(c.leaderboard.GetPlanetRankingOfOtherAsync(2, 57)); }, "GET",
         "/leaderboard/planet/2/57", "", JSON, std::nullopt, 200, PLANET_ENTRY_JSON},
        {"presence login", [login](ClientSet& c) { return c.presence.LoginAsync(login); }, "POST", "/presences/me/login", "",
         nullptr, R"({"client_version":"1.2.3"})", 204, std::nullopt},
        {"presence login without version", [](ClientSet& c) { return c.presence.LoginAsync(PresenceLoginDto{}); }, "POST",
         "/presences/me/login", "", nullptr, "{}", 204, std::nullopt},
        {"heartbeat", [](ClientSet& c) { return c.presence.HeartbeatAsync(); }, "GET", "/presences/me/heartbeat", "", nullptr,
         std::nullopt, 204, std::nullopt},
        {"many presences", [ids](ClientSet& c) { return Discard(c.presence.GetMultipleAsync(ids)); }, "POST",
         "/presences/getMultiple", "", JSON, R"({"ids":[12.0,57.0]})", 201, PRESENCES_JSON},
        {"no presences asked", [](ClientSet& c) { return Discard(c.presence.GetMultipleAsync(MultiplePresenceRequestDto{})); },
         "POST", "/presences/getMultiple", "", JSON, R"({"ids":[]})", 201, PRESENCES_JSON},
        {"presence me", [](ClientSet& c) { return Discard(c.presence.GetMeAsync()); }, "GET", "/presences/me", "", JSON,
         std::nullopt, 200, PRESENCE_JSON},
        {"presence other", [](ClientSet& c) { return Discard(c.presence.GetOtherAsync(57)); }, "GET", "/presences/57", "", JSON,
         std::nullopt, 200, PRESENCE_JSON},
        {"schedule a push", [schedule](ClientSet& c) { return Discard(c.notifications.CreateNotificationForMeAsync(schedule)); },
         "POST", "/notifications/me", "", JSON,
         R"({"onesignalId":"os-1","schedule":{"time":"2026-12-18T09:30:00.0000000Z","notificationKey":"turret_ready"}})", 201, "{}"},
        {"withdraw a push: DELETE with a body", [cancel](ClientSet& c) { return Discard(c.notifications.CancelNotificationAsync(cancel)); },
         "DELETE", "/notifications/me", "", JSON, R"({"onesignalId":"os-1","notificationKey":"turret_ready"})", 200, "{}"},
        {"cheat status", [](ClientSet& c) { return Discard(c.cheats.FindCheatStatusAsync()); }, "GET", "/cheats/me", "", JSON,
         std::nullopt, 200, CHEAT_JSON},
    };
}

class WireFormTest : public ClientTest {};

TEST_F(WireFormTest, EveryOperationSendsItsExactRequestAndTakesItsSuccessAnswer) {
    // Trailing slashes of the base URL are dropped: one "/" before each path.
    ClientSet clients(backend.baseUrl() + "//", http);
    // The range expression is a temporary vector; the loop keeps it alive until the last row is
    // done, so the reference to row stays valid.
    for (const WireCase& row : Cases()) {
        SCOPED_TRACE(row.name);
        const std::string path = row.path;
        // The answer is registered under the row's own method and path, before the call is made. A
        // row without an answer gets a reply with no body, which the operation must accept as
        // success.
        backend.Script(row.method, path,
                       row.answer ? BackendAnswer::Json(row.status, *row.answer) : BackendAnswer::NoContent(row.status));
        const std::size_t before = backend.requestCount();
        // Await covers the second half of the check: the operation has to accept this status and
        // be able to read this answer.
        Await(row.call(clients));
        // The backend keeps the requests of earlier rows, so the count is compared with the one
        // taken just before. This must be an ASSERT: if nothing was sent, lastRequest() would
        // return the previous row's request and the checks below would judge the wrong one.
        ASSERT_EQ(backend.requestCount(), before + 1);
        const RecordedRequest sent = backend.lastRequest();
        EXPECT_EQ(sent.method, row.method);
        EXPECT_EQ(sent.path, row.path);
        EXPECT_EQ(sent.query, row.query);
        // A null accept demands that the header is absent; an empty value would not match nullopt.
        EXPECT_EQ(sent.Header("Accept"), row.accept ? std::optional<std::string>(row.accept) : std::nullopt);
        if (row.body) {
            EXPECT_EQ(sent.body, *row.body);
            EXPECT_EQ(sent.Header("Content-Type"), std::optional<std::string>("application/json"));
        } else {
            // Without a body there must be no Content-Type either, also for DELETE, which appears
            // in the table both with and without one.
            EXPECT_EQ(sent.body, "");
            EXPECT_EQ(sent.Header("Content-Type"), std::nullopt);
        }
        // This test creates no session, so the token hook has nothing to add.
        EXPECT_EQ(sent.Header("Authorization"), std::nullopt);
        // Several rows share a method and path, for example the three uploads to /cloudsave/me.
        // Clearing here keeps one row's answer from serving a later row.
        backend.ClearScripts();
    }
}

TEST_F(WireFormTest, MissingArgumentsAndUnwritableBodiesFailBeforeAnythingIsSent) {
    ClientSet clients(backend.baseUrl(), http);
    struct Row {
        const char* name;
        std::function<Engine::Task<void>(ClientSet&)> call;
        const char* parameter;  // null: the JSON writer refuses the body
    };
    // Device_id stays unset on purpose: the argument itself is present, so the failure has to come
    // from writing the record.
    CreateUserDto noDevice;
    MultiplePresenceRequestDto nullIds;
    // A default-constructed request holds an empty list and writes "ids":[], as the table above
    // shows. The null must therefore be set by hand to get a body that the writer refuses.
    nullIds.Ids = std::nullopt;
    CreateNotificationRequestDto noSubscription;
    CreateNotificationRequestDto halfSchedule;
    halfSchedule.OnesignalId = "os-1";
    // The outer record is complete and the nested schedule has a time but no key, so this row
    // shows that required members are checked inside nested records too.
    halfSchedule.Schedule = ScheduleDto{};
    halfSchedule.Schedule->Time = "2026-12-18T09:30:00.0000000Z";
    // There are two ways to fail. A nullopt argument is caught before any writing and is reported
    // under the parameter's name. An argument that is present but lacks a required member gets as
    // far as the JSON writer, and its row has nullptr in the last column. For the facebook id it
    // is nullopt that fails; the empty string is accepted in the table above.
    const std::vector<Row> rows = {
        {"log-in body", [](ClientSet& c) { return Discard(c.auth.AuthByGoogleIdAsync(std::nullopt)); }, "body"},
        {"log-in without device id", [](ClientSet& c) { return Discard(c.auth.AuthByGoogleIdAsync(AuthRequestDto{})); }, nullptr},
        {"upload body", [](ClientSet& c) { return c.cloudsave.SaveCloudSaveAsync(std::nullopt); }, "body"},
        {"sign-up body", [](ClientSet& c) { return Discard(c.users.CreateAsync(std::nullopt)); }, "body"},
        {"sign-up without device id", [noDevice](ClientSet& c) { return Discard(c.users.CreateAsync(noDevice)); }, nullptr},
        {"update body", [](ClientSet& c) { return Discard(c.users.UpdateMeAsync(std::nullopt)); }, "body"},
        {"facebook id", [](ClientSet& c) { return Discard(c.users.FindUserByFacebookIdAsync(std::nullopt)); }, "facebookId"},
        {"presence login body", [](ClientSet& c) { return c.presence.LoginAsync(std::nullopt); }, "body"},
        {"presences body", [](ClientSet& c) { return Discard(c.presence.GetMultipleAsync(std::nullopt)); }, "body"},
        {"null ids", [nullIds](ClientSet& c) { return Discard(c.presence.GetMultipleAsync(nullIds)); }, nullptr},
        {"push body", [](ClientSet& c) { return Discard(c.notifications.CreateNotificationForMeAsync(std::nullopt)); }, "body"},
        {"push without subscription", [noSubscription](ClientSet& c) { return Discard(c.notifications.CreateNotificationForMeAsync(noSubscription)); }, nullptr},
        {"schedule without key", [halfSchedule](ClientSet& c) { return Discard(c.notifications.CreateNotificationForMeAsync(halfSchedule)); }, nullptr},
        {"withdraw body", [](ClientSet& c) { return Discard(c.notifications.CancelNotificationAsync(std::nullopt)); }, "body"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The call itself must not throw: a bad argument comes back inside the task, so a caller
        // handles it in the same place as a network failure. No frame is stepped before the check
        // that follows.
        Engine::Task<void> task = row.call(clients);
        // The failure is the task's, ready at once: nothing was sent.
        ASSERT_TRUE(task.IsFaulted());
        if (row.parameter != nullptr) {
            // The task is moved into the helper, so its state had to be checked before this point.
            const auto error = Failure<ArgumentNullException>(std::move(task));
            ASSERT_TRUE(error);
            EXPECT_EQ(error->ParamName, row.parameter);
        } else {
            EXPECT_TRUE(Failure<JsonSerializationException>(std::move(task)));
        }
    }
    // The count is taken once after the loop and covers the rows together: a single request from
    // one of them would make it nonzero.
    EXPECT_EQ(backend.requestCount(), 0u);
}

// With an empty base the address is just the path "/", without scheme or host. Building the
// ClientSet still succeeds; the error appears when a call is made and arrives through its task as
// INVALID_ADDRESS.
TEST_F(WireFormTest, AnEmptyBaseUrlIsARelativeAddressTheHttpClientRefuses) {
    ClientSet clients("", http);
    const auto error = Failure<Engine::HttpRequestException>(clients.app.GetHelloAsync());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetKind(), Engine::HttpRequestException::Kind::INVALID_ADDRESS);
}

}  // namespace
}  // namespace Testing
