#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Foundation/Views/CloudSaveView.h"
#include "Engine/Async/CancellationTokenSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/PersistentSingleton.h"
#include "Engine/Platform/Log.h"
#include "Engine/Time/DateTime.h"
#include "Foundation/Storage/DataParser.h"
#include "Network/Client/AppControllerClient.h"
#include "Network/Client/AuthControllerClient.h"
#include "Network/Client/BearerTokenSource.h"
#include "Network/Client/CheatControllerClient.h"
#include "Network/Client/CloudsaveControllerClient.h"
#include "Network/Client/LeaderboardControllerClient.h"
#include "Network/Client/NotificationsControllerClient.h"
#include "Network/Client/PresenceControllerClient.h"
#include "Network/Client/PromoControllerClient.h"
#include "Network/Client/UserControllerClient.h"
#include "Network/GameServicesAuthentication.h"

namespace Engine {
class HttpClient;
}

namespace Ondara::Network {

// The backend session: one object for the whole run of the app. It settles
// the base URL, builds the one HTTP client and the REST clients, signs the
// device in (creating its account first when the backend does not know it),
// keeps the account's identity fields current and uploads the save every
// 20 s. Each scene load starts a new run of the start-up chain and cancels the
// previous one. Everything runs on the main thread; the game plays on without
// a backend, every step retrying in the background.
class NetworkManager : public Engine::PersistentSingleton<NetworkManager, CloudSaveView>, public Client::BearerTokenSource {
public:
    using Engine::PersistentSingleton<NetworkManager, CloudSaveView>::Instance;

    static constexpr const char* LogPrefix = "[NetworkManager] ";

    static constexpr double CONNECTION_RETRY_SECONDS = 10;
    static constexpr double SIGN_IN_RETRY_SECONDS = 20;
    static constexpr double CREATE_RETRY_SECONDS = 10;
    static constexpr double REGION_LOOKUP_LIMIT_SECONDS = 4;
    static constexpr double SYNC_PERIOD_SECONDS = 20;
    static constexpr float CLOUD_CHECK_GRACE_SECONDS = 5;

    // What the scene object is made with: the default base URL (empty: no
    // backend, the game plays offline), the address of the IP-geolocation
    // service (empty: see RegionLookupUrlFor), and the outside services, which
    // the desktop mostly lacks. An empty source reads as "nothing yet".
    struct Settings {
        std::string rootUrl;
        std::string regionLookupUrl;
        std::function<std::string()> remoteRootUrl;    // the remote value "url_v3"
        std::function<std::string()> deviceRegion;     // the device locale's region code
        std::function<bool()> pushServiceInitialized;  // none: there is no push service
        std::function<std::string()> pushServiceId;    // read once the service is initialised
        std::function<std::string()> advertisingId;    // none: the device has no advertising id
        std::function<std::string()> attributionId;    // the attribution SDK's device id
        std::function<void(const std::string&)> setCrashReportUserId;
        std::function<bool()> privacyPolicyAccepted;   // the advertising id waits for it
    };
    NetworkManager();
    explicit NetworkManager(Settings settings);
    ~NetworkManager() override;

    std::optional<Client::User> User;
    // The bearer token of the signed-in account; empty until the sign-in.
    std::string Token;
    Engine::DateTime DatabaseDate;
    Engine::DateTime LastUpdate;
    std::string deviceUniqueIdentifier;
    std::string mobileUniqueIdentifier;
    // The region look-up's result, sent as it is (empty text too); none when
    // the geolocation answer's member was null.
    std::optional<std::string> countryCode;

    bool IsConnected = false;
    bool IsPromoProcessed = false;
    bool IsCloudDataProcessed = false;
    bool IsTherePromo = false;
    bool IsThereCloudSave = false;
    bool IsDataLoaded = false;

    Settings services;
    std::string networkRootUrl;

    const std::string& NetworkRootUrl() const { return networkRootUrl; }
    const std::string& BearerToken() const override { return Token; }
    bool ShouldWaitForCloudSave() const override;
    // Whether a request of the session is still under way (see HttpClient::InFlight).
    bool RequestsInFlight() const;

    // A longer sign-in token is refused, as is one with anything but printable ASCII.
    static constexpr std::size_t MAX_TOKEN_BYTES = 4096;

    // Accepted base URLs: https, or http whose parsed host is the loopback address.
    static bool IsAcceptableRootUrl(const std::string& url);
    // Where the region is looked up: the setting; without one, a backend on
    // the loopback address (a development stand-in) answers at its "/geo",
    // and any other backend leaves it to the public service.
    static std::string RegionLookupUrlFor(const std::string& setting, const std::string& rootUrl);
    static constexpr const char* PUBLIC_REGION_LOOKUP_URL = "http://ip-api.com/json";
    // A device id as logs show it: only its last 4 characters.
    static std::string MaskId(const std::string& id);
    // The full text of a failure: its kind and message (an API error with its answer).
    static std::string FailureText(const std::exception_ptr& failure);
    // Awaits one request of the session and hands back its failure instead of
    // throwing it (none when it succeeded); a cancellation still ends the caller.
    template <typename T>
    static Engine::Task<std::exception_ptr> Attempt(Engine::Task<T> request) {
        std::exception_ptr failure;
        try {
            co_await request;
        } catch (const Engine::OperationCanceledException&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        co_return failure;
    }
    // The same, for a request the session goes on without: a failure is
    // logged as "<failureLine> Error: <its text>"; true when it succeeded.
    template <typename T>
    static Engine::Task<bool> AttemptLogged(Engine::Task<T> request, std::string failureLine, Engine::CancellationToken token) {
        auto attempt = Attempt(std::move(request));
        const std::exception_ptr failure = co_await attempt;
        token.ThrowIfCancellationRequested();
        if (failure) Log(failureLine + " Error: " + FailureText(failure), Engine::Log::Level::ERROR);
        co_return failure == nullptr;
    }
    static void Log(const std::string& message, Engine::Log::Level level = Engine::Log::Level::INFO);

    // One sync pass: with save set, the key-store copy first; then the
    // upload, the server time, the leaderboard update and the heartbeat.
    Engine::Task<void> UpdateDatabase(bool save, Engine::CancellationToken token = {});
    Engine::Task<void> SetDatabaseTime(Engine::CancellationToken token = {});

    // Sends an advertising id as the account's "idfa"; the other two are not used.
    Engine::Task<void> DelegateMethod(std::string advertisingId, bool trackingEnabled, std::string error);

    // The leaderboards' reads: the first 100 of a board, the own entry, and
    // the presence of many accounts. None lets a failure escape: each logs it
    // and yields none.
    Engine::Task<std::optional<std::vector<Client::LifetimeLeaderboardEntryDto>>> GetLifetimeLeaderboard();
    Engine::Task<std::optional<std::vector<Client::PlanetLeaderboardEntryDto>>> GetPlanetLeaderboard(int planet);
    Engine::Task<std::optional<Client::LifetimeLeaderboardEntryDto>> GetLifetimeRanking();
    Engine::Task<std::optional<Client::PlanetLeaderboardEntryDto>> GetPlanetRanking(int planet);
    Engine::Task<std::optional<std::vector<Client::FoundPresenceDto>>> GetPresences(std::vector<int> users);
    // Sets the account's username; a refusal or a failed request reaches the caller.
    Engine::Task<void> UpdateUsername(std::string username);

#if ONDARA_DEV_BUILD
    // Whether the backend has this account on the developer allow-list; asked once the data has loaded.
    Engine::Task<bool> CheckCheats();
#endif

    // Both forward one record to the notification client; nothing in the game calls them.
    Engine::Task<void> CreateNotification(Client::CreateNotificationRequestDto dto);
    Engine::Task<void> CancelNotification(Client::CancelNotificationRequestDto dto);

    GameServicesAuthentication gameServicesAuthentication;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> InitializeURL(Engine::CancellationToken token);
    Engine::Task<void> InitializeControllers(Engine::CancellationToken token);
    void InitializeUniqueDeviceIdentifier();
    void OnSceneLoad();
    Engine::Task<void> OnStart(Engine::CancellationToken token);
    Engine::Task<void> CheckConnection(Engine::CancellationToken token);
    Engine::Task<void> InitializeUser(Engine::CancellationToken token);
    Engine::Task<void> Authenticate(Engine::CancellationToken token);
    Engine::Task<void> CreateUser(Engine::CancellationToken token);
    Engine::Task<void> InitializeRegion(Engine::CancellationToken token);
    Engine::Task<void> Login(Engine::CancellationToken token);
    void InitializeSDKs();
    Engine::Task<void> CheckPromo(Engine::CancellationToken token);
    Engine::Task<void> CheckCloudSave(Engine::CancellationToken token);
    Engine::Task<void> ProcessPromo(Storage::DataParser::Json data, std::string text, Engine::CancellationToken token);
    Engine::Task<void> ProcessCloudSave(Storage::DataParser::Json cloudSave, Engine::CancellationToken token);
    Engine::Task<void> UploadDeviceSave(Engine::CancellationToken token);

    // The privacy policy is accepted, in the stored key or in this run.
    static bool PolicyAccepted();
    // Until the key store is up and the policy accepted.
    Engine::Task<void> WaitForStoreAndPolicy(Engine::CancellationToken token);
    // Once the game scene is up: the HUD hidden, the named panel open and the
    // game paused until the player answers.
    Engine::Task<void> ShowPausedPanel(std::string panel, std::function<bool()> ready, std::function<void()> fill,
                                       std::function<bool()> answered, Engine::CancellationToken token);
    // A whole saved game (an accepted cloud copy, a promo patch) over the key
    // store, with saving off until scene 0 has begun loading.
    void WriteOverStoreAndReload(const Storage::DataParser::Json& data, const std::string& language);
    Engine::Task<void> ResumeSavingAfterReload(int loadsBefore);

    // Identity updates, fire-and-forget beside the chain.
    Engine::Task<void> UpdateRegion(Engine::CancellationToken token);
    Engine::Task<void> UpdateOneSignal(Engine::CancellationToken token);
    Engine::Task<void> UpdateAdvertisingId(Engine::CancellationToken token);
    Engine::Task<void> UpdateAppsflyerId(Engine::CancellationToken token);
    Engine::Task<void> SendUserUpdate(Client::UpdateUserDto update, Engine::CancellationToken token);

    Engine::Task<void> UpdateDatabaseTask(Engine::CancellationToken token);
    Engine::Task<void> UpdateLeaderboard(Engine::CancellationToken token);
    Engine::Task<void> SendHeartbeat(Engine::CancellationToken token);

    bool urlInitialized = false;
    bool urlInitializing = false;
    // Account creation runs once per session at a time: a new run awaits the
    // one in flight instead of making a second account.
    bool creatingUser = false;

    std::unique_ptr<Engine::HttpClient> httpClient;
    // The geolocation look-up must carry none of the backend's headers.
    std::unique_ptr<Engine::HttpClient> plainHttpClient;
    std::unique_ptr<Client::AppControllerClient> appControllerClient;
    std::unique_ptr<Client::AuthControllerClient> authControllerClient;
    std::unique_ptr<Client::PresenceControllerClient> presenceControllerClient;
    std::unique_ptr<Client::LeaderboardControllerClient> leaderboardControllerClient;
    std::unique_ptr<Client::CloudsaveControllerClient> cloudSaveControllerClient;
    std::unique_ptr<Client::CheatControllerClient> cheatControllerClient;
    std::unique_ptr<Client::UserControllerClient> userControllerClient;
    std::unique_ptr<Client::PromoControllerClient> promoControllerClient;
    std::unique_ptr<Client::NotificationsControllerClient> notificationsControllerClient;

    std::optional<Engine::CancellationTokenSource> onStartCancellation;
    Engine::Subscription sceneLoadedListener;
    int sceneLoads = 0;
    bool offlineLogged = false;
};

}  // namespace Ondara::Network
