/*
 * Checks that the loopback backend keeps its own state the way the other tests count on: accounts,
 * cloud saves, promos, usernames, boards, presence, cheat entries and scheduled pushes. SignIn
 * comes first, since it creates the account if needed and puts the token on the shared http; later
 * calls then run as that device until the next SignIn. What the clients cannot set up is changed
 * directly through WithState.
 */
#include <gtest/gtest.h>

#include "Network/Client/ClientSet.h"
#include "Network/Client/ClientTestFixture.h"

namespace Testing {
namespace {

using namespace Ondara::Network::Client;

// The loopback backend's own model, driven through the real clients the way
// the session will drive it.
class LoopbackBackendTest : public ClientTest {
protected:
    // Signs in as the device, creating the account on a 400 as the session
    // does, and puts the token on the shared client.
    FoundAuthUserDto SignIn(const std::string& deviceId, std::optional<std::string> googleId = std::nullopt) {
        // The first attempt tells whether the account exists. If it does not, the account is
        // created with the same ids and the log-in repeated, because the token is taken from the
        // log-in answer and not from the sign-up.
        AuthRequestDto login;
        login.DeviceId = deviceId;
        login.MobileId = googleId;
        auto first = FailureOrResult(clients.auth.AuthByGoogleIdAsync(login));
        if (!first) {
            CreateUserDto signUp;
            signUp.Device_id = deviceId;
            signUp.Google_id = googleId;
            signUp.Region = "DE";
            Await(clients.users.CreateAsync(signUp));
            first = Await(clients.auth.AuthByGoogleIdAsync(login));
        }
        // The header is shared by all clients, so signing in a second device switches every later
        // call over to it.
        http.DefaultRequestHeaders().Set("Authorization", "Bearer " + *first->Access_token);
        return *first;
    }

    // Turns the expected refusal into an empty result. Another status fails the test but still
    // returns empty, so SignIn goes on to the sign-up; an exception of another type passes
    // through.
    std::optional<FoundAuthUserDto> FailureOrResult(Engine::Task<FoundAuthUserDto> task) {
        StepUntilCompleted(engine, task);
        try {
            return task.GetResult();
        } catch (const ApiException& error) {
            EXPECT_EQ(error.StatusCode, 400);
            return std::nullopt;
        }
    }

    // Returns 0 when there is no ApiException to take a status from; Failure has already marked
    // the test as failed by then.
    template <typename T>
    int StatusOf(Engine::Task<T> task) {
        const auto error = Failure<ApiException>(std::move(task));
        return error ? error->StatusCode : 0;
    }

    void Upload(const std::string& save) { Await(clients.cloudsave.SaveCloudSaveAsync(save)); }

    // Needs the backend's address and http, which the base class has built by this point.
    ClientSet clients{backend.baseUrl(), http};
};

TEST_F(LoopbackBackendTest, AccountsAreFoundByDeviceAndByTheGameServicesId) {
    const FoundAuthUserDto first = SignIn("dev-1", "g-1");
    ASSERT_TRUE(first.User);
    EXPECT_EQ(first.User->Device_id, "dev-1");
    EXPECT_EQ(first.User->Region, "DE");
    EXPECT_TRUE(first.User->VantoId);
    EXPECT_EQ(backend.requestCount(), 3u);  // 400, sign-up, sign-in
    // A new device with the same game-services id finds the same account.
    http.DefaultRequestHeaders().Remove("Authorization");
    // The device is unknown to the backend, so g-1 alone has to lead to the account.
    AuthRequestDto login;
    login.DeviceId = "dev-2";
    login.MobileId = "g-1";
    EXPECT_EQ(Await(clients.auth.AuthByGoogleIdAsync(login)).User->User_id, first.User->User_id);
    // The device's account exists: a second sign-up is refused.
    CreateUserDto again;
    again.Device_id = "dev-1";
    // The token was removed above, so this also shows that signing up is answered without one.
    EXPECT_EQ(StatusOf(clients.users.CreateAsync(again)), 409);
    http.DefaultRequestHeaders().Set("Authorization", "Bearer nonsense");
    EXPECT_EQ(StatusOf(clients.users.FindMeAsync()), 401);
}

TEST_F(LoopbackBackendTest, TheCloudSaveIsTheTextOfTheLastUpload) {
    SignIn("dev-1");
    // An account without an upload has no save, which is a 404 and not an empty text.
    EXPECT_EQ(StatusOf(clients.cloudsave.GetCloudSaveAsync()), 404);
    Upload(R"({"money":"1"})");
    Upload(R"({"lifetimeearnings":"250.5","map":"2","name":"\"q\" \u00fc"})");
    EXPECT_EQ(Await(clients.cloudsave.GetCloudSaveAsync()), R"({"lifetimeearnings":"250.5","map":"2","name":"\"q\" \u00fc"})");
    // Each account has its own copy.
    SignIn("dev-2");
    // Signing in as dev-2 has changed the token, so the save of dev-1 is out of reach.
    EXPECT_EQ(StatusOf(clients.cloudsave.GetCloudSaveAsync()), 404);
}

TEST_F(LoopbackBackendTest, OnePendingPromoIsFetchedThenClaimed) {
    const double userId = SignIn("dev-1").User->User_id;
    EXPECT_EQ(StatusOf(clients.promo.GetAsync()), 404);
    // The promo is put into the state by hand and tied to this user's id.
    backend.WithState([&](BackendState& state) {
        BackendState::PendingPromo promo;
        promo.id = 9;
        promo.popupText = "A gift";
        promo.patch = BackendState::Json{{"diamond", "500"}};
        state.SetPromo(userId, promo);
    });
    const Promo promo = Await(clients.promo.GetAsync());
    EXPECT_EQ(promo.Popup_text, "A gift");
    EXPECT_EQ(ToJsonText(*promo.Patch), R"({"diamond":"500"})");
    // Fetching leaves the promo pending; the claim is what removes it. The state is checked first
    // and then the answer the client gets, which is the same 404 as before the promo existed.
    Await(clients.promo.ClaimAsync());
    EXPECT_FALSE(backend.WithState([&](BackendState& state) { return state.HasPromo(userId); }));
    EXPECT_EQ(StatusOf(clients.promo.GetAsync()), 404);
}

TEST_F(LoopbackBackendTest, UsernamesAreRefusedForTwoReasons) {
    SignIn("dev-1");
    backend.WithState([](BackendState& state) {
        // The listed word is lower case, yet so_Rude_1 is refused: the word is found inside a
        // longer name and regardless of case.
        state.SetProfanity({"rude"});
        return 0;
    });
    struct Row {
        const char* name;
        const char* reason;  // null: taken
    };
    for (const Row& row : {Row{"a b", "Invalid username"}, Row{"x", "Invalid username"}, Row{"so_Rude_1", "Profanity"},
                           Row{"Astro_1", nullptr}}) {
        SCOPED_TRACE(row.name);
        UpdateUserDto rename;
        rename.Username = row.name;
        // Without a reason the rename must succeed, and the answer already carries the new name.
        if (row.reason == nullptr) {
            EXPECT_EQ(Await(clients.users.UpdateMeAsync(rename)).Username, row.name);
            continue;
        }
        const auto error = Failure<ApiException>(clients.users.UpdateMeAsync(rename));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->StatusCode, 400);
        // Both refusals are a 400, so only the message in the body tells them apart.
        EXPECT_EQ(Json::parse(*error->Response)["message"], row.reason);
    }
    // A separate request shows that the name was stored and not just echoed.
    EXPECT_EQ(Await(clients.users.FindMeAsync()).Username, "Astro_1");
}

TEST_F(LoopbackBackendTest, BoardsRankTheUploadedEarningsAndPresenceFollowsHeartbeats) {
    // Both ids are kept, because after the second sign-in the calls run as dev-2.
    const double low = SignIn("dev-1").User->User_id;
    Upload(R"({"lifetimeearnings":"10","map":"1"})");
    const double high = SignIn("dev-2").User->User_id;
    Upload(R"({"lifetimeearnings":"900","map":"1"})");
    // Asked for after both uploads, so that the boards read below include them.
    Await(clients.leaderboard.UpdateAsync());
    // Sent with the token of dev-2, so only that account comes online.
    Await(clients.presence.LoginAsync(PresenceLoginDto{}));
    const auto page = Await(clients.leaderboard.GetLifetimeRankingsAsync(0, 100));
    ASSERT_EQ(page.Entries->size(), 2u);
    EXPECT_EQ(page.Entries->at(0).UserId, high);
    // Rankings start at 0: the account with 900 has rank 0 and the one with 10 has rank 1.
    EXPECT_EQ(page.Entries->at(1).Ranking, 1);
    // The score of dev-2, who is signed in; its save has map 1, which puts it on the board of
    // planet 1.
    EXPECT_EQ(Await(clients.leaderboard.GetPlanetRankingOfMeAsync(1)).Score, 900);
    // Neither save is on map 2, so the page is empty rather than an error.
    EXPECT_EQ(Await(clients.leaderboard.GetPlanetRankingsAsync(2, 0, 100)).Entries->size(), 0u);
    MultiplePresenceRequestDto ids;
    // No account has the id 99, so three ids bring back two presences: low, which is offline, and
    // high, which is online.
    ids.Ids = std::vector<double>{low, high, 99};
    const auto presences = Await(clients.presence.GetMultipleAsync(ids));
    ASSERT_EQ(presences.Presences->size(), 2u);
    EXPECT_FALSE(presences.Presences->at(0).Is_online);
    EXPECT_TRUE(presences.Presences->at(1).Is_online);
}

TEST_F(LoopbackBackendTest, OnlyAllowedAccountsGetTheirCheatEntry) {
    const double userId = SignIn("dev-1").User->User_id;
    // An account is not on the list by default.
    EXPECT_EQ(StatusOf(clients.cheats.FindCheatStatusAsync()), 403);
    backend.WithState([&](BackendState& state) {
        // The change counts at once, for the token already in use.
        state.AllowCheats(userId);
        return 0;
    });
    EXPECT_EQ(Await(clients.cheats.FindCheatStatusAsync()).User_id, userId);
    // The stand-alone backend's switch: every account, also a new one.
    backend.WithState([](BackendState& state) {
        state.AllowCheatsForEveryone(true);
        return 0;
    });
    const double other = SignIn("dev-2").User->User_id;
    EXPECT_EQ(Await(clients.cheats.FindCheatStatusAsync()).User_id, other);
}

TEST_F(LoopbackBackendTest, ScheduledPushesAreKeptByDeviceAndKey) {
    SignIn("dev-1");
    CreateNotificationRequestDto create;
    create.OnesignalId = "os-1";
    // The key inside the schedule is what the cancellation below has to repeat, together with the
    // same OnesignalId.
    create.Schedule = ScheduleDto{"2026-12-18T09:30:00.0000000Z", "turret_ready", Json::object()};
    Await(clients.notifications.CreateNotificationForMeAsync(create));
    EXPECT_EQ(backend.WithState([](BackendState& state) { return state.scheduledNotifications().size(); }), 1u);
    CancelNotificationRequestDto cancel;
    cancel.OnesignalId = "os-1";
    cancel.NotificationKey = "turret_ready";
    Await(clients.notifications.CancelNotificationAsync(cancel));
    // The entry is gone and not just marked, so the count falls from 1 back to 0.
    EXPECT_EQ(backend.WithState([](BackendState& state) { return state.scheduledNotifications().size(); }), 0u);
}

}  // namespace
}  // namespace Testing
