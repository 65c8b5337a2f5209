#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace Testing {

// Accepts connections (the kernel's backlog does) and never answers.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    int socketFd = -1;
    int port = 0;
};

// An HTTPS server on 127.0.0.1 with a freshly made self-signed certificate,
// answering "Hello World!"; a client that verifies its peer refuses it.
class SelfSignedHttpsServer {
public:
    SelfSignedHttpsServer();
    ~SelfSignedHttpsServer();
    SelfSignedHttpsServer(const SelfSignedHttpsServer&) = delete;
    SelfSignedHttpsServer& operator=(const SelfSignedHttpsServer&) = delete;
    std::string baseUrl() const { return "https://127.0.0.1:" + std::to_string(port); }

private:
    std::unique_ptr<httplib::SSLServer> server;
    std::thread serving;
    int port = 0;
};

}  // namespace Testing
