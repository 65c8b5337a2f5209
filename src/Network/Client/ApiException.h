#pragma once

#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Ondara::Network::Client {

// Response and content headers of an answer, by name.
using ResponseHeaders = std::map<std::string, std::vector<std::string>>;

// The error of a backend call that got an answer it could not use: an
// unexpected status, a missing record, a body that is not the record.
class ApiException : public std::runtime_error {
public:
    ApiException(const std::string& message, int statusCode, std::optional<std::string> response, ResponseHeaders headers,
                 std::exception_ptr innerException);

    int StatusCode;
    // The whole body text as read; empty when it was read as a stream; none
    // when the answer had no content.
    std::optional<std::string> Response;
    ResponseHeaders Headers;
    std::exception_ptr InnerException;

    // "HTTP Response: \n\n" + Response + "\n\n" + the error's description.
    std::string ToString() const;
    // The error's kind and message.
    virtual std::string Description() const;

    // The case's message, then the status and the first 512 text units
    // (UTF-16) of the response, or "(null)".
    static std::string ComposeMessage(const std::string& message, int statusCode, const std::optional<std::string>& response);
};

// An ApiException that also carries a typed answer.
template <typename TResult>
class ApiExceptionWithResult : public ApiException {
public:
    ApiExceptionWithResult(const std::string& message, int statusCode, std::optional<std::string> response,
                           ResponseHeaders headers, TResult result, std::exception_ptr innerException)
        : ApiException(message, statusCode, std::move(response), std::move(headers), innerException), Result(std::move(result)) {}

    TResult Result;
};

}  // namespace Ondara::Network::Client
