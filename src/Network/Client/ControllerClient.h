#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Net/HttpClient.h"
#include "Network/Client/ApiException.h"
#include "Network/Client/RecordJson.h"

namespace Ondara::Network::Client {

// A record read from an answer and the text it was read from (empty when
// the body was read as a stream).
template <typename T>
struct ObjectResponseResult {
    std::optional<T> Object;
    std::string Text;
};

// One call of an operation, as built on the caller's thread. Operations keep
// it in a named local: g++ 12 destroys a braced temporary held across a
// co_await twice.
struct ApiCall {
    std::string method;
    std::string path;                 // after the base URL, placeholders replaced
    std::optional<std::string> body;  // JSON text
    const char* accept = nullptr;     // none: no Accept header
    int successStatus = 200;
    int namedStatus = 0;  // a further status with its own message (0: none)
    const char* namedStatusMessage = "";
};

// The request template every backend client follows: base URL and path,
// JSON body, Accept, the token hook, one HTTP request, the one success status,
// the error model of ApiException. A client holds no per-request state; what
// runs after the send (status, headers, body, JSON reading) runs on the HTTP
// worker and touches nothing of the game.
class ControllerClient {
public:
    const std::string& BaseUrl() const { return _baseUrl; }
    void SetBaseUrl(std::string baseUrl) { _baseUrl = std::move(baseUrl); }

    // Read record answers as whole text first (off in the game).
    bool ReadResponseAsString = false;

    // The text of a parameter value, invariant: whole numbers below 10^15 as
    // plain digits, others in the general form with ".".
    static std::string ConvertToString(double value);
    static std::string ConvertToString(bool value);
    static std::string ConvertToString(const std::optional<std::string>& value);

    // Response headers, then content headers (which replace a response
    // header of the same name).
    static ResponseHeaders CollectHeaders(const Engine::HttpResponseMessage& response);

    // The record in the answer: none without content; a JSON reading error
    // becomes ApiException ("stream as" or "string as" the record's full name).
    template <typename T>
    static ObjectResponseResult<T> ReadObjectResponse(const Engine::HttpResponseMessage& response, const ResponseHeaders& headers,
                                                      bool readAsString);

protected:
    // withHook: whether the token hook runs before each request.
    ControllerClient(std::string baseUrl, Engine::HttpClient& httpClient, bool withHook)
        : _baseUrl(std::move(baseUrl)), _httpClient(httpClient), withHook(withHook) {}

    // A path placeholder's value, escaped as a URI data string.
    static std::string PathValue(double value);
    static std::string PathValue(const std::string& value);

    static constexpr const char* JSON = "application/json";
    static constexpr const char* TEXT = "text/plain";

    // "name=value&..." of number parameters, escaped, without a final "&".
    static std::string Query(std::initializer_list<std::pair<const char*, double>> parameters);

    template <typename T>
    static std::string JsonBody(const T& body) {
        return ToJsonText(WriteJsonValue(body));
    }

    // Plain functions, not coroutines: the request is built at once on the
    // caller's thread, and the task is the HTTP client's. (g++ 12 destroys an
    // aggregate argument of a coroutine twice.)
    template <typename T>
    Engine::Task<T> SendForRecord(const ApiCall& call, Engine::CancellationToken cancellationToken);
    Engine::Task<std::optional<std::string>> SendForText(const ApiCall& call, Engine::CancellationToken cancellationToken);
    Engine::Task<void> SendForNothing(const ApiCall& call, Engine::CancellationToken cancellationToken);

private:
    Engine::HttpRequestMessage BuildRequest(const ApiCall& call);
    void PrepareRequest(Engine::HttpClient& client, Engine::HttpRequestMessage& request, const std::string& url);
    // Fails with the named status's message or the unexpected-status one.
    [[noreturn]] static void ThrowForStatus(const ApiCall& call, const Engine::HttpResponseMessage& response,
                                            ResponseHeaders headers);

    std::string _baseUrl;
    Engine::HttpClient& _httpClient;
    bool withHook;
};

template <typename T>
ObjectResponseResult<T> ControllerClient::ReadObjectResponse(const Engine::HttpResponseMessage& response,
                                                             const ResponseHeaders& headers, bool readAsString) {
    if (!response.hasContent) return {std::nullopt, ""};
    try {
        auto record = ParseJsonText<T>(response.body);
        return {std::move(record), readAsString ? response.body : ""};
    } catch (const JsonSerializationException&) {
        const std::string message = std::string("Could not deserialize the response body ") + (readAsString ? "string" : "stream") +
                                    " as " + T::FullName + ".";
        throw ApiException(message, response.statusCode, readAsString ? response.body : "", headers, std::current_exception());
    }
}

template <typename T>
Engine::Task<T> ControllerClient::SendForRecord(const ApiCall& call, Engine::CancellationToken cancellationToken) {
    Engine::HttpRequestMessage request = BuildRequest(call);
    const bool readAsString = ReadResponseAsString;
    return _httpClient.SendAsync<T>(
        std::move(request), std::move(cancellationToken), [call, readAsString](Engine::HttpResponseMessage&& response) -> T {
            ResponseHeaders headers = CollectHeaders(response);
            if (response.statusCode != call.successStatus) ThrowForStatus(call, response, std::move(headers));
            ObjectResponseResult<T> result = ReadObjectResponse<T>(response, headers, readAsString);
            if (!result.Object) {
                throw ApiException("Response was null which was not expected.", response.statusCode, result.Text, headers, nullptr);
            }
            return std::move(*result.Object);
        });
}

}  // namespace Ondara::Network::Client
