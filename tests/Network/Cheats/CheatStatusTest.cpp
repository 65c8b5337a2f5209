/*
 * Starts the game against a backend prepared for one StatusCase and checks whether the cheat mode
 * came out on or off. The backend has to be set up before StartGame, because the status request
 * goes out on its own and not from the test. The test then waits for the log line about the
 * outcome before it reads CheatManager and counts the requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Interface/Cheats/CheatManager.h"
#include "Network/Push/PushFixture.h"

namespace Testing {
namespace {

// The backend's allow-list decides, once the session has loaded; anything
// but its entry (a refusal, another status) leaves the mode off.
struct StatusCase {
    const char* name;
    bool allowListed;
    // Empty leaves the answer to the backend's allow-list. ServerError sets both, so its 500 has
    // to win over an account that would be let in.
    std::optional<int> answer;  // scripted instead of the backend's own
    bool enabled;
    const char* logged;
};

class CheatStatusTest : public PushTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(CheatStatusTest, OnlyTheAllowListOpensTheMode) {
    const StatusCase& c = GetParam();
    if (c.allowListed) backend.WithState([](BackendState& state) { state.AllowCheatsForEveryone(true); });
    if (c.answer) backend.Script("GET", "/cheats/me", BackendAnswer::Json(*c.answer, R"({"message":"no"})"));
    StartGame();
    // The text is the part both outcomes share, so the wait ends for enabled and disabled alike.
    ASSERT_TRUE(RunUntil([this] { return log.Contains(Engine::Log::Level::INFO, "[NetworkManager] Cheats are"); }, 5));
    auto* mode = Ondara::CheatManager::Instance;
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->CheatsEnabled, c.enabled);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::INFO, c.logged));

    const std::vector<RecordedRequest> requests = backend.requests();
    // Counted by path alone, whatever the status, so a retry after the 500 would show as a second
    // request.
    const auto asked = std::count_if(requests.begin(), requests.end(),
                                            [](const RecordedRequest& request) { return request.path == "/cheats/me"; });
    EXPECT_EQ(asked, 1) << "asked once, after the session had loaded";
}

INSTANTIATE_TEST_SUITE_P(Answers, CheatStatusTest,
                         ::testing::Values(StatusCase{"AllowListed", true, std::nullopt, true, "Cheats are enabled."},
                                           StatusCase{"Refused", false, std::nullopt, false, "Cheats are disabled."},
                                           StatusCase{"ServerError", true, 500, false, "Cheats are disabled."}),
                         [](const ::testing::TestParamInfo<StatusCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace Testing
