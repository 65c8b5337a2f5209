#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/Backend/BackendExchange.h"
#include "support/Backend/BackendState.h"

namespace httplib {
class Server;
}

namespace Testing {

// A stand-in of the game's backend on 127.0.0.1 and a free port, plain HTTP.
// It records every request and answers from the answers a test scripted per
// route (method and path), else from its state model (BackendState). Its
// handlers run on the server's threads; every access goes through one lock.
class LoopbackBackend {
public:
    // port 0: a free one.
    explicit LoopbackBackend(int port = 0);
    ~LoopbackBackend();
    LoopbackBackend(const LoopbackBackend&) = delete;
    LoopbackBackend& operator=(const LoopbackBackend&) = delete;

    int port() const { return boundPort; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(boundPort); }

    // Answers every later request of the route with this answer. The path is
    // compared as sent (escaped, without the query).
    void Script(const std::string& method, const std::string& path, BackendAnswer answer);
    void ClearScripts();

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    RecordedRequest lastRequest() const;
    // Blocks until `count` requests have arrived or `limit` has passed.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

    // Reads or changes the state model under the backend's lock.
    template <typename F>
    decltype(auto) WithState(F&& use) {
        std::lock_guard lock(mutex);
        return use(state);
    }

private:
    BackendAnswer Answer(const RecordedRequest& request);

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<RecordedRequest> recorded;
    std::map<std::pair<std::string, std::string>, BackendAnswer> scripts;
    BackendState state;
    bool stopping = false;
    std::unique_ptr<httplib::Server> server;
    std::thread serving;
    int boundPort = 0;
};

}  // namespace Testing
