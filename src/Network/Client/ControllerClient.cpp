/*
 * Turns an ApiCall into an HTTP request and the answer into text, nothing or an ApiException. The
 * Send functions first call BuildRequest on the caller's thread, then hand SendAsync a handler
 * that checks the status before touching the body. Any status other than the call's single success
 * status goes to ThrowForStatus, together with the headers sorted by CollectHeaders. The static
 * text helpers prepare the path and query values that operations put into an ApiCall beforehand.
 */
#include "Network/Client/ControllerClient.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Net/UriEscape.h"
#include "Engine/Text/InvariantNumber.h"
#include "Network/Client/TokenInjector.h"

namespace Ondara::Network::Client {

namespace {

// A list is needed because a test for the "Content-" prefix would miss Allow, Expires and
// Last-Modified.
bool IsContentHeader(std::string_view name) {
    static constexpr std::array<std::string_view, 11> NAMES = {
        "Allow",         "Content-Disposition", "Content-Encoding", "Content-Language", "Content-Length", "Content-Location",
        "Content-MD5",   "Content-Range",       "Content-Type",     "Expires",          "Last-Modified"};
    return std::ranges::any_of(NAMES, [&](std::string_view known) { return Engine::HttpHeaders::NameEquals(known, name); });
}

// Drops the bool that SendAsync<bool> has to produce, while a failure still passes through the
// co_await. The task is taken by value, so the coroutine frame owns it until it finishes.
Engine::Task<void> IgnoreResult(Engine::Task<bool> task) { co_await task; }

}  // namespace

std::string ControllerClient::ConvertToString(double value) {
    // The checks also protect the cast: NaN, infinities and values too large for long long never
    // reach it. 42.0 gives "42", while 2.5 and 1e15 fall through to the general form.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        // Plain digits; -0 prints as 0.
        return std::to_string(static_cast<long long>(value));
    }
    return Engine::Text::ToInvariantString(value);
}

std::string ControllerClient::ConvertToString(bool value) { return value ? "true" : "false"; }

std::string ControllerClient::ConvertToString(const std::optional<std::string>& value) { return value.value_or(""); }

std::string ControllerClient::PathValue(double value) { return Engine::EscapeUriDataString(ConvertToString(value)); }

std::string ControllerClient::PathValue(const std::string& value) { return Engine::EscapeUriDataString(value); }

// Each pair is added with a closing "&" and the last one is cut off: offset 0 and limit 50 give
// "offset=0&limit=50". An empty list gives an empty string, hence the check before pop_back.
std::string ControllerClient::Query(std::initializer_list<std::pair<const char*, double>> parameters) {
    std::string query;
    for (const auto& [name, value] : parameters) query += Engine::EscapeUriDataString(name) + "=" + PathValue(value) + "&";
    if (!query.empty()) query.pop_back();
    return query;
}

ResponseHeaders ControllerClient::CollectHeaders(const Engine::HttpResponseMessage& response) {
    ResponseHeaders headers;
    for (const auto& [name, value] : response.headers.entries()) {
        if (!IsContentHeader(name)) headers[name].push_back(value);
    }
    // Gathered separately so that repeated content headers keep all their values before they take
    // the place of a response header.
    ResponseHeaders content;
    for (const auto& [name, value] : response.headers.entries()) {
        if (IsContentHeader(name)) content[name].push_back(value);
    }
    // Assignment, not appending: this is what makes a content header replace an equal name.
    for (auto& [name, values] : content) headers[name] = std::move(values);
    return headers;
}

Engine::HttpRequestMessage ControllerClient::BuildRequest(const ApiCall& call) {
    std::string url = _baseUrl;
    while (!url.empty() && url.back() == '/') url.pop_back();
    // Paths start with "/", so the slashes trimmed above would otherwise double: a base ending in
    // "/api//" and "/cheats/me" join as "/api/cheats/me".
    url += call.path;
    Engine::HttpRequestMessage request;
    // Without a body neither content nor content type is set, so a GET doesn't announce JSON it
    // doesn't carry.
    if (call.body) {
        request.content = call.body;
        request.contentType = "application/json";
    }
    request.method = call.method;
    if (call.accept != nullptr) request.headers.Set("Accept", call.accept);
    request.url = url;
    if (withHook) PrepareRequest(_httpClient, request, url);
    return request;
}

// The token goes in through the client, not through this one request, so the hook has to run
// before the request is sent.
void ControllerClient::PrepareRequest(Engine::HttpClient& client, Engine::HttpRequestMessage&, const std::string&) {
    TokenInjector::Inject(client);
}

void ControllerClient::ThrowForStatus(const ApiCall& call, const Engine::HttpResponseMessage& response, ResponseHeaders headers) {
    const int status = response.statusCode;
    // The zero test keeps calls without a named status out of this branch. For the cheat lookup a
    // 403 takes its own message, while a 404 ends in the general one with "(404)".
    if (call.namedStatus != 0 && status == call.namedStatus) {
        // A named status carries empty text, not none, when there is no content.
        throw ApiException(call.namedStatusMessage, status, response.body, std::move(headers), nullptr);
    }
    // Stays none when the answer had no content, so a handler can tell that from an empty body.
    std::optional<std::string> text;
    if (response.hasContent) text = response.body;
    throw ApiException("The HTTP status code of the response was not expected (" + std::to_string(status) + ").", status,
                       std::move(text), std::move(headers), nullptr);
}

Engine::Task<std::optional<std::string>> ControllerClient::SendForText(const ApiCall& call, Engine::CancellationToken cancellationToken) {
    Engine::HttpRequestMessage request = BuildRequest(call);
    // The handler runs later on the HTTP worker, so it captures a copy of the call. The copy still
    // shares the const char* members, which must therefore point to text that outlives the
    // request, such as literals.
    return _httpClient.SendAsync<std::optional<std::string>>(
        std::move(request), std::move(cancellationToken),
        [call](Engine::HttpResponseMessage&& response) -> std::optional<std::string> {
            if (response.statusCode != call.successStatus) ThrowForStatus(call, response, CollectHeaders(response));
            // None means no content at all; an answer with empty content gives an empty string.
            if (!response.hasContent) return std::nullopt;
            return std::move(response.body);
        });
}

Engine::Task<void> ControllerClient::SendForNothing(const ApiCall& call, Engine::CancellationToken cancellationToken) {
    Engine::HttpRequestMessage request = BuildRequest(call);
    return IgnoreResult(_httpClient.SendAsync<bool>(std::move(request), std::move(cancellationToken),
                                                    [call](Engine::HttpResponseMessage&& response) {
                                                        // The success answer's body is of no interest.
                                                        if (response.statusCode != call.successStatus) {
                                                            ThrowForStatus(call, response, CollectHeaders(response));
                                                        }
                                                        return true;
                                                    }));
}

}  // namespace Ondara::Network::Client
