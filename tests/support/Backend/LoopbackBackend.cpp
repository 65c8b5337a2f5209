/*
 * Turns each HTTP request into a RecordedRequest, gets a BackendAnswer for it and writes that out,
 * with delays, broken connections and generated bodies where the answer asks for them. The handler
 * runs on server threads while tests call in from their own, so the request log, scripts, state
 * and stop flag share one mutex. The condition variable serves two waits: a test waiting for
 * arrivals and a delayed answer waiting for shutdown. Construction binds, starts the thread and
 * waits; destruction ends the delays before it stops and joins.
 */
#include "support/Backend/LoopbackBackend.h"

#include <httplib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Testing {

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The sizes must match first: std::equal reads as many characters of name as key has, so a
        // shorter name would be overrun. Case is ignored, as HTTP header names require.
        if (key.size() == name.size() &&
            std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
            return value;
        }
    }
    return std::nullopt;
}

std::string RecordedRequest::BearerToken() const {
    const auto value = Header("Authorization");
    const std::string scheme = "Bearer ";
    // rfind from position 0 tests the prefix only: "Bearer abc" gives "abc", "Basic abc" gives "".
    // A missing header and an empty token look the same to the caller.
    if (!value || value->rfind(scheme, 0) != 0) return "";
    return value->substr(scheme.size());
}

LoopbackBackend::LoopbackBackend(int port) : server(std::make_unique<httplib::Server>()) {
    // Headers and body go out as separate writes: without this each answer
    // waits on the client's delayed acknowledgement.
    server->set_tcp_nodelay(true);
    auto handle = [this](const httplib::Request& raw, httplib::Response& res) {
        RecordedRequest request;
        request.method = raw.method;
        const auto question = raw.target.find('?');
        // "/a/b?x=1" splits into path "/a/b" and query "x=1"; without a question mark, substr up
        // to npos keeps the whole target.
        request.path = raw.target.substr(0, question);
        if (question != std::string::npos) request.query = raw.target.substr(question + 1);
        for (const auto& [name, value] : raw.headers) {
            // The server's own bookkeeping, not sent by the client.
            if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
            request.headers.emplace_back(name, value);
        }
        request.body = raw.body;
        const BackendAnswer answer = Answer(request);
        if (answer.delayMilliseconds > 0) {
            // Answer has released the mutex by now, and wait_for gives it up while waiting, so
            // other requests are served during the delay. Shutdown cuts the wait short.
            std::unique_lock lock(mutex);
            changed.wait_for(lock, std::chrono::milliseconds(answer.delayMilliseconds), [this] { return stopping; });
        }
        res.status = answer.status;
        for (const auto& [name, value] : answer.headers) res.set_header(name, value);
        if (answer.dropConnection) {
            // Promise a body, then give up on it: the client sees the connection break.
            res.set_content_provider(
                1024, answer.contentType.empty() ? "application/json" : answer.contentType,
                [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (answer.generatedBytes > 0) {
            const std::size_t total = answer.generatedBytes;
            const std::string type = answer.contentType.empty() ? "text/plain" : answer.contentType;
            // The providers run after this handler has returned, so they share ownership of the
            // block. One 64 KiB block serves a body of any size.
            const auto chunk = std::make_shared<const std::string>(std::size_t{64} << 10, 'x');
            if (answer.announceLength) {
                // length is what remains of the body: 150000 bytes go out as 65536, 65536 and
                // 18928.
                res.set_content_provider(total, type, [chunk](std::size_t, std::size_t length, httplib::DataSink& sink) {
                    return sink.write(chunk->data(), std::min(length, chunk->size()));
                });
            } else {
                // No length is announced here, so the provider itself must end the body: for
                // 100000 bytes it writes 65536, then 34464, and calls done at offset 100000.
                res.set_chunked_content_provider(type, [chunk, total](std::size_t offset, httplib::DataSink& sink) {
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    return sink.write(chunk->data(), std::min(total - offset, chunk->size()));
                });
            }
            return;
        }
        if (answer.body) res.set_content(*answer.body, answer.contentType.empty() ? "text/plain" : answer.contentType);
    };
    server->set_tcp_nodelay(true);
    server->Get(".*", handle);
    server->Post(".*", handle);
    server->Put(".*", handle);
    server->Patch(".*", handle);
    server->Delete(".*", handle);
    server->Options(".*", handle);
    if (port == 0) {
        boundPort = server->bind_to_any_port("127.0.0.1");
    } else if (server->bind_to_port("127.0.0.1", port)) {
        boundPort = port;
    }
    // Covers both ways to bind: a failed fixed port leaves boundPort at 0, a failed free one makes
    // it negative. The thread has not started yet, so throwing is still possible without a join.
    if (boundPort <= 0) throw std::runtime_error("The loopback backend could not bind to 127.0.0.1");
    serving = std::thread([this] { server->listen_after_bind(); });
    // stop() only reaches a server that runs: wait for its accept loop.
    while (!server->is_running()) std::this_thread::yield();
}

LoopbackBackend::~LoopbackBackend() {
    {
        // Set under the lock, so a delayed handler cannot check the flag and then miss the
        // notification. The wake-up comes before stop and join, which would otherwise last as long
        // as the longest delay.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    server->stop();
    serving.join();
}

// Waiters are notified while the lock is still held, so WaitForRequests returns only after the
// answer is chosen and the state changed, though perhaps before the client has received it. A
// scripted route never reaches the state model. The mutex is not recursive, so Handle must not
// call back into this class.
BackendAnswer LoopbackBackend::Answer(const RecordedRequest& request) {
    std::lock_guard lock(mutex);
    recorded.push_back(request);
    changed.notify_all();
    const auto scripted = scripts.find({request.method, request.path});
    if (scripted != scripts.end()) return scripted->second;
    return state.Handle(request);
}

void LoopbackBackend::Script(const std::string& method, const std::string& path, BackendAnswer answer) {
    std::lock_guard lock(mutex);
    scripts[{method, path}] = std::move(answer);
}

void LoopbackBackend::ClearScripts() {
    std::lock_guard lock(mutex);
    scripts.clear();
}

// Returns a copy, because server threads may append to the log as soon as the lock is released.
std::vector<RecordedRequest> LoopbackBackend::requests() const {
    std::lock_guard lock(mutex);
    return recorded;
}

std::size_t LoopbackBackend::requestCount() const {
    std::lock_guard lock(mutex);
    return recorded.size();
}

RecordedRequest LoopbackBackend::lastRequest() const {
    std::lock_guard lock(mutex);
    if (recorded.empty()) throw std::logic_error("The loopback backend has no request yet");
    return recorded.back();
}

// Counts requests since construction, not since the call: with 3 recorded, waiting for 3 returns
// true at once. Returns false if the limit passes first.
bool LoopbackBackend::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [&] { return recorded.size() >= count; });
}

}  // namespace Testing
