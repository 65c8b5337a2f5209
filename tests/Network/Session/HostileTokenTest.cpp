/*
 * Has the backend hand out unusual tokens at sign-in and checks whether the session keeps or
 * refuses them. A refused token leaves the session without user or token until a later sign-in
 * succeeds. At the end every recorded request is searched for traces of the refused token.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Platform/Application.h"
#include "SessionTestFixture.h"

namespace Testing {
namespace {

// A token the backend hands out goes into every later request's header.
struct TokenCase {
    const char* name;
    std::string token;
    bool kept;
};

class HostileTokenTest : public SessionTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(HostileTokenTest, ATokenTooLongOrNotPrintableAsciiIsAFailedSignIn) {
    const TokenCase& c = GetParam();
    backend.WithState([&](BackendState& state) {
        state.AddAccount(Engine::Application::deviceUniqueIdentifier());
        // The odd token is handed out for one sign-in, so the retry receives an ordinary one.
        state.HandOutToken(c.token, 1);
    });
    Start();
    ASSERT_TRUE(RunUntil([&] { return Count("POST", "/auth/google") == 1; }, 5));
    Run(1);
    EXPECT_EQ(session->User.has_value(), c.kept);
    // Compares two truths: the session holds exactly this token if, and only if, it was to be
    // kept.
    EXPECT_EQ(session->Token == c.token, c.kept);
    if (!c.kept) {
        EXPECT_TRUE(session->Token.empty());
        // The next sign-in, 20 seconds on, gets a sound token and the session goes on.
        ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 25));
        EXPECT_EQ(Count("POST", "/auth/google"), 2u);
    }
    for (const RecordedRequest& request : backend.requests()) {
        // The header would appear here if a line break inside a token had split the Authorization
        // header in two.
        EXPECT_FALSE(request.Header("X-Injected").has_value()) << request.path;
        if (!c.kept) {
            EXPECT_NE(request.BearerToken(), c.token) << request.path;
        }
    }
}

// The longest token kept is 4096 bytes, and 4097 is refused. The Nul case passes its length of 3,
// because a string built from the pointer alone would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Tokens, HostileTokenTest,
    ::testing::Values(TokenCase{"CarriageReturnLineFeed", "t\r\nX-Injected: 1", false},
                      TokenCase{"LineFeed", "t\nX-Injected: 1", false}, TokenCase{"Tab", "t\tu", false},
                      TokenCase{"NonAscii", "t\xC3\xB6", false}, TokenCase{"Nul", std::string("t\0u", 3), false},
                      TokenCase{"OneByteOverFourKilobytes", std::string(4097, 'a'), false},
                      TokenCase{"FourKilobytes", std::string(4096, 'a'), true}),
    [](const ::testing::TestParamInfo<TokenCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace Testing
