#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A request that got no HTTP answer: refused address or header, no connection,
// time-out, TLS refusal, a broken or oversized transfer, or a client shut down
// meanwhile.
class HttpRequestException : public std::runtime_error {
public:
    enum class Kind { INVALID_ADDRESS, INVALID_HEADER, CONNECT, TIMEOUT, TLS, TRANSFER, SHUT_DOWN };

    HttpRequestException(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}
    Kind GetKind() const { return kind; }

private:
    Kind kind;
};

}  // namespace Engine
