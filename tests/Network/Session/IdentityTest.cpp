/*
 * Checks what a session tells the backend about its player: the region at sign-up or in a later
 * update, and the push id once the push service is ready. Both suites replace callbacks in the
 * settings before Start, let the session load, and then search the bodies of the recorded
 * requests. The region suite begins without an account so that a sign-up happens, while the push
 * suite adds one first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Platform/Application.h"
#include "SessionTestFixture.h"

namespace Testing {
namespace {

std::vector<std::string> Bodies(const std::vector<RecordedRequest>& requests) {
    std::vector<std::string> bodies;
    for (const RecordedRequest& request : requests) bodies.push_back(request.body);
    return bodies;
}

// The region found is sent as found, empty text too, by the sign-up and the
// region update; a geolocation answer whose member is null leaves it out.
struct RegionCase {
    const char* name;
    const char* geolocation;
    // A fragment of JSON text, searched for as written, so it includes the quotes and has no
    // spaces.
    const char* region;  // the member in the sign-up's and the update's bodies; null: none
    int updates;         // the account has a region already after a sign-up with one
};

class RegionTest : public SessionTest, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(RegionTest, TheRegionFoundIsSentEvenWhenEmpty) {
    const RegionCase& c = GetParam();
    backend.Script("GET", "/geo", BackendAnswer::Json(200, c.geolocation));
    NetworkManager::Settings settings = Settings();
    // With no region from the device, the geolocation answer alone decides what is sent.
    settings.deviceRegion = [] { return std::string(); };
    Start(std::move(settings));
    ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 5));
    Run(0.5);
    std::vector<std::string> bodies = Bodies(Requests("POST", "/users"));
    ASSERT_EQ(bodies.size(), 1u);
    const std::vector<std::string> updates = Bodies(Requests("PATCH", "/users/me"));
    EXPECT_EQ(static_cast<int>(updates.size()), c.updates);
    // Sign-up and updates are joined so that one loop holds them to the same expectation.
    bodies.insert(bodies.end(), updates.begin(), updates.end());
    for (const std::string& body : bodies) {
        if (c.region != nullptr) {
            EXPECT_NE(body.find(c.region), std::string::npos) << body;
        } else {
            // Looks for the bare word, so a member sent as null would fail as well.
            EXPECT_EQ(body.find("region"), std::string::npos) << body;
        }
    }
}

// With FR the sign-up already gives the account its region and no update follows. An empty or
// absent region leaves the account without one, so one PATCH is sent. A missing countryCode is
// sent as empty text, whereas an explicit null drops the member.
INSTANTIATE_TEST_SUITE_P(
    Answers, RegionTest,
    ::testing::Values(RegionCase{"Found", R"({"countryCode":"FR"})", R"("region":"FR")", 0},
                      RegionCase{"Empty", R"({"countryCode":""})", R"("region":"")", 1},
                      RegionCase{"NoMember", R"({"status":"fail"})", R"("region":"")", 1},
                      RegionCase{"Null", R"({"countryCode":null})", nullptr, 1}),
    [](const ::testing::TestParamInfo<RegionCase>& tested) { return std::string(tested.param.name); });

// The push id is sent once the push service reports itself initialised, and
// only when it has an id at that moment.
struct PushCase {
    const char* name;
    bool initialisedAtFirst;
    std::string idAtFirst;
    // Whether the id has been sent by the end of the test, not merely at first.
    bool sent;
};

class PushIdTest : public SessionTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushIdTest, ThePushIdWaitsForTheInitialisedServiceAndSkipsABlankId) {
    const PushCase& c = GetParam();
    backend.WithState([](BackendState& state) { state.AddAccount(Engine::Application::deviceUniqueIdentifier()); });
    bool initialised = c.initialisedAtFirst;
    std::string id = c.idAtFirst;
    NetworkManager::Settings settings = Settings();
    // Both callbacks capture by reference, so changing the locals later in the test changes what
    // the running session sees.
    settings.pushServiceInitialized = [&initialised] { return initialised; };
    settings.pushServiceId = [&id] { return id; };
    Start(std::move(settings));
    ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 5));
    Run(0.5);
    const auto pushSent = [this] {
        const std::vector<std::string> patches = Bodies(Requests("PATCH", "/users/me"));
        return std::count_if(patches.begin(), patches.end(), [](const std::string& body) {
            return body.find(R"("onesignal_id":"push-1")") != std::string::npos;
        });
    };
    // Before the change below, only a service that was ready from the start and had an id may have
    // caused a request.
    EXPECT_EQ(pushSent(), c.initialisedAtFirst && c.sent ? 1 : 0);
    initialised = true;
    // For the blank case the id arrives too late: the service was already initialised without one,
    // and the count must stay at 0. For the case that was ready at first, the count must stay at
    // 1, so the id is not sent twice.
    id = "push-1";
    Run(0.5);
    EXPECT_EQ(pushSent(), c.sent ? 1 : 0);
}

// The blank id is a single space, so a check for empty text alone would let it through.
INSTANTIATE_TEST_SUITE_P(States, PushIdTest,
                         ::testing::Values(PushCase{"ReadyWithAnId", true, "push-1", true},
                                           PushCase{"InitialisedLater", false, "push-1", true},
                                           PushCase{"InitialisedWithoutAnId", true, " ", false}),
                         [](const ::testing::TestParamInfo<PushCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace Testing
