/*
 * Plays the network session's start-up against a scripted loopback backend and checks what it
 * sent, stored and logged. A test prepares scripted answers or Settings, calls Start, then steps
 * time with Run or RunUntil until a session field or a request count tells how far the chain came.
 * IsConnected follows the connection check, User the sign-in, and IsDataLoaded the end of the
 * chain. Scripted answers repeat until ClearScripts, so a retry succeeds only after they are
 * cleared. Scripts and changes to the settings come before Start wherever the chain has to meet
 * them on its first run.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Platform/Application.h"
#include "Network/NetworkManager.h"
#include "SessionTestFixture.h"
#include "support/Backend/StallingServers.h"

namespace Testing {
namespace {

using Level = Engine::Log::Level;

// The routes of the start-up chain, in the order they reached the backend.
std::vector<std::string> Routes(const LoopbackBackend& backend) {
    std::vector<std::string> routes;
    // One space joins method and path, so an expected entry has to be spelled the same way, as in
    // "POST /users".
    for (const RecordedRequest& request : backend.requests()) routes.push_back(request.method + " " + request.path);
    return routes;
}

TEST_F(SessionTest, AFreshDeviceCreatesItsAccountSignsInAndStartsTheSync) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 5));
    // The sign-in appears twice: the first finds no account for the device, POST /users makes one,
    // and the second signs in to it. The steps behind it run one after another, so the whole list
    // can be compared in order.
    const std::vector<std::string> expected{"GET /", "POST /auth/google", "POST /users", "POST /auth/google",
                                            "POST /presences/me/login", "GET /getdbtime", "GET /promo/me",
                                            "GET /cloudsave/me"};
    std::vector<std::string> routes = Routes(backend);
    // The identity updates run beside the chain; only the region one sends (the account has "DE").
    std::erase(routes, "PATCH /users/me");
    EXPECT_EQ(routes, expected);
    ASSERT_TRUE(session->User.has_value());
    EXPECT_FALSE(session->Token.empty());
    EXPECT_TRUE(session->IsConnected);
    const std::string device = Engine::Application::deviceUniqueIdentifier();
    EXPECT_EQ(session->deviceUniqueIdentifier, device);
    backend.WithState([&](BackendState& state) {
        const BackendState::Account* account = state.FindByDevice(device);
        // Inside the lambda a failed ASSERT returns from the lambda only. It keeps a null account
        // from being read, while the checks after WithState still run.
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(account->region, std::optional<std::string>("DE"));
        EXPECT_EQ(account->clientVersion, std::optional<std::string>(Engine::Application::version()));
    });
    // The session's log never shows a device id whole.
    for (const LogCapture::Line& line : log.Lines()) EXPECT_EQ(line.text.find(device), std::string::npos) << line.text;
    // The mask keeps the last four characters of the id. With an id shorter than four, the
    // unsigned subtraction would wrap and substr would throw.
    EXPECT_TRUE(log.Contains(Level::INFO, "[NetworkManager] Device specific ids initialized. Device Id: ****" +
                                              device.substr(device.size() - 4)));
    EXPECT_TRUE(log.Contains(Level::WARNING, "[NetworkManager] Authentication failed. Trying to create an account."));
}

TEST_F(SessionTest, AKnownDeviceSignsInWithoutANewAccount) {
    // The account has to exist before Start, because the first sign-in already looks for it. One
    // sign-in and no creation then prove that it was found.
    backend.WithState([](BackendState& state) { state.AddAccount(Engine::Application::deviceUniqueIdentifier()); });
    Start();
    ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 5));
    EXPECT_EQ(Count("POST", "/users"), 0u);
    EXPECT_EQ(Count("POST", "/auth/google"), 1u);
}

TEST_F(SessionTest, AnAnswerOtherThanHelloWorldFailsTheCheckEveryTenSeconds) {
    // The status is 200, so it is the body alone that makes the check fail.
    backend.Script("GET", "/", BackendAnswer::Text(200, "Hello World!\n"));
    Start();
    // Checks fall at 0, 10 and 20 s; the next would come at 30 s, which leaves 5 s of margin for
    // the count below.
    Run(25);
    EXPECT_EQ(Count("GET", "/"), 3u);  // at 0, 10 and 20 s
    EXPECT_EQ(Count("POST", "/auth/google"), 0u);
    EXPECT_FALSE(session->IsConnected);
    EXPECT_TRUE(log.Contains(Level::ERROR, "[NetworkManager] Connection failed! Trying again in 10 seconds. Error: Result is not hello world!"));
    // A paused game holds the wait.
    engine.SetTimeScale(0);
    // At time scale 1 these 30 s would hold three more checks, due at 30, 40 and 50 s. With game
    // time standing at 25 s the count has to stay at 3.
    Run(30);
    EXPECT_EQ(Count("GET", "/"), 3u);
    engine.SetTimeScale(1);
    backend.ClearScripts();
    // About 5 s of the wait are left after the pause; 11 s would cover even a full ten-second wait
    // and the chain behind it.
    ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 11));
}

TEST_F(SessionTest, SignInRefusalsWaitTwentySecondsWithoutCreatingAnAccount) {
    for (const int status : {401, 500}) {
        SCOPED_TRACE(status);
        // The body says statusCode 0, so the 401 or 500 expected in the log can only come from the
        // HTTP status.
        backend.Script("POST", "/auth/google", BackendAnswer::Json(status, R"({"statusCode":0,"message":"no"})"));
        // The backend counts over the whole test, so the second status starts with the requests of
        // the first. Only the difference belongs to this pass.
        const std::size_t before = Count("POST", "/auth/google");
        auto* manager = Start();
        // The two runs stand on either side of the twenty-second wait: one attempt after 19 s, two
        // after 21 s.
        Run(19);
        EXPECT_EQ(Count("POST", "/auth/google") - before, 1u);
        Run(2);
        EXPECT_EQ(Count("POST", "/auth/google") - before, 2u);
        EXPECT_EQ(Count("POST", "/users"), 0u);
        EXPECT_TRUE(log.Contains(Level::ERROR, "[NetworkManager] Authentication failed! Trying again in 20 seconds. Error code: " +
                                                   std::to_string(status)));
        // The old session has to be gone before the next Start, since a new one destroys itself
        // while Instance is set. The short run gives the destruction its frames.
        Engine::Destroy(manager->gameObject());
        Run(0.1);
        ASSERT_EQ(NetworkManager::Instance, nullptr);
    }
}

TEST_F(SessionTest, ASignUpLooksTheRegionUpOnceAndSendsIt) {
    backend.Script("GET", "/geo", BackendAnswer::Json(200, R"({"status":"success","countryCode":"FR"})"));
    NetworkManager::Settings settings = Settings();
    // An empty region from the device is what makes the session ask the look-up address.
    settings.deviceRegion = [] { return std::string(); };
    Start(std::move(settings));
    ASSERT_TRUE(RunUntil([&] { return session->User.has_value(); }, 5));
    const auto lookups = Requests("GET", "/geo");
    ASSERT_EQ(lookups.size(), 1u);
    // The look-up can go to a public service, so it must not carry the session's credentials.
    EXPECT_FALSE(lookups[0].Header("Authorization").has_value());
    EXPECT_EQ(session->countryCode, "FR");
    // The search text has no blanks, so it matches compact JSON only. With no request at all,
    // at(0) throws instead of reading past the end.
    EXPECT_NE(Requests("POST", "/users").at(0).body.find(R"("region":"FR")"), std::string::npos);
    EXPECT_TRUE(log.Contains(Level::ERROR, "Couldn't initialize region locally. Trying to get from a remote server."));
}

// The desktop sets no look-up address: a game pointed at the loopback backend
// asks that backend, so no run of the tests or of `make backend` play reaches
// outside the machine; only a real backend leaves it to the public service.
TEST_F(SessionTest, WithoutALookUpAddressTheLoopbackBackendAnswersTheRegion) {
    NetworkManager::Settings settings = Settings();
    settings.regionLookupUrl.clear();
    settings.deviceRegion = [] { return std::string(); };
    Start(std::move(settings));
    ASSERT_TRUE(RunUntil([&] { return session->User.has_value(); }, 5));
    EXPECT_EQ(Requests("GET", "/geo").size(), 1u);
    // Nothing is scripted for /geo here, so "US" is the loopback backend's own answer.
    EXPECT_EQ(session->countryCode, "US");
    EXPECT_NE(Requests("POST", "/users").at(0).body.find(R"("region":"US")"), std::string::npos);

    const struct {
        const char* setting;
        const char* rootUrl;
        std::string lookUp;
    } table[] = {
        {"", "http://[::1]:8080/", "http://[::1]:8080/geo"},
        {"", "http://127.0.0.1:1@ondara.invalid:9/", NetworkManager::PUBLIC_REGION_LOOKUP_URL},
        {"", "https://ondara.invalid/", NetworkManager::PUBLIC_REGION_LOOKUP_URL},
        {"http://127.0.0.1:9/where", "https://ondara.invalid/", "http://127.0.0.1:9/where"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(NetworkManager::RegionLookupUrlFor(row.setting, row.rootUrl), row.lookUp) << row.rootUrl;
    }
}

TEST_F(SessionTest, ASlowRegionLookUpHoldsTheSignUpForFourSecondsAtMost) {
    SilentServer geolocation;
    NetworkManager::Settings settings = Settings();
    settings.deviceRegion = [] { return std::string(); };
    settings.regionLookupUrl = geolocation.baseUrl();
    Start(std::move(settings));
    // Frames go on while the look-up hangs: wait for answers only until it is asked.
    int framesAfterLookUp = 0;
    // The bound is 600 frames, ten seconds at 60 frames a second, so a sign-up that never comes
    // ends the loop instead of hanging the test.
    for (int i = 0; i < 60 * 10 && Count("POST", "/users") == 0; ++i) {
        // Read before the step, so the frame that writes the line is not itself counted as one
        // after the look-up.
        const bool askedRegion = log.Contains(Level::ERROR, "Couldn't initialize region locally.");
        if (!askedRegion && session->RequestsInFlight()) engine.runtime().mainThread().WaitForWork(std::chrono::seconds(5));
        engine.Step();
        framesAfterLookUp += askedRegion ? 1 : 0;
    }
    // Frames step faster than real time here, so the last request may still be on its way when the
    // loop ends. The three are the check, the sign-in and the creation; the look-up goes to the
    // other server.
    ASSERT_TRUE(backend.WaitForRequests(3, std::chrono::seconds(10)));
    // Four seconds are 240 frames; two are allowed for the frames at either end, so 238 pass.
    EXPECT_GE(framesAfterLookUp, 4 * 60 - 2);
    const auto created = Requests("POST", "/users");
    ASSERT_EQ(created.size(), 1u);
    // The device's empty answer is what the sign-up has; it is sent as it is.
    EXPECT_NE(created[0].body.find(R"("region":"")"), std::string::npos) << created[0].body;
}

TEST_F(SessionTest, ATokenWithoutAnAccountWaitsBeforeSigningInAgain) {
    // A token with a null user does not count as signed in, although the status is 200. The next
    // attempt comes after the same twenty seconds as after a refusal: one request at 19 s, two at
    // 21 s.
    backend.Script("POST", "/auth/google", BackendAnswer::Json(200, R"({"user":null,"access_token":"t"})"));
    Start();
    Run(19);
    EXPECT_EQ(Count("POST", "/auth/google"), 1u);
    Run(2);
    EXPECT_EQ(Count("POST", "/auth/google"), 2u);
    EXPECT_FALSE(session->User.has_value());
}

TEST_F(SessionTest, ANetworkFailureOfTheSignInEndsTheRunAndTheNextSceneResumesThere) {
    BackendAnswer dropped;
    // The connection closes without any HTTP answer, which the session treats differently from an
    // error status.
    dropped.dropConnection = true;
    backend.Script("POST", "/auth/google", dropped);
    Start();
    Run(1);
    EXPECT_TRUE(session->IsConnected);
    // Twice the twenty seconds of a refusal pass without a second attempt: this run has ended and
    // only a new scene starts another.
    Run(40);
    EXPECT_EQ(Count("POST", "/auth/google"), 1u);
    EXPECT_FALSE(session->IsDataLoaded);
    backend.ClearScripts();
    LoadOtherScene();
    ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 5));
    EXPECT_EQ(Count("GET", "/"), 1u);  // the check is done once per app run
}

TEST_F(SessionTest, ASceneLoadRepeatsTheLoginUpdatesAndServerTimeOnly) {
    NetworkManager::Settings settings = Settings();
    settings.deviceRegion = [] { return std::string(); };
    settings.regionLookupUrl = backend.baseUrl() + "/geo";
    // With no country code from the look-up either, the account stays without a region. That is
    // why the region update is sent again on the next scene load.
    backend.Script("GET", "/geo", BackendAnswer::Json(200, R"({"countryCode":null})"));
    settings.pushServiceInitialized = [] { return true; };
    settings.pushServiceId = [] { return std::string("push-1"); };
    Start(std::move(settings));
    ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 5));
    // The updates run beside the chain and may land after IsDataLoaded, so they get half a second
    // before they are counted.
    Run(0.5);
    const std::size_t logins = Count("POST", "/presences/me/login");
    const std::size_t patches = Count("PATCH", "/users/me");
    EXPECT_EQ(logins, 1u);
    EXPECT_EQ(patches, 2u);  // the region (the account has none) and the push id
    LoadOtherScene();
    Run(0.5);
    EXPECT_EQ(Count("GET", "/"), 1u);
    EXPECT_EQ(Count("POST", "/auth/google"), 2u);  // the sign-up's and the first sign-in's
    EXPECT_EQ(Count("POST", "/presences/me/login"), 2u);
    EXPECT_EQ(Count("GET", "/getdbtime"), 2u);
    EXPECT_EQ(Count("PATCH", "/users/me"), 4u);
}

TEST_F(SessionTest, ASecondSessionObjectDestroysItselfAndStartsNothing) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 5));
    // The first session has finished its chain and its first upload is 20 s away, so a request
    // within the next second could only come from the second object.
    const std::size_t before = backend.requestCount();
    auto* second = Engine::GameObject::Create("NetworkManager")->AddComponent<NetworkManager>(Settings());
    (void)second;
    Run(1);
    EXPECT_EQ(NetworkManager::Instance, session);
    EXPECT_EQ(backend.requestCount(), before);
}

TEST_F(SessionTest, ASceneLoadDuringTheSignUpAwaitsTheCreationInFlight) {
    backend.Script("POST", "/users", BackendAnswer::Json(500, R"({"statusCode":500,"message":"busy"})"));
    Start();
    ASSERT_TRUE(RunUntil([&] { return Count("POST", "/users") == 1; }, 5));
    // The creation was answered with 500 and is waiting to try again, so the scene load falls in
    // the middle of it.
    Run(1);
    LoadOtherScene();
    Run(2);
    EXPECT_EQ(Count("POST", "/users"), 1u);  // the new run waits for the creation instead of making its own
    backend.ClearScripts();
    ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 12));
    EXPECT_EQ(Count("POST", "/users"), 2u);  // the one retry of the single creation
    // Two requests alone could also be two creations. The line is logged once per creation and not
    // per attempt, so one line proves that the second request was a retry.
    std::size_t creations = 0;
    for (const LogCapture::Line& line : log.Lines()) creations += line.text == "[NetworkManager] Creating a user..." ? 1 : 0;
    EXPECT_EQ(creations, 1u);
}

TEST(SessionUrlTest, OnlyHttpsOrTheLoopbackAddressIsAccepted) {
    // The scheme and host compare without regard to case, and plain http needs the whole host to
    // be a loopback one. A prefix is not enough: "localhost.ondara.invalid" begins like an
    // accepted name and is refused. An https address still needs a host, and a blank or a missing
    // scheme refuses the address.
    const struct {
        const char* url;
        bool accepted;
    } cases[] = {
        {"https://ondara.invalid", true},
        {"https://ondara.invalid/", true},
        {"HTTPS://ONDARA.INVALID/v3", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost", true},
        {"http://LocalHost:9/", true},
        {"http://[::1]:8080/", true},
        {"http://127.0.0.1:1@ondara.invalid:9/", false},  // the host is after the user part
        {"http://localhost@ondara.invalid/", false},
        {"http://localhost.ondara.invalid/", false},
        {"http://127.0.0.1.ondara.invalid", false},
        {"http://ondara.invalid", false},
        {"http://[::2]/", false},
        {"ftp://127.0.0.1", false},
        {"127.0.0.1:8080", false},
        {"https://", false},
        {"http://127.0.0.1 /", false},
        {"", false},
    };
    for (const auto& entry : cases) EXPECT_EQ(NetworkManager::IsAcceptableRootUrl(entry.url), entry.accepted) << entry.url;
}

TEST_F(SessionTest, ARemoteUrlIsUsedOnlyWhenAcceptable) {
    NetworkManager::Settings settings = Settings();
    // The value arrives inside JSON quotes, and the address in them is plain http to a host that
    // is not loopback. Refusing it must not stop the start-up: the session keeps the configured
    // address and connects there.
    settings.remoteRootUrl = [] { return std::string("\"http://backend.example.org\""); };
    Start(std::move(settings));
    ASSERT_TRUE(RunUntil([&] { return session->IsConnected; }, 5));
    EXPECT_EQ(session->NetworkRootUrl(), backend.baseUrl());
    EXPECT_TRUE(log.Contains(Level::WARNING, "[NetworkManager] The remote URL is neither https nor the loopback address"));
}

TEST_F(SessionTest, TheAdvertisingIdWaitsForTheAcceptedPrivacyPolicy) {
    bool accepted = false;
    NetworkManager::Settings settings = Settings();
    settings.advertisingId = [] { return std::string("gaid-1"); };
    // Captured by reference, so setting the variable later changes the answer the running session
    // gets.
    settings.privacyPolicyAccepted = [&accepted] { return accepted; };
    Start(std::move(settings));
    ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 5));
    Run(1);
    // Other updates use the same route, so the bodies have to be searched; a count of requests
    // would not tell them apart.
    auto gaidSent = [&] {
        for (const RecordedRequest& patch : Requests("PATCH", "/users/me")) {
            if (patch.body.find("gaid-1") != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_FALSE(gaidSent());
    accepted = true;
    // No scene is loaded in between: the waiting update notices the acceptance by itself.
    Run(0.5);
    EXPECT_TRUE(gaidSent());
}

TEST_F(SessionTest, WithoutABackendAddressTheGamePlaysOfflineQuietly) {
    // Default settings instead of the fixture's Settings(), so no backend address is set.
    NetworkManager::Settings settings;
    Start(std::move(settings));
    // Longer than both the ten-second wait of the check and the twenty-second wait of the sign-in,
    // so a hidden retry would show as a request or an error.
    Run(25);
    EXPECT_FALSE(session->IsConnected);
    EXPECT_EQ(backend.requestCount(), 0u);
    EXPECT_EQ(log.Count(Level::ERROR), 0u);
    EXPECT_TRUE(log.Contains(Level::INFO, "[NetworkManager] No backend address is set; the game plays offline."));
}

}  // namespace
}  // namespace Testing
