#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Testing {

// One request as it reached the loopback backend, byte for byte.
struct RecordedRequest {
    std::string method;
    std::string path;   // as sent, still escaped
    std::string query;  // after "?", as sent; empty without one
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::optional<std::string> Header(std::string_view name) const;
    // "Bearer x" gives "x"; empty without one.
    std::string BearerToken() const;
};

// What the backend answers. No body: an answer without content.
struct BackendAnswer {
    int status = 200;
    std::optional<std::string> body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    int delayMilliseconds = 0;    // held back this long (released early when the backend stops)
    bool dropConnection = false;  // the status line and headers, then the connection breaks
    // A body of this many bytes made while it is sent (none held in memory),
    // with its length announced, or chunked without one.
    std::size_t generatedBytes = 0;
    bool announceLength = false;

    static BackendAnswer Json(int status, std::string body) { return Make(status, std::move(body), "application/json"); }
    static BackendAnswer Text(int status, std::string body) { return Make(status, std::move(body), "text/plain"); }
    static BackendAnswer NoContent(int status) { return Make(status, std::nullopt, ""); }

private:
    static BackendAnswer Make(int status, std::optional<std::string> body, std::string contentType) {
        BackendAnswer answer;
        answer.status = status;
        answer.body = std::move(body);
        answer.contentType = std::move(contentType);
        return answer;
    }
};

}  // namespace Testing
