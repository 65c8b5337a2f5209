/*
 * Scripts one answer at a time on the loopback backend, calls a generated client and checks what
 * comes out: a record, a text or an ApiException with its exact message. A table of operations
 * drives the status and empty-body checks, a second table the bodies that do not fit their record,
 * and the remaining tests take up unknown members, broken UTF-8, plain text, the cheat refusal,
 * long bodies and headers. An answer is scripted before the call it is meant for, and Await or
 * Failure then steps the engine until the task is done.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "Network/Client/ClientSet.h"
#include "Network/Client/ClientTestFixture.h"

namespace Testing {
namespace {

using namespace Ondara::Network::Client;

// An operation, the route it uses and the one status that yields its result.
struct Operation {
    const char* name;
    // Makes a fresh task at every call, so one row can be run again for each scripted status.
    std::function<Engine::Task<void>(ClientSet&)> call;
    const char* method;
    const char* path;
    int success;
    // Being empty also takes the row out of the null-response test, since there is no record to
    // miss.
    std::optional<std::string> answer;  // a body that reads as its result; none for no result
};

// The request bodies are captured by value because the lambdas outlive this function; a reference
// to auth, signUp, schedule or cancel would dangle as soon as the vector is returned.
std::vector<Operation> Operations() {
    AuthRequestDto auth;
    auth.DeviceId = "dev-1";
    CreateUserDto signUp;
    signUp.Device_id = "dev-1";
    CreateNotificationRequestDto schedule;
    schedule.OnesignalId = "os-1";
    CancelNotificationRequestDto cancel;
    cancel.OnesignalId = "os-1";
    cancel.NotificationKey = "k";
    return {
        {"time", [](ClientSet& c) { return Discard(c.app.GetDatabaseTimeAsync()); }, "GET", "/getdbtime", 200,
         R"({"time":"2026-12-18T09:30:00Z"})"},
        {"sign-in", [auth](ClientSet& c) { return Discard(c.auth.AuthByGoogleIdAsync(auth)); }, "POST", "/auth/google", 201, AuthJson()},
        {"upload", [](ClientSet& c) { return c.cloudsave.SaveCloudSaveAsync("{}"); }, "POST", "/cloudsave/me", 202, std::nullopt},
        {"sign-up", [signUp](ClientSet& c) { return Discard(c.users.CreateAsync(signUp)); }, "POST", "/users", 201, USER_JSON},
        {"update", [](ClientSet& c) { return Discard(c.users.UpdateMeAsync(UpdateUserDto{})); }, "PATCH", "/users/me", 200, USER_JSON},
        {"promo", [](ClientSet& c) { return Discard(c.promo.GetAsync()); }, "GET", "/promo/me", 200, PROMO_JSON},
        {"claim", [](ClientSet& c) { return c.promo.ClaimAsync(); }, "DELETE", "/promo/me", 200, std::nullopt},
        {"leaderboard update", [](ClientSet& c) { return c.leaderboard.UpdateAsync(); }, "GET", "/leaderboard/update", 204, std::nullopt},
        {"lifetime page", [](ClientSet& c) { return Discard(c.leaderboard.GetLifetimeRankingsAsync(0, 100)); }, "GET",
         "/leaderboard/lifetime", 200, LIFETIME_PAGE_JSON},
        {"presence login", [](ClientSet& c) { return c.presence.LoginAsync(PresenceLoginDto{}); }, "POST", "/presences/me/login", 204,
         std::nullopt},
        {"heartbeat", [](ClientSet& c) { return c.presence.HeartbeatAsync(); }, "GET", "/presences/me/heartbeat", 204, std::nullopt},
        {"many presences", [](ClientSet& c) { return Discard(c.presence.GetMultipleAsync(MultiplePresenceRequestDto{})); }, "POST",
         "/presences/getMultiple", 201, PRESENCES_JSON},
        {"schedule a push", [schedule](ClientSet& c) { return Discard(c.notifications.CreateNotificationForMeAsync(schedule)); },
         "POST", "/notifications/me", 201, "{}"},
        {"withdraw a push", [cancel](ClientSet& c) { return Discard(c.notifications.CancelNotificationAsync(cancel)); }, "DELETE",
         "/notifications/me", 200, "{}"},
        {"cheat status", [](ClientSet& c) { return Discard(c.cheats.FindCheatStatusAsync()); }, "GET", "/cheats/me", 200, CHEAT_JSON},
    };
}

class AnswerTest : public ClientTest {
protected:
    // Declared in the derived class, so it is built after the backend and http it is made from,
    // and destroyed before them.
    ClientSet clients{backend.baseUrl(), http};
};

TEST_F(AnswerTest, OnlyEachOperationsOwnSuccessStatusSucceeds) {
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        // Operations without a result still get a body, which lets the failing statuses below
        // check that it is kept.
        const std::string body = op.answer.value_or("{}");
        // A 204 carries no content.
        auto answer = [&](int status) {
            return status == 204 ? BackendAnswer::NoContent(status) : BackendAnswer::Json(status, body);
        };
        // The success status comes first. Await rethrows the task's error, so a status or sample
        // body that is refused here ends the test before the failures are tried.
        backend.Script(op.method, op.path, answer(op.success));
        Await(op.call(clients));
        // The neighbouring success statuses fail, with the body kept whole.
        for (const int status : {200, 201, 202, 204, 400, 401, 404, 500}) {
            if (status == op.success) continue;
            backend.Script(op.method, op.path, answer(status));
            const auto error = Failure<ApiException>(op.call(clients));
            ASSERT_TRUE(error) << status;
            // Without a body, Response is empty as an optional and the message prints "(null)";
            // with one, both show the text as sent.
            const std::optional<std::string> text = status == 204 ? std::nullopt : std::optional<std::string>(body);
            EXPECT_EQ(error->StatusCode, status);
            EXPECT_EQ(error->Response, text);
            EXPECT_EQ(std::string(error->what()),
                      "The HTTP status code of the response was not expected (" + std::to_string(status) + ").\n\nStatus: " +
                          std::to_string(status) + "\nResponse: \n" + text.value_or("(null)"));
        }
    }
}

TEST_F(AnswerTest, ARecordSuccessWithoutARecordIsTheNullResponseError) {
    for (const Operation& op : Operations()) {
        // An operation without a result succeeds on its status alone, so an empty body is no error
        // for it.
        if (!op.answer) continue;
        SCOPED_TRACE(op.name);
        // Four ways of sending nothing: no content, an empty text, null, and null between blanks.
        // All carry the success status, so the call gets past the status check and fails on
        // reading the record.
        for (const BackendAnswer& empty : {BackendAnswer::NoContent(op.success), BackendAnswer::Json(op.success, ""),
                                           BackendAnswer::Json(op.success, "null"), BackendAnswer::Json(op.success, " null ")}) {
            backend.Script(op.method, op.path, empty);
            const auto error = Failure<ApiException>(op.call(clients));
            ASSERT_TRUE(error);
            EXPECT_EQ(error->StatusCode, op.success);
            // Here Response is an empty text, not an absent one, even for the answer that had no
            // content. After a wrong status, an answer without content leaves it absent.
            EXPECT_EQ(error->Response, "");
            EXPECT_EQ(std::string(error->what()), "Response was null which was not expected.\n\nStatus: " +
                                                       std::to_string(op.success) + "\nResponse: \n");
        }
    }
}

// A body that is not the record: the message names the record's full name.
struct Unreadable {
    const char* name;
    std::function<Engine::Task<void>(ClientSet&)> call;
    const char* method;
    const char* path;
    int status;
    // Borrowed, not owned: some rows point into local strings of the test, which therefore have to
    // live as long as the table.
    const char* body;
    const char* record;
};

// Every row sends its operation's success status, so what fails is the reading. Each user body
// differs from USER_JSON in one place, which ties the error to that one change.
TEST_F(AnswerTest, ABodyThatIsNotTheRecordNamesTheRecord) {
    const std::string user = USER_JSON;
    // Edits a fresh copy of the valid user, so changes do not add up. The piece to replace must
    // occur in USER_JSON exactly as written: if find misses, replace throws std::out_of_range. An
    // empty second argument drops the member, and the comma belongs to the piece so that the rest
    // stays valid JSON.
    auto withUser = [&](const std::string& from, const std::string& to) {
        std::string changed = user;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    const std::string noDevice = withUser(R"("device_id":"dev-1",)", "");
    const std::string nullId = withUser(R"("user_id":7)", R"("user_id":null)");
    // A username of null is fine, as USER_JSON shows; leaving the member out is not.
    const std::string noUsername = withUser(R"("username":null,)", "");
    // The opposite case to username: USER_JSON has no vantoId and reads well, but once the member
    // is there it may not be null.
    const std::string nullVanto = withUser(R"("appsflyer_id":null)", R"("appsflyer_id":null,"vantoId":null)");
    // Quotes around the number are enough to refuse it; a text is not converted to a number.
    const std::string idAsText = withUser(R"("user_id":7)", R"("user_id":"7")");
    auto me = [](ClientSet& c) { return Discard(c.users.FindMeAsync()); };
    auto page = [](ClientSet& c) { return Discard(c.leaderboard.GetLifetimeRankingsAsync(0, 100)); };
    // Planet 1 becomes the last part of the path, which is why its row scripts
    // /leaderboard/planet/1.
    auto planetPage = [](ClientSet& c) { return Discard(c.leaderboard.GetPlanetRankingsAsync(1, 0, 100)); };
    auto many = [](ClientSet& c) { return Discard(c.presence.GetMultipleAsync(MultiplePresenceRequestDto{})); };
    auto promo = [](ClientSet& c) { return Discard(c.promo.GetAsync()); };
    auto cheat = [](ClientSet& c) { return Discard(c.cheats.FindCheatStatusAsync()); };
    auto push = [](ClientSet& c) {
        CreateNotificationRequestDto body;
        body.OnesignalId = "os";
        return Discard(c.notifications.CreateNotificationForMeAsync(body));
    };
    auto login = [](ClientSet& c) {
        AuthRequestDto body;
        body.DeviceId = "d";
        return Discard(c.auth.AuthByGoogleIdAsync(body));
    };
    // The name in the message is that of the outermost record, however deep the fault lies. An
    // entry without a score is reported as LifetimeLeaderboardEntriesDto, not as the entry's type,
    // and a promo whose user lacks members is reported as Promo.
    const std::vector<Unreadable> rows = {
        {"user without device_id", me, "GET", "/users/me", 200, noDevice.c_str(), "Ondara.Network.Client.User"},
        {"user_id null", me, "GET", "/users/me", 200, nullId.c_str(), "Ondara.Network.Client.User"},
        {"username missing", me, "GET", "/users/me", 200, noUsername.c_str(), "Ondara.Network.Client.User"},
        {"vantoId null", me, "GET", "/users/me", 200, nullVanto.c_str(), "Ondara.Network.Client.User"},
        {"a number as text", me, "GET", "/users/me", 200, idAsText.c_str(), "Ondara.Network.Client.User"},
        {"malformed", me, "GET", "/users/me", 200, "{\"user_id\":", "Ondara.Network.Client.User"},
        {"an array", me, "GET", "/users/me", 200, "[]", "Ondara.Network.Client.User"},
        {"log-in without token", login, "POST", "/auth/google", 201, R"({"user":null})", "Ondara.Network.Client.FoundAuthUserDto"},
        {"entries missing", page, "GET", "/leaderboard/lifetime", 200, R"({"start":0,"stop":0})",
         "Ondara.Network.Client.LifetimeLeaderboardEntriesDto"},
        {"entries null", page, "GET", "/leaderboard/lifetime", 200, R"({"start":0,"stop":0,"entries":null})",
         "Ondara.Network.Client.LifetimeLeaderboardEntriesDto"},
        {"entry without score", page, "GET", "/leaderboard/lifetime", 200,
         R"({"start":0,"stop":0,"entries":[{"userId":1,"ranking":0}]})", "Ondara.Network.Client.LifetimeLeaderboardEntriesDto"},
        {"planet entry without planet", planetPage, "GET", "/leaderboard/planet/1", 200,
         R"({"start":0,"stop":0,"entries":[{"userId":1,"ranking":0,"score":1}]})", "Ondara.Network.Client.PlanetLeaderboardEntriesDto"},
        {"presences null", many, "POST", "/presences/getMultiple", 201, R"({"presences":null})",
         "Ondara.Network.Client.MultiplePresenceResponseDto"},
        {"presence without is_online", many, "POST", "/presences/getMultiple", 201, R"({"presences":[{"user_id":1}]})",
         "Ondara.Network.Client.MultiplePresenceResponseDto"},
        {"presence with last_login null", many, "POST", "/presences/getMultiple", 201,
         R"({"presences":[{"is_online":true,"user_id":1,"last_login":null}]})", "Ondara.Network.Client.MultiplePresenceResponseDto"},
        {"promo patch null", promo, "GET", "/promo/me", 200, R"({"id":1,"patch":null})", "Ondara.Network.Client.Promo"},
        {"promo without id", promo, "GET", "/promo/me", 200, R"({"patch":{}})", "Ondara.Network.Client.Promo"},
        {"promo with a broken user", promo, "GET", "/promo/me", 200, R"({"id":1,"user":{"user_id":1}})", "Ondara.Network.Client.Promo"},
        {"cheat without desc", cheat, "GET", "/cheats/me", 200, R"({"cheat_id":1,"user_id":2})", "Ondara.Network.Client.Cheat"},
        {"push answer not an object", push, "POST", "/notifications/me", 201, "[1]",
         "Ondara.Network.Client.CreateNotificationResponseDto"},
        {"push answer a string", push, "POST", "/notifications/me", 201, R"("ok")",
         "Ondara.Network.Client.CreateNotificationResponseDto"},
    };
    for (const Unreadable& row : rows) {
        SCOPED_TRACE(row.name);
        backend.Script(row.method, row.path, BackendAnswer::Json(row.status, row.body));
        const auto error = Failure<ApiException>(row.call(clients));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->StatusCode, row.status);
        // The body was sent, but read as a stream it is not kept, so Response stays empty and the
        // message ends after its last label.
        EXPECT_EQ(error->Response, "");
        EXPECT_EQ(std::string(error->what()), std::string("Could not deserialize the response body stream as ") + row.record +
                                                  ".\n\nStatus: " + std::to_string(row.status) + "\nResponse: \n");
        // The reading error behind the failure is passed on as InnerException.
        EXPECT_TRUE(error->InnerException);
    }
    // Read as text, the message says "string" and keeps the body.
    backend.Script("GET", "/users/me", BackendAnswer::Json(200, noDevice));
    // The switch belongs to this one client and stays on for its later calls; the fixture is built
    // anew for each test, so it does not reach the others. The body is the one from the first row,
    // which makes the two ways of reading comparable.
    clients.users.ReadResponseAsString = true;
    const auto error = Failure<ApiException>(clients.users.FindMeAsync());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Response, noDevice);
    EXPECT_TRUE(std::string(error->what()).starts_with("Could not deserialize the response body string as Ondara.Network.Client.User.\n"));
}

TEST_F(AnswerTest, RecordsKeepWhatTheyDoNotDeclareAndReadWhatMayBeAbsent) {
    // The insertion at index 1 lands just behind the opening brace, so the unknown members arrive
    // before the declared ones.
    backend.Script("GET", "/users/me",
                   BackendAnswer::Json(200, std::string(USER_JSON).insert(1, R"("level":{"a":[1,2]},"vip":true,)")));
    const User user = Await(clients.users.FindMeAsync());
    EXPECT_EQ(user.User_id, 7);
    EXPECT_FALSE(user.Username);
    EXPECT_FALSE(user.VantoId);
    EXPECT_EQ(user.Region, "DE");
    // The unknown members keep their values, nested ones included, and their order.
    EXPECT_EQ(ToJsonText(user.AdditionalProperties), R"({"level":{"a":[1,2]},"vip":true})");
    // Written back after the declared members.
    const std::string written = ToJsonText(WriteRecord(user));
    // Although level and vip came first in the body, they are written last, behind appsflyer_id.
    // Writing a record back therefore keeps the data but not the original order.
    EXPECT_TRUE(written.ends_with(R"("appsflyer_id":null,"level":{"a":[1,2]},"vip":true})")) << written;

    // The user may be missing from a log-in answer, while a missing token is refused in the table
    // of unreadable bodies.
    backend.Script("POST", "/auth/google", BackendAnswer::Json(201, R"({"access_token":"t"})"));
    AuthRequestDto auth;
    auth.DeviceId = "d";
    const FoundAuthUserDto login = Await(clients.auth.AuthByGoogleIdAsync(auth));
    EXPECT_EQ(login.Access_token, "t");
    EXPECT_FALSE(login.User);

    // One entry covers several rules: 57.0 reads as the number 57, client_version may be null,
    // last_login may be left out, and x is not a declared member.
    backend.Script("POST", "/presences/getMultiple",
                   BackendAnswer::Json(201, R"({"presences":[{"is_online":true,"user_id":57.0,"client_version":null,"x":1}]})"));
    const auto presences = Await(clients.presence.GetMultipleAsync(MultiplePresenceRequestDto{}));
    ASSERT_EQ(presences.Presences->size(), 1u);
    const FoundPresenceDto& presence = presences.Presences->front();
    EXPECT_EQ(presence.User_id, 57);
    EXPECT_FALSE(presence.Client_version);
    // A last_login that is left out becomes the smallest date instead of an error. Sent as null,
    // it would be refused.
    EXPECT_EQ(presence.Last_login.ToIso8601(), "0001-01-01T00:00:00+00:00");
    // Just x is counted; the null client_version is a declared member and does not end up here.
    EXPECT_EQ(presence.AdditionalProperties.size(), 1u);

    // The time keeps the offset it came with. Converted to UTC, 09:30:00.25 at -05:30 would be
    // 15:00:00.25, so hour 9 shows that the clock time was left alone, and the text form gives
    // back the same fraction and offset.
    backend.Script("GET", "/getdbtime", BackendAnswer::Json(200, R"({"time":"2026-12-18T09:30:00.25-05:30"})"));
    const DatabaseTimeDto time = Await(clients.app.GetDatabaseTimeAsync());
    EXPECT_EQ(time.Time.offset, -Engine::TimeSpan(5, 30, 0));
    EXPECT_EQ(time.Time.clockTime.Hour(), 9);
    EXPECT_EQ(time.Time.ToIso8601(), "2026-12-18T09:30:00.25-05:30");

    // The patch is kept as free JSON, so an array is as good as an object; only the explicit null
    // is refused above.
    backend.Script("GET", "/promo/me", BackendAnswer::Json(200, R"({"id":1,"patch":[1,"a"]})"));
    const Promo promo = Await(clients.promo.GetAsync());
    EXPECT_EQ(promo.Patch, Json::parse(R"([1,"a"])"));
}

// The body is read as UTF-8 text: each ill-formed part of it becomes one
// U+FFFD, and the record around it still reads.
TEST_F(AnswerTest, IllFormedUtf8InARecordIsReplacedWhileReading) {
    struct Row {
        const char* name;
        std::string sent;
        std::string read;
    };
    // U+FFFD written as its three UTF-8 bytes.
    const std::string R = "\xEF\xBF\xBD";
    // The number of replacements depends on how far a sequence was still valid. F0 9F 98 is a
    // proper start of a four-byte character, so the three bytes give one mark and the x survives.
    // C0 can never start a character and AF cannot stand alone, which gives two. After ED the byte
    // A0 is not allowed, so ED, A0 and 80 each count for themselves and give three.
    const std::vector<Row> rows = {
        {"a Latin-1 letter", "Ren\xE9", "Ren" + R},
        {"a cut four-byte sequence", "\xF0\x9F\x98x", R + "x"},
        {"an overlong slash", "\xC0\xAF", R + R},
        {"an encoded surrogate", "\xED\xA0\x80", R + R + R},
        {"well formed", "\xE2\x82\xAC \xC3\xBC", "\xE2\x82\xAC \xC3\xBC"},
    };
    for (const Row& row : rows) {
        std::string body = USER_JSON;
        // The four characters are DE with its quotes. The new bytes go in raw, without JSON
        // escapes, so the reader itself has to deal with them.
        body.replace(body.find("\"DE\""), 4, "\"" + row.sent + "\"");
        backend.Script("GET", "/users/me", BackendAnswer::Json(200, body));
        const User user = Await(clients.users.FindMeAsync());
        EXPECT_EQ(user.Region, row.read) << row.name;
        // The members around the damaged text have to be read as usual.
        EXPECT_EQ(user.User_id, 7) << row.name;
    }
    // Outside a text it is still no JSON.
    backend.Script("GET", "/users/me", BackendAnswer::Json(200, "{\"user_id\":7\xFF}"));
    const auto broken = Failure<ApiException>(clients.users.FindMeAsync());
    ASSERT_TRUE(broken);
    EXPECT_TRUE(std::string(broken->what()).starts_with("Could not deserialize the response body stream as Ondara.Network.Client.User."));
}

TEST_F(AnswerTest, TextResultsAreTheBodyAsItCame) {
    struct Row {
        BackendAnswer answer;
        std::optional<std::string> text;
    };
    // An empty body gives an empty text, while no content gives no text at all. The quoted row
    // keeps its quotation marks, since the body is handed over without being parsed as JSON, even
    // when it is sent as JSON.
    const std::vector<Row> rows = {
        {BackendAnswer::Text(200, "Hello World!"), "Hello World!"},
        {BackendAnswer::Text(200, "Hello"), "Hello"},
        {BackendAnswer::Text(200, ""), ""},
        {BackendAnswer::NoContent(200), std::nullopt},
        {BackendAnswer::Json(200, R"("quoted")"), R"("quoted")"},
        {BackendAnswer::Json(200, "{\"m\":\"\xC3\xBC\"}"), "{\"m\":\"\xC3\xBC\"}"},
    };
    for (const Row& row : rows) {
        // Both operations that return plain text get the same answer, so they are held to the same
        // rules.
        backend.Script("GET", "/", row.answer);
        backend.Script("GET", "/cloudsave/me", row.answer);
        EXPECT_EQ(Await(clients.app.GetHelloAsync()), row.text);
        EXPECT_EQ(Await(clients.cloudsave.GetCloudSaveAsync()), row.text);
    }
    // An absent body also stays absent in an error: Response is empty as an optional and the
    // message says "(null)", unlike the empty text of a refused cheat status.
    backend.Script("GET", "/cloudsave/me", BackendAnswer::NoContent(404));
    const auto missing = Failure<ApiException>(clients.cloudsave.GetCloudSaveAsync());
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->StatusCode, 404);
    EXPECT_FALSE(missing->Response);
    EXPECT_EQ(std::string(missing->what()), "The HTTP status code of the response was not expected (404).\n\nStatus: 404\nResponse: \n(null)");
}

TEST_F(AnswerTest, TheCheatRefusalHasItsOwnMessageAndEmptyText) {
    // The 403 is the status this client treats apart. An absent body becomes an empty text here,
    // so the message ends after its label instead of printing "(null)".
    backend.Script("GET", "/cheats/me", BackendAnswer::NoContent(403));
    auto error = Failure<ApiException>(clients.cheats.FindCheatStatusAsync());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->StatusCode, 403);
    EXPECT_EQ(error->Response, "");
    EXPECT_EQ(std::string(error->what()), "A server side error occurred.\n\nStatus: 403\nResponse: \n");
    // The label is 15 characters long and three line breaks follow, so the first 18 characters
    // show that nothing stands where the body would be.
    EXPECT_EQ(error->ToString().substr(0, 18), "HTTP Response: \n\n\n");

    // With a body, the same refusal keeps it whole.
    backend.Script("GET", "/cheats/me", BackendAnswer::Json(403, R"({"message":"Forbidden"})"));
    error = Failure<ApiException>(clients.cheats.FindCheatStatusAsync());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Response, R"({"message":"Forbidden"})");

    // The desc must be present but may be null, the user may be left out, and note is kept as an
    // undeclared member.
    backend.Script("GET", "/cheats/me", BackendAnswer::Json(200, R"({"cheat_id":1,"user_id":2,"desc":null,"note":"x"})"));
    const Cheat cheat = Await(clients.cheats.FindCheatStatusAsync());
    EXPECT_FALSE(cheat.Desc);
    EXPECT_FALSE(cheat.User);
    EXPECT_EQ(cheat.AdditionalProperties["note"], "x");
}

TEST_F(AnswerTest, ALongErrorBodyIsCutInTheMessageAndWholeInResponse) {
    // Of the 2000 characters the message repeats the first 512 with no sign of the cut, so code
    // that needs the full body has to take it from Response.
    const std::string body(2000, 'e');
    backend.Script("GET", "/leaderboard/update", BackendAnswer::Text(500, body));
    const auto error = Failure<ApiException>(clients.leaderboard.UpdateAsync());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Response, body);
    EXPECT_EQ(std::string(error->what()),
              "The HTTP status code of the response was not expected (500).\n\nStatus: 500\nResponse: \n" + std::string(512, 'e'));
}

TEST_F(AnswerTest, ErrorsCarryTheAnswersHeaders) {
    BackendAnswer answer = BackendAnswer::Json(500, "{}");
    // The same name twice does not overwrite: both values are collected under it in the order they
    // were sent.
    answer.headers = {{"X-Request-Id", "abc"}, {"X-Request-Id", "def"}};
    backend.Script("GET", "/users/me", answer);
    const auto error = Failure<ApiException>(clients.users.FindMeAsync());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Headers.at("X-Request-Id"), (std::vector<std::string>{"abc", "def"}));
    // This header is not set above; it comes with the JSON answer and is reported beside the
    // others.
    EXPECT_EQ(error->Headers.at("Content-Type"), (std::vector<std::string>{"application/json"}));
}

}  // namespace
}  // namespace Testing
