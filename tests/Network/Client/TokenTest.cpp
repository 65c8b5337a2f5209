/*
 * Follows the bearer token from the session's Token to the requests the backend records. The
 * clients of one ClientSet share the fixture's http object. A hooked client puts the token into
 * that object's default headers as it sends, and from there it also reaches clients without the
 * hook, so the order of calls decides what a request carries.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Network/Client/ClientSet.h"
#include "Network/Client/ClientTestFixture.h"
#include "Network/NetworkManager.h"

namespace Testing {
namespace {

using namespace Ondara::Network::Client;
using Ondara::Network::NetworkManager;

class TokenTest : public ClientTest {
protected:
    // Gives nullopt when the last request had no such header, which is different from an empty
    // one.
    std::optional<std::string> AuthorizationOfLast() { return backend.lastRequest().Header("Authorization"); }
    AuthRequestDto Login() {
        AuthRequestDto body;
        body.DeviceId = "dev-1";
        return body;
    }
    // backend and http belong to the base class and are constructed first, so this initializer may
    // use them.
    ClientSet clients{backend.baseUrl(), http};
};

TEST_F(TokenTest, NoAuthorizationBeforeTheFirstSignIn) {
    backend.WithState([](BackendState& state) { return state.AddAccount("dev-1"); });
    auto* session = Engine::GameObject::Create("Session")->AddComponent<NetworkManager>();
    // Adding the component is enough to make it the token source; no frame has to run first.
    ASSERT_EQ(BearerTokenSource::Instance, session);
    Await(clients.app.GetHelloAsync());
    EXPECT_EQ(AuthorizationOfLast(), std::nullopt);
    const FoundAuthUserDto login = Await(clients.auth.AuthByGoogleIdAsync(Login()));
    EXPECT_EQ(AuthorizationOfLast(), std::nullopt);
    ASSERT_TRUE(login.Access_token);
    session->Token = *login.Access_token;
    // The log-in client has no hook: the token reaches the shared client with
    // the next hooked request, and from then on every request carries it.
    Await(clients.auth.AuthByGoogleIdAsync(Login()));
    EXPECT_EQ(AuthorizationOfLast(), std::nullopt);
    Await(clients.users.FindMeAsync());
    EXPECT_EQ(AuthorizationOfLast(), "Bearer " + *login.Access_token);
    Await(clients.auth.AuthByDeviceIdAsync(Login()));
    EXPECT_EQ(AuthorizationOfLast(), "Bearer " + *login.Access_token);
    Await(clients.app.GetHelloAsync());
    EXPECT_EQ(AuthorizationOfLast(), "Bearer " + *login.Access_token);
}

TEST_F(TokenTest, AnEmptyTokenLeavesTheEarlierHeaderAndANewOneReplacesIt) {
    auto* session = Engine::GameObject::Create("Session")->AddComponent<NetworkManager>();
    session->Token = "first";
    backend.Script("GET", "/", BackendAnswer::Text(200, "Hello World!"));
    Await(clients.app.GetHelloAsync());
    EXPECT_EQ(AuthorizationOfLast(), "Bearer first");
    // The hook skips an empty token instead of removing the header, so clearing Token alone does
    // not sign the shared client out.
    session->Token.clear();
    Await(clients.app.GetHelloAsync());
    EXPECT_EQ(AuthorizationOfLast(), "Bearer first");
    session->Token = "second";
    backend.Script("GET", "/leaderboard/update", BackendAnswer::NoContent(204));
    Await(clients.leaderboard.UpdateAsync());
    Await(clients.app.GetHelloAsync());
    EXPECT_EQ(AuthorizationOfLast(), "Bearer second");
    // The token stays in the shared client's defaults, not just in the request that was sent.
    EXPECT_EQ(http.DefaultRequestHeaders().Get("Authorization"), "Bearer second");
}

TEST_F(TokenTest, WithoutASessionTheHookSetsNothing) {
    Await(clients.app.GetHelloAsync());
    EXPECT_EQ(AuthorizationOfLast(), std::nullopt);
    EXPECT_FALSE(http.DefaultRequestHeaders().Has("Authorization"));
}

}  // namespace
}  // namespace Testing
