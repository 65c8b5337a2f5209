/*
 * Runs the HTTP client against test servers that stall, drop the connection or send too much, and
 * checks which kind of HttpRequestException the caller sees. A call hands back a Task at once, and
 * a pending task completes while the test steps the engine's frames, so a test must step, directly
 * or through a helper, before it reads the result. Each test builds its own engine, servers and
 * client, so nothing carries over between tests.
 */
#include <gtest/gtest.h>

#include "Engine/Async/CancellationTokenSource.h"
#include "Engine/Net/HttpRequestException.h"
#include "Network/Client/ClientSet.h"
#include "Network/Client/ClientTestFixture.h"
#include "support/Backend/StallingServers.h"

namespace Testing {
namespace {

using Engine::HttpRequestException;
using Ondara::Network::Client::AppControllerClient;

TEST(TransportTest, TheDefaultTimeoutsAreFifteenAndOneHundredSeconds) {
    // The engine is declared first so that it is destroyed last, after the client that was
    // declared below it.
    TestEngine engine;
    Engine::HttpClient http;
    EXPECT_EQ(http.options().connectTimeoutMilliseconds, 15'000);
    EXPECT_EQ(http.options().totalTimeoutMilliseconds, 100'000);
}

TEST(TransportTest, AStalledServerFailsTheCallAfterTheTimeoutWithoutBlockingFrames) {
    TestEngine engine;
    SilentServer silent;
    // Limits of 200 and 300 milliseconds replace the defaults of 15 and 100 seconds, so the
    // failure arrives soon after the frames below.
    Engine::HttpClient http(Engine::HttpClient::Options{200, 300});
    AppControllerClient app(silent.baseUrl(), http);
    Engine::Task<std::optional<std::string>> hello = app.GetHelloAsync();
    // Frames go on while the request hangs: each step returns at once.
    const int frameBefore = Engine::Time::frameCount();
    engine.StepFrames(30);
    EXPECT_EQ(Engine::Time::frameCount(), frameBefore + 30);
    // This holds as long as thirty steps take less time than the timeout. A step that waited for
    // the request would use that time up.
    EXPECT_FALSE(hello.IsCompleted());
    // The task is moved away, so hello must not be used after this line. It is still pending here,
    // and the helper gets the engine to drive it to its failure.
    const auto error = FailureOf<HttpRequestException>(engine, std::move(hello));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetKind(), HttpRequestException::Kind::TIMEOUT);
}

TEST(TransportTest, ASelfSignedHttpsServerIsRefused) {
    TestEngine engine;
    SelfSignedHttpsServer https;
    // Ten seconds leave the handshake room to fail by itself, so that the kind is TLS and not
    // TIMEOUT.
    Engine::HttpClient http(Engine::HttpClient::Options{10'000, 10'000});
    AppControllerClient app(https.baseUrl(), http);
    const auto error = FailureOf<HttpRequestException>(engine, app.GetHelloAsync());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetKind(), HttpRequestException::Kind::TLS);
}

TEST(TransportTest, CancellingEndsTheWaitAndAbortsTheTransfer) {
    TestEngine engine;
    LoopbackBackend backend;
    BackendAnswer slow = BackendAnswer::Text(200, "late");
    slow.delayMilliseconds = 10'000;
    backend.Script("GET", "/", slow);
    Engine::HttpClient http;
    AppControllerClient app(backend.baseUrl(), http);
    Engine::CancellationTokenSource cancel;
    Engine::Task<std::optional<std::string>> hello = app.GetHelloAsync(cancel.Token());
    // The cancel has to come after the backend has seen the request; otherwise it might hit a
    // request that is not yet under way, and the abort of a running transfer would go untested.
    ASSERT_TRUE(backend.WaitForRequests(1, std::chrono::seconds(20)));
    cancel.Cancel();
    // One frame is enough to complete the cancelled task, although the answer is still up to ten
    // seconds away.
    engine.Step();
    ASSERT_TRUE(hello.IsCompleted());
    EXPECT_TRUE(hello.IsCanceled());
}

TEST(TransportTest, ADroppedConnectionAndAClosedPortAreErrorsOfTheHttpClient) {
    TestEngine engine;
    Engine::HttpClient http;
    std::string closedUrl;
    {
        // The backend lives in this inner scope so that its destructor closes the port. closedUrl
        // keeps the address, which then leads to a port where nothing listens.
        LoopbackBackend backend;
        BackendAnswer dropped = BackendAnswer::Json(200, "{}");
        dropped.dropConnection = true;
        backend.Script("GET", "/getdbtime", dropped);
        AppControllerClient app(backend.baseUrl(), http);
        const auto error = FailureOf<HttpRequestException>(engine, app.GetDatabaseTimeAsync());
        ASSERT_TRUE(error);
        // The connection was made and then lost, which counts as TRANSFER. The closed port below
        // fails one stage earlier, as CONNECT.
        EXPECT_EQ(error->GetKind(), HttpRequestException::Kind::TRANSFER);
        closedUrl = backend.baseUrl();
    }
    // The client that just saw a dropped connection is used again, so one failed request must not
    // spoil the next.
    AppControllerClient app(closedUrl, http);
    const auto error = FailureOf<HttpRequestException>(engine, app.GetHelloAsync());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetKind(), HttpRequestException::Kind::CONNECT);
}

TEST(TransportTest, DefaultHeadersAreCopiedIntoEachRequestWhenItIsSent) {
    TestEngine engine;
    LoopbackBackend backend;
    Engine::HttpClient http;
    http.DefaultRequestHeaders().Set("X-Default", "1");
    http.DefaultRequestHeaders().Set("X-Both", "default");
    Engine::HttpRequestMessage request;
    request.url = backend.baseUrl() + "/";
    request.headers.Set("X-Both", "own");
    // The defaults are merged during this call, before it returns. Where both sides set a header,
    // the request's own value wins: X-Both arrives as "own".
    Engine::Task<Engine::HttpResponseMessage> sent = http.SendAsync(request);
    // A change after the send reaches only later requests.
    http.DefaultRequestHeaders().Set("X-Default", "2");
    StepUntilCompleted(engine, sent);
    // No answer was scripted; this is what the backend gives for "/" by itself.
    EXPECT_EQ(sent.GetResult().body, "Hello World!");
    const RecordedRequest first = backend.lastRequest();
    EXPECT_EQ(first.Header("X-Default"), "1");
    EXPECT_EQ(first.Header("X-Both"), "own");
    // The same request object is sent again and carries "2", so the first send must not have left
    // "1" behind in it.
    Engine::Task<Engine::HttpResponseMessage> again = http.SendAsync(request);
    StepUntilCompleted(engine, again);
    EXPECT_EQ(backend.lastRequest().Header("X-Default"), "2");
}

TEST(TransportTest, RequestsRunSideBySide) {
    TestEngine engine;
    LoopbackBackend backend;
    BackendAnswer slow = BackendAnswer::Text(200, "slow");
    slow.delayMilliseconds = 10'000;
    backend.Script("GET", "/", slow);
    Engine::HttpClient http;
    AppControllerClient app(backend.baseUrl(), http);
    Engine::CancellationTokenSource cancel;
    Engine::Task<std::optional<std::string>> stuck = app.GetHelloAsync(cancel.Token());
    // A second request completes while the first still waits for its answer.
    backend.Script("GET", "/getdbtime", BackendAnswer::Json(200, R"({"time":"2026-12-18T09:30:00Z"})"));
    Engine::Task<Ondara::Network::Client::DatabaseTimeDto> time = app.GetDatabaseTimeAsync();
    StepUntilCompleted(engine, time);
    EXPECT_EQ(time.GetResult().Time.clockTime.Hour(), 9);
    EXPECT_FALSE(stuck.IsCompleted());
    // The first request is released here, so the test ends without waiting for its delayed answer.
    cancel.Cancel();
    engine.Step();
    EXPECT_TRUE(stuck.IsCanceled());
}

TEST(TransportTest, ABodyOverTheBoundFailsTheRequestWhileItStreams) {
    TestEngine engine;
    LoopbackBackend backend;
    Engine::HttpClient http;
    // 100 << 20 is 104,857,600 bytes, well over the 32 MB bound. Rows that are not announced give
    // the client no length to check up front, so it has to count the bytes as they arrive. The
    // last two rows pin the edge: a body of exactly MAX_BODY_BYTES passes and one more byte fails.
    const struct {
        const char* name;
        int status;
        std::size_t bytes;
        bool announced;
        bool refused;
    } cases[] = {
        {"chunked, 100 MB", 200, std::size_t{100} << 20, false, true},
        {"announced, 100 MB", 200, std::size_t{100} << 20, true, true},
        {"an error answer, 100 MB", 500, std::size_t{100} << 20, false, true},
        {"one byte over", 200, Engine::HttpClient::MAX_BODY_BYTES + 1, false, true},
        {"at the bound", 200, Engine::HttpClient::MAX_BODY_BYTES, false, false},
    };
    for (const auto& c : cases) {
        BackendAnswer big = BackendAnswer::Text(c.status, "");
        // The text is empty because generatedBytes sets the body's size.
        big.generatedBytes = c.bytes;
        big.announceLength = c.announced;
        backend.Script("GET", "/big", big);
        Engine::HttpRequestMessage request;
        request.url = backend.baseUrl() + "/big";
        Engine::Task<Engine::HttpResponseMessage> sent = http.SendAsync(request);
        if (c.refused) {
            const auto error = FailureOf<HttpRequestException>(engine, std::move(sent));
            ASSERT_TRUE(error) << c.name;
            // The status makes no difference: a 500 answer that is too large is reported as
            // TRANSFER just like a 200.
            EXPECT_EQ(error->GetKind(), HttpRequestException::Kind::TRANSFER) << c.name;
            EXPECT_STREQ(error->what(), "The answer's body is larger than 32 MB; refused.") << c.name;
        } else {
            StepUntilCompleted(engine, sent);
            ASSERT_TRUE(sent.IsCompleted()) << c.name;
            EXPECT_EQ(sent.GetResult().body.size(), c.bytes) << c.name;
        }
    }
}

TEST(TransportTest, AHeaderWithALineBreakIsRefusedBeforeAnythingIsSent) {
    TestEngine engine;
    LoopbackBackend backend;
    // A line break would end the header early and let the rest of the value stand as a header of
    // its own, here X-Injected. CR and LF are refused singly as well as together, and the defaults
    // are held to the same rule as the request's own headers.
    const struct {
        const char* name;
        const char* value;
        bool asDefault;
    } cases[] = {
        {"CR LF in a value", "a\r\nX-Injected: 1", false},
        {"LF in a value", "a\nX-Injected: 1", false},
        {"CR in a value", "a\rX-Injected: 1", false},
        {"CR LF in a default value", "a\r\nX-Injected: 1", true},
    };
    for (const auto& c : cases) {
        // Each row needs a new client, because a bad default header would stay in the old one and
        // fail the rows after it.
        Engine::HttpClient http;
        Engine::HttpRequestMessage request;
        request.url = backend.baseUrl() + "/";
        if (c.asDefault) {
            http.DefaultRequestHeaders().Set("X-Value", c.value);
        } else {
            request.headers.Set("X-Value", c.value);
        }
        const auto error = FailureOf<HttpRequestException>(engine, http.SendAsync(request));
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->GetKind(), HttpRequestException::Kind::INVALID_HEADER) << c.name;
    }
    Engine::HttpClient http;
    Engine::HttpRequestMessage request;
    request.url = backend.baseUrl() + "/";
    // A colon, a space and a comma are ordinary characters inside a value and must arrive
    // unchanged.
    request.headers.Set("X-Value", "a: b, c");
    Engine::Task<Engine::HttpResponseMessage> sent = http.SendAsync(request);
    StepUntilCompleted(engine, sent);
    // The backend is shared with the loop above, so a count of one also proves that the refused
    // requests never reached it.
    EXPECT_EQ(backend.requestCount(), 1u);
    EXPECT_EQ(backend.lastRequest().Header("X-Value"), "a: b, c");
    EXPECT_FALSE(backend.lastRequest().Header("X-Injected").has_value());
}

}  // namespace
}  // namespace Testing
