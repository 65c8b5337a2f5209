// The account identity updates: each sends one member of the account with
// PATCH "/users/me", beside the start-up chain and bound to its run.
#include <cctype>
#include <stdexcept>

#include "Engine/Async/Async.h"
#include "Network/NetworkManager.h"

namespace Ondara::Network {

using Engine::CancellationToken;
using Engine::Task;
using Level = Engine::Log::Level;

namespace {
// No value, an empty text and pure white space all count as blank: " \t" gives true, " a" gives
// false at the 'a'.
bool IsBlank(const std::optional<std::string>& text) {
    if (!text) return true;
    for (const char c : *text) {
        // The cast is needed because std::isspace is undefined for negative values, which a plain
        // char holds for non-ASCII bytes on many platforms.
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}
}  // namespace

// Shared last step of the updates here. It catches nothing, so a failed PATCH reaches the awaiting
// method: UpdateRegion turns it into a log line, the others pass it on to whoever awaits them.
Task<void> NetworkManager::SendUserUpdate(Client::UpdateUserDto update, CancellationToken token) {
    auto sent = userControllerClient->UpdateMeAsync(std::move(update), token);
    co_await sent;
}

Task<void> NetworkManager::UpdateRegion(CancellationToken token) {
    const std::optional<std::string> region = User ? User->Region : std::nullopt;
    // An account whose region is the literal text "null" is treated like one without a region. A
    // real region such as "DE" ends the method here and is not overwritten.
    if (!IsBlank(region) && *region != "null") co_return;
    auto lookup = AttemptLogged(InitializeRegion(token), "An error occured while initializing the region.", token);
    // countryCode is read after a successful lookup; a failed one sends nothing and leaves the
    // account as it was.
    if (!co_await lookup) co_return;
    Client::UpdateUserDto update;
    update.Region = countryCode;
    auto sent = AttemptLogged(SendUserUpdate(std::move(update), token), "An error occured while updating the region.", token);
    co_await sent;
}

Task<void> NetworkManager::UpdateOneSignal(CancellationToken token) {
    // A callback that is not set reads as "not initialized", so on a device without one the wait
    // can end only through the token.
    auto ready = Engine::Async::WaitUntil([this] { return services.pushServiceInitialized && services.pushServiceInitialized(); }, token);
    co_await ready;
    const std::string id = services.pushServiceId ? services.pushServiceId() : std::string();
    if (IsBlank(id)) co_return;
    Client::UpdateUserDto update;
    update.Onesignal_id = id;
    auto sent = SendUserUpdate(std::move(update), token);
    co_await sent;
}

Task<void> NetworkManager::UpdateAdvertisingId(CancellationToken token) {
    // The advertising id is personal data: not before the player accepted the privacy policy.
    auto accepted = Engine::Async::WaitUntil([this] { return services.privacyPolicyAccepted && services.privacyPolicyAccepted(); }, token);
    co_await accepted;
    // Checked after the consent wait, so the error appears once the policy is accepted and not
    // before.
    if (!services.advertisingId) throw std::runtime_error("This device has no advertising-id service.");
    Client::UpdateUserDto update;
    update.Gaid = services.advertisingId();
    auto sent = SendUserUpdate(std::move(update), token);
    co_await sent;
}

Task<void> NetworkManager::UpdateAppsflyerId(CancellationToken token) {
    auto loaded = Engine::Async::WaitUntil([this] { return IsDataLoaded; }, token);
    co_await loaded;
    auto read = [this] { return services.attributionId ? services.attributionId() : std::string(); };
    Log("Appsflyer Id Before Wait: " + read());
    // The lambda holds its own copy of read and asks the service again at each check, because the
    // id may arrive long after the data has loaded.
    auto available = Engine::Async::WaitUntil([read] { return !IsBlank(read()); }, token);
    co_await available;
    Log("Appsflyer Id After Wait: " + read());
    // Read once more into a local, so that the value tested for blankness is the very one sent,
    // even if the service's answer has changed since the wait.
    const std::string id = read();
    if (IsBlank(id)) co_return;
    Client::UpdateUserDto update;
    update.Appsflyer_id = id;
    auto sent = SendUserUpdate(std::move(update), token);
    co_await sent;
}

// The second and third arguments are ignored. The empty token means that this update is not bound
// to the run's cancellation, unlike the others here.
Task<void> NetworkManager::DelegateMethod(std::string advertisingId, bool, std::string) {
    Client::UpdateUserDto update;
    update.Idfa = std::move(advertisingId);
    auto sent = SendUserUpdate(std::move(update), {});
    co_await sent;
}

}  // namespace Ondara::Network
