/*
 * Carries the scheduler's requests to the backend. A delay becomes an absolute UTC time, is joined
 * with the device's subscription id and the reminder's key, and goes out as JSON through Send; a
 * withdrawal takes the same path without a time. Send checks the session and adds the address and
 * token. The tasks may be started and forgotten, so HTTP failures are reported here instead of
 * being passed to a caller.
 */
#include <iostream>
#include <memory>
#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/HttpRequestException.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Network/Client/NotificationRecords.h"
#include "Network/Client/RecordJson.h"
#include "Network/NetworkManager.h"
#include "Network/OneSignalScp.h"
#include "Network/Push/PushNotificationManager.h"

namespace Ondara {

namespace {

// The scheduler's own HTTP client, made on first use and kept for the run
// (across scene loads); it keeps no headers between requests.
struct PushHttp {
    // Null until the first request is sent; RequestsInFlight relies on that to answer 0.
    std::unique_ptr<Engine::HttpClient> client;
};

Engine::HttpClient& Client() {
    PushHttp& http = Engine::Runtime::Require().GetExtension<PushHttp>();
    if (!http.client) http.client = std::make_unique<Engine::HttpClient>();
    return *http.client;
}

// The backend's answer is not read; a failure is told and the routine ends.
void ReportFailure(const std::string& message) {
    std::cout << "\nException Caught!\n" << "Message :" << message << " " << std::endl;
}

// PATH begins with a slash, so a root ending in "/api//" is cut to "/api" to leave exactly one
// slash at the join.
std::string WithoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

// Looks the client up without creating it, so merely asking for the count makes no HTTP client.
int PushNotificationManager::RequestsInFlight() {
    const PushHttp* http = Engine::Runtime::FindCurrentExtension<PushHttp>();
    return http != nullptr && http->client ? http->client->InFlight() : 0;
}

// Read afresh for each request. As a side effect a found id is also stored on the OneSignalScp
// instance, if there is one; a missing id leaves the stored value alone.
std::optional<std::string> PushNotificationManager::ReadSubscriptionId() {
    std::optional<std::string> id = OneSignalScp::PushService()->SubscriptionId();
    if (!id) {
        Engine::Log::Error("ONESIGNAL ID IS NULL");
        return std::nullopt;
    }
    if (OneSignalScp::Instance != nullptr) OneSignalScp::Instance->OneSignalId = id;
    return id;
}

Engine::Task<void> PushNotificationManager::ScheduleNotification(std::string notificationKey, Engine::TimeSpan timeSpan) {
    Engine::DateTime scheduledTime;
    // A delay that is valid by itself can still pass the last date the calendar holds when added
    // to now. Just the addition is guarded; the request is made outside the try.
    try {
        scheduledTime = Engine::Clock::UtcNow() + timeSpan;
    } catch (const std::out_of_range&) {
        Engine::Log::Warning("[PushNotificationManager] " + notificationKey + " lies beyond the calendar; not scheduled");
        co_return;
    }
    // The DateTime argument selects the other overload, so this is not a recursion.
    auto scheduling = ScheduleNotification(std::move(notificationKey), scheduledTime);
    co_await scheduling;
}

Engine::Task<void> PushNotificationManager::ScheduleNotification(std::string notificationKey, Engine::DateTime scheduledTime) {
    const std::optional<std::string> id = ReadSubscriptionId();
    // Without a subscription id the backend could not tell which device is meant, so the request
    // is dropped before it is built.
    if (!id) co_return;
    Network::Client::CreateNotificationRequestDto dto;
    dto.OnesignalId = id;
    // The backend receives a fixed moment rather than a delay, so time spent in transit does not
    // shift the reminder.
    dto.Schedule = Network::Client::ScheduleDto{Engine::Text::FormatRoundTrip(scheduledTime), std::move(notificationKey)};
    auto sending = Send("POST", Network::Client::ToJsonText(Network::Client::WriteRecord(dto)));
    co_await sending;
}

Engine::Task<void> PushNotificationManager::CancelNotification(std::string notificationKey) {
    const std::optional<std::string> id = ReadSubscriptionId();
    if (!id) co_return;
    Network::Client::CancelNotificationRequestDto dto;
    dto.OnesignalId = id;
    dto.NotificationKey = std::move(notificationKey);
    // Here the DELETE carries a JSON body, which names the device and the reminder to withdraw.
    auto sending = Send("DELETE", Network::Client::ToJsonText(Network::Client::WriteRecord(dto)));
    co_await sending;
}

Engine::Task<void> PushNotificationManager::Send(std::string method, std::string json) {
    // Only a signed-in session has an account the backend could push to.
    const Network::NetworkManager* session = Network::NetworkManager::Instance;
    // Token and root URL are both needed. They are read before the first suspension, so the
    // request keeps a matching pair even if the session changes while it is under way.
    if (session == nullptr || session->Token.empty() || session->NetworkRootUrl().empty()) {
        Engine::Log::Info("[PushNotificationManager] Not signed in yet; nothing sent");
        co_return;
    }
    Engine::HttpRequestMessage request;
    request.method = std::move(method);
    request.url = WithoutTrailingSlashes(session->NetworkRootUrl()) + PATH;
    // Each request carries the token of its moment; none stays on the client.
    request.headers.Set("Authorization", "Bearer " + session->Token);
    request.content = std::move(json);
    request.contentType = "application/json; charset=utf-8";
    try {
        auto sending = Client().SendAsync(std::move(request));
        const Engine::HttpResponseMessage answer = co_await sending;
        // An error status arrives as an ordinary answer, not as an exception, so it is tested
        // here: 204 passes, 404 is reported.
        if (answer.statusCode < 200 || answer.statusCode > 299) {
            ReportFailure("Response status code does not indicate success: " + std::to_string(answer.statusCode) + ".");
        }
    } catch (const Engine::HttpRequestException& error) {
        ReportFailure(error.what());
    }
}

}  // namespace Ondara
