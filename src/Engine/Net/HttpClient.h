#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Engine/Async/Async.h"
#include "Engine/Async/MainThread.h"
#include "Engine/Net/HttpMessages.h"

namespace Engine {

namespace Detail {
struct HttpOutcome {
    std::optional<HttpResponseMessage> response;
    std::exception_ptr error;  // set when no answer came
};
}  // namespace Detail

// One HTTP client for many requests: default request headers, one worker
// thread that runs every transfer (libcurl), completions handed back to the
// main thread through MainThread::Post. TLS peer and host verification are
// always on, and only http and https addresses are taken. Every request has a
// connect time-out and a total time-out. No header may hold CR, LF or NUL,
// and an answer's body is bounded (MAX_BODY_BYTES). Destroying the client stops the
// worker; requests still running then fail with SHUT_DOWN.
class HttpClient {
public:
    struct Options {
        long connectTimeoutMilliseconds = 15'000;
        long totalTimeoutMilliseconds = 100'000;
    };

    // A larger body fails the request (TRANSFER) as it streams in; none of it is kept.
    static constexpr std::size_t MAX_BODY_BYTES = std::size_t{32} << 20;

    HttpClient();
    explicit HttpClient(const Options& options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Sent with every request that does not set the same header itself. They
    // are copied when a request is sent (main thread), so later changes apply
    // to later requests only.
    HttpHeaders& DefaultRequestHeaders() { return defaults; }
    const Options& options() const { return settings; }
    // Requests sent whose answer (or failure) has not yet reached the main
    // thread: a host or a test may block on MainThreadQueue::WaitForWork
    // while it is above 0.
    int InFlight() const { return *inFlight; }

    // The whole answer, once it is in. A cancelled token ends the wait with
    // OperationCanceledException and aborts the transfer.
    Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, CancellationToken token = {});

    // As above, but `finish` turns the answer into the result on the worker
    // thread; what it throws becomes the task's error.
    template <typename R>
    Task<R> SendAsync(HttpRequestMessage request, CancellationToken token, std::function<R(HttpResponseMessage&&)> finish);

private:
    using Completion = std::function<void(Detail::HttpOutcome&&)>;  // runs on the worker
    // Checks the address and headers and hands the request to the worker;
    // throws HttpRequestException (INVALID_ADDRESS, INVALID_HEADER) for what it refuses.
    void Enqueue(HttpRequestMessage&& request, std::shared_ptr<std::atomic<bool>> abort, Completion complete);

    struct Worker;
    Options settings;
    HttpHeaders defaults;
    std::shared_ptr<int> inFlight = std::make_shared<int>(0);  // main thread only
    std::unique_ptr<Worker> worker;
};

template <typename R>
Task<R> HttpClient::SendAsync(HttpRequestMessage request, CancellationToken token, std::function<R(HttpResponseMessage&&)> finish) {
    struct State {
        bool done = false;
        std::optional<R> value;
        std::exception_ptr error;
    };
    auto state = std::make_shared<State>();
    auto abort = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<int> counter = inFlight;
    ++*counter;
    struct Uncount {
        std::shared_ptr<int> counter;
        bool armed = true;
        ~Uncount() {
            if (armed) --*counter;
        }
    } refused{counter};
    Enqueue(std::move(request), abort, [state, counter, finish = std::move(finish)](Detail::HttpOutcome&& outcome) {
        std::optional<R> value;
        std::exception_ptr error = outcome.error;
        if (!error) {
            try {
                value.emplace(finish(std::move(*outcome.response)));
            } catch (...) {
                error = std::current_exception();
            }
        }
        MainThread::Post([state, counter, value = std::move(value), error]() mutable {
            --*counter;
            state->value = std::move(value);
            state->error = error;
            state->done = true;
        });
    });
    refused.armed = false;
    // A named awaiter: g++ 12 destroys a temporary one twice when the task is
    // dropped while it waits.
    auto answered = Async::WaitUntil([state] { return state->done; }, token);
    try {
        co_await answered;
    } catch (const OperationCanceledException&) {
        abort->store(true);
        throw;
    }
    if (state->error) std::rethrow_exception(state->error);
    co_return std::move(*state->value);
}

}  // namespace Engine
