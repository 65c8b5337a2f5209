#pragma once

#include <string>

namespace Ondara::Network::Client {

// The session's bearer token as the clients' request hook reads it. The
// backend session derives from it and sets Instance while it lives.
class BearerTokenSource {
public:
    static inline BearerTokenSource* Instance = nullptr;

    virtual const std::string& BearerToken() const = 0;

protected:
    BearerTokenSource() = default;
    ~BearerTokenSource() = default;
    BearerTokenSource(const BearerTokenSource&) = default;
    BearerTokenSource& operator=(const BearerTokenSource&) = default;
};

}  // namespace Ondara::Network::Client
