/*
 * Builds the text of a failed backend call: a short form for what(), with the body cut to a fixed
 * length, and a long form from ToString that puts the whole body in front of it.
 */
#include "Network/Client/ApiException.h"

#include <string_view>

namespace Ondara::Network::Client {

namespace {

constexpr std::size_t MESSAGE_RESPONSE_UNITS = 512;

// The bytes of the first `units` UTF-16 units of UTF-8 text. A character
// outside the basic plane counts two and is not split; an invalid byte counts one.
std::string_view CutToUtf16Units(std::string_view text, std::size_t units) {
    std::size_t counted = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Bytes that start no longer sequence, such as ASCII or a stray continuation byte, advance
        // by one.
        std::size_t length = 1;
        if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        // A sequence cut off by the end of the text is taken byte by byte, so the cut never runs
        // past the end.
        if (at + length > text.size()) length = 1;
        const std::size_t weight = length == 4 ? 2 : 1;
        // With a limit of 2, "a" followed by an emoji gives just "a", since 1 + 2 exceeds 2.
        if (counted + weight > units) break;
        counted += weight;
        at += length;
    }
    return text.substr(0, at);
}

}  // namespace

ApiException::ApiException(const std::string& message, int statusCode, std::optional<std::string> response,
                           ResponseHeaders headers, std::exception_ptr innerException)
    : std::runtime_error(ComposeMessage(message, statusCode, response)),
      StatusCode(statusCode),
      Response(std::move(response)),
      Headers(std::move(headers)),
      InnerException(innerException) {}

std::string ApiException::ComposeMessage(const std::string& message, int statusCode, const std::optional<std::string>& response) {
    const std::string shown = response ? std::string(CutToUtf16Units(*response, MESSAGE_RESPONSE_UNITS)) : "(null)";
    return message + "\n\nStatus: " + std::to_string(statusCode) + "\nResponse: \n" + shown;
}

std::string ApiException::Description() const { return std::string("Ondara.Network.Client.ApiException: ") + what(); }

std::string ApiException::ToString() const { return "HTTP Response: \n\n" + Response.value_or("") + "\n\n" + Description(); }

}  // namespace Ondara::Network::Client
