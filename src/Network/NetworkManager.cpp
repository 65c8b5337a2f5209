/*
 * Holds the backend session: it settles the address, creates the clients, signs the player in and
 * runs the start-up steps. Awake starts the address and client set-up, while OnSceneLoad starts a
 * fresh OnStart run for a scene and cancels the one before. A run passes its stages strictly in
 * order and sets IsDataLoaded near the end, which is what the leaderboards wait for. Connection,
 * user and address are fields that outlast a run, so a later run skips what is already settled.
 * Tokens tie requests and waits to the run or to this object's lifetime.
 */
#include "Network/NetworkManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Engine/Async/Async.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/HttpRequestException.h"
#include "Engine/Net/UrlParts.h"
#include "Engine/Platform/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Time.h"
#include "Network/Client/ApiException.h"
#include "Network/Client/RecordJson.h"

namespace Ondara::Network {

using Engine::CancellationToken;
using Engine::Task;
using Level = Engine::Log::Level;

namespace {

bool IsBlank(const std::string& text) {
    // Empty text is blank as well; the cast below keeps bytes above 127 from reaching isspace as
    // negative values.
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// A token goes into every later request's header: a long one would break
// them all, a line break would add headers of the backend's choosing.
bool IsUsableToken(const std::string& token) {
    if (token.size() > NetworkManager::MAX_TOKEN_BYTES) return false;
    // The range from space to tilde leaves out line breaks and other control characters; bytes
    // above 127 fail whether char is signed or not.
    return std::ranges::all_of(token, [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// A finished request of a cancelled run is not used.

bool IsLoopbackHost(const std::string& host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

}  // namespace

NetworkManager::NetworkManager() : NetworkManager(Settings{}) {}
// Reads services.rootUrl because settings has been moved from by then. This needs services to be
// declared before networkRootUrl, as members are initialised in order of declaration.
NetworkManager::NetworkManager(Settings settings) : services(std::move(settings)), networkRootUrl(services.rootUrl) {}
NetworkManager::~NetworkManager() = default;

void NetworkManager::Log(const std::string& message, Level level) { Engine::Log::Write(level, LogPrefix + message); }

// https is accepted for any host, plain http just for this machine: over http the bearer token
// would cross the network unencrypted. An address that can't be parsed is refused.
bool NetworkManager::IsAcceptableRootUrl(const std::string& url) {
    const std::optional<Engine::UrlParts> parts = Engine::ParseUrl(url);
    if (!parts) return false;
    if (parts->scheme == "https") return true;
    if (parts->scheme != "http") return false;
    return IsLoopbackHost(parts->host);
}

// An explicit setting wins. Otherwise a loopback backend is asked for the region itself, and any
// other root, also an empty or unreadable one, leads to the public lookup.
std::string NetworkManager::RegionLookupUrlFor(const std::string& setting, const std::string& rootUrl) {
    if (!setting.empty()) return setting;
    const std::optional<Engine::UrlParts> parts = Engine::ParseUrl(rootUrl);
    if (!parts || !IsLoopbackHost(parts->host)) return PUBLIC_REGION_LOOKUP_URL;
    std::string base = rootUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Slashes at the end were stripped, so a root ending in one or two of them still gives a
    // single slash before "geo".
    return base + "/geo";
}

// For the log: "abcdef12" becomes "****ef12". With four characters or fewer the tail would be the
// whole id, so "abc" becomes "***".
std::string NetworkManager::MaskId(const std::string& id) {
    if (id.size() <= 4) return std::string(id.size(), '*');
    return "****" + id.substr(id.size() - 4);
}

// Rethrows to get the type back, so the pointer must not be null. The specific types stand before
// std::exception, which could otherwise take them and lose their detail.
std::string NetworkManager::FailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Client::ApiException& error) {
        return error.ToString();
    } catch (const Engine::HttpRequestException& error) {
        return std::string("HttpRequestException: ") + error.what();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

// A known cloud save is waited for until it is processed, however long that takes. While none is
// known, the wait ends with the check or with the grace period after the level load, so a player
// without a connection isn't held up.
bool NetworkManager::ShouldWaitForCloudSave() const {
    if (IsThereCloudSave) return !IsCloudDataProcessed;
    if (IsCloudDataProcessed) return false;
    return Engine::Time::timeSinceLevelLoad() < CLOUD_CHECK_GRACE_SECONDS;
}

// Both clients are null until InitializeControllers has run, hence the tests.
bool NetworkManager::RequestsInFlight() const {
    return (httpClient && httpClient->InFlight() > 0) || (plainHttpClient && plainHttpClient->InFlight() > 0);
}

void NetworkManager::Awake() {
    // Published first, so that the source is in place before any client can send a request.
    Client::BearerTokenSource::Instance = this;
    const CancellationToken lifetime = GetCancellationTokenOnDestroy();
    InitializeURL(lifetime).Forget();
    InitializeUniqueDeviceIdentifier();
    // Runs alongside InitializeURL and waits for its result, so the order of these two calls
    // doesn't decide when the clients appear.
    InitializeControllers(lifetime).Forget();
}

void NetworkManager::Start() {
    // The scene that is already open gets its run by hand; the subscription covers those loaded
    // from now on.
    OnSceneLoad();
    sceneLoadedListener = Engine::SceneManager::sceneLoaded().Subscribe([this](const Engine::Scene&) { OnSceneLoad(); });
}

void NetworkManager::OnDestroy() {
    // Cleared only while it still points here, so a newer manager that has taken over stays
    // registered.
    if (Client::BearerTokenSource::Instance == this) Client::BearerTokenSource::Instance = nullptr;
    // The listener captures the bare this, so it must be released before the object goes.
    sceneLoadedListener.Reset();
    if (onStartCancellation) onStartCancellation->Cancel();
}

// Awake and each OnStart run call this. The first caller to get past the wait does the work; later
// ones return on urlInitialized.
Task<void> NetworkManager::InitializeURL(CancellationToken token) {
    auto settled = Engine::Async::WaitUntil([this] { return !urlInitializing; }, token);
    co_await settled;
    if (urlInitialized) co_return;
    Log("Initializing URL...");
    // The default stands unless an acceptable remote address replaces it; a blank, refused or
    // failed lookup keeps it.
    std::string result = networkRootUrl;
    urlInitializing = true;
    try {
        std::string remote = services.remoteRootUrl ? services.remoteRootUrl() : std::string();
        if (!IsBlank(remote)) {
            // The remote value may arrive wrapped in quotes, which would keep it from parsing as
            // an address.
            std::erase(remote, '"');
            Log("URL has been retrieved from Firebase Remote Config. URL: " + remote);
            if (IsAcceptableRootUrl(remote)) {
                result = remote;
            } else {
                Log("The remote URL is neither https nor the loopback address; keeping the default.", Level::WARNING);
            }
        }
    } catch (...) {
        Log("Couldn't get the URL from Remote Config!\n" + FailureText(std::current_exception()), Level::ERROR);
    }
    // Written before urlInitialized, because InitializeControllers copies the address into the
    // clients as soon as that flag is up.
    networkRootUrl = result;
    urlInitialized = true;
    urlInitializing = false;
}

Task<void> NetworkManager::InitializeControllers(CancellationToken token) {
    auto settled = Engine::Async::WaitUntil([this] { return urlInitialized; }, token);
    co_await settled;
    httpClient = std::make_unique<Engine::HttpClient>();
    // A second client for requests outside the backend's own API; the region lookup uses it.
    plainHttpClient = std::make_unique<Engine::HttpClient>();
    Engine::HttpClient& http = *httpClient;
    appControllerClient = std::make_unique<Client::AppControllerClient>(networkRootUrl, http);
    authControllerClient = std::make_unique<Client::AuthControllerClient>(networkRootUrl, http);
    presenceControllerClient = std::make_unique<Client::PresenceControllerClient>(networkRootUrl, http);
    leaderboardControllerClient = std::make_unique<Client::LeaderboardControllerClient>(networkRootUrl, http);
    cloudSaveControllerClient = std::make_unique<Client::CloudsaveControllerClient>(networkRootUrl, http);
    cheatControllerClient = std::make_unique<Client::CheatControllerClient>(networkRootUrl, http);
    userControllerClient = std::make_unique<Client::UserControllerClient>(networkRootUrl, http);
    promoControllerClient = std::make_unique<Client::PromoControllerClient>(networkRootUrl, http);
    // Has to stay last: OnStart takes this pointer being set as the sign that all the clients
    // above exist.
    notificationsControllerClient = std::make_unique<Client::NotificationsControllerClient>(networkRootUrl, http);
}

// Called by Awake and again by InitializeUser. Authenticate marks the request as made, so the
// second call returns at once and the ids stay the same.
void NetworkManager::InitializeUniqueDeviceIdentifier() {
    if (gameServicesAuthentication.IsAuthenticationRequested) return;
    if (!IsBlank(mobileUniqueIdentifier)) return;
    Log("Initializing device specific ids...");
    Log("Device Id before authentication: " + MaskId(deviceUniqueIdentifier));
    gameServicesAuthentication.Authenticate();
    deviceUniqueIdentifier = Engine::Application::deviceUniqueIdentifier();
    mobileUniqueIdentifier = GameServicesAuthentication::LocalUserId();
    Log("Device specific ids initialized. Device Id: " + MaskId(deviceUniqueIdentifier) +
        ", Mobile Id (apple, google vs.): " + MaskId(mobileUniqueIdentifier));
}

// A scene load makes the previous run outdated, so it is cancelled before the new one starts; two
// runs would otherwise work on the same fields. The linked token also ends the run when this
// object is destroyed.
void NetworkManager::OnSceneLoad() {
    ++sceneLoads;
    if (onStartCancellation) onStartCancellation->Cancel();
    onStartCancellation = Engine::CancellationTokenSource::CreateLinkedTokenSource(
        Engine::CancellationTokenSource().Token(), GetCancellationTokenOnDestroy());
    OnStart(onStartCancellation->Token()).Forget();
}

Task<void> NetworkManager::OnStart(CancellationToken token) {
    auto url = InitializeURL(token);
    co_await url;
    // The address being settled doesn't mean the clients exist yet; they are made by another
    // coroutine.
    auto clients = Engine::Async::WaitUntil([this] { return notificationsControllerClient != nullptr; }, token);
    co_await clients;
    auto connection = CheckConnection(token);
    co_await connection;
    auto user = InitializeUser(token);
    co_await user;
    auto login = Login(token);
    co_await login;
    // These four need the signed-in user but nobody waits for their result, so they run beside the
    // steps below.
    UpdateRegion(token).Forget();
    UpdateOneSignal(token).Forget();
    UpdateAdvertisingId(token).Forget();
    UpdateAppsflyerId(token).Forget();
    InitializeSDKs();
    auto time = SetDatabaseTime(token);
    co_await time;
    auto promo = CheckPromo(token);
    co_await promo;
    auto cloudSave = CheckCloudSave(token);
    co_await cloudSave;
    // Set after the promo and cloud-save checks and before the sync, so whoever waits for the
    // session doesn't also wait for the sync.
    IsDataLoaded = true;
    auto sync = UpdateDatabaseTask(token);
    co_await sync;
}

// Holds the run until the backend answers with the expected greeting. IsConnected is kept, so runs
// after later scene loads pass straight through.
Task<void> NetworkManager::CheckConnection(CancellationToken token) {
    if (IsConnected) co_return;
    Log("Checking the connection...");
    while (!IsConnected) {
        // Carries the failure out of the handler, since co_await is not allowed inside a catch
        // block and the retry has to wait.
        std::exception_ptr failure;
        try {
            // Without an address there is nothing to ask: the game plays offline.
            if (networkRootUrl.empty()) throw std::runtime_error("No backend address is set.");
            auto hello = appControllerClient->GetHelloAsync(token);
            const std::optional<std::string> text = co_await hello;
            if (text != std::optional<std::string>("Hello World!")) throw std::runtime_error("Result is not hello world!");
            IsConnected = true;
        } catch (const Engine::OperationCanceledException&) {
            // A cancelled run must end here; counted as a failure it would be logged and retried.
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        token.ThrowIfCancellationRequested();
        if (!failure) break;
        // Treated as a failure like the others, so the run stays in this loop and goes no further.
        // The member flag keeps the message to one log line, also across runs.
        if (networkRootUrl.empty()) {
            if (!offlineLogged) Log("No backend address is set; the game plays offline.");
            offlineLogged = true;
        } else {
            Log("Connection failed! Trying again in 10 seconds. Error: " + FailureText(failure), Level::ERROR);
        }
        auto wait = Engine::Async::Delay(CONNECTION_RETRY_SECONDS, Engine::DelayType::SCALED, token);
        co_await wait;
    }
    Log("Backend connection is successful!");
}

// Repeats the sign-in until there is a User. Status 400 is read as "no such account": one is
// created and the loop signs in again without a pause. Other refusals, and an answer without a
// user, wait before the next try.
Task<void> NetworkManager::InitializeUser(CancellationToken token) {
    if (User) co_return;
    Log("Initializing user...");
    InitializeUniqueDeviceIdentifier();
    while (!User) {
        std::optional<int> refusedStatus;
        try {
            auto signIn = Authenticate(token);
            co_await signIn;
        } catch (const Client::ApiException& error) {
            refusedStatus = error.StatusCode;
        }
        token.ThrowIfCancellationRequested();
        if (refusedStatus == 400) {
            Log("Authentication failed. Trying to create an account.", Level::WARNING);
            std::exception_ptr failure;
            try {
                // One account creation at a time per session, whichever run asks.
                if (!creatingUser) {
                    // The region is useful but not required, so its lookup gets a time limit and a
                    // timeout is ignored; the account is then created with whatever countryCode
                    // holds.
                    auto region = Engine::Async::WithTimeout(InitializeRegion(token), REGION_LOOKUP_LIMIT_SECONDS,
                                                             Engine::DelayType::SCALED);
                    try {
                        co_await region;
                    } catch (const Engine::TimeoutException&) {
                    }
                    token.ThrowIfCancellationRequested();
                    // Asked again because another run may have begun a creation during the lookup.
                    // It gets the object's token, not the run's, so a scene change doesn't break
                    // off a creation already under way.
                    if (!creatingUser) CreateUser(GetCancellationTokenOnDestroy()).Forget();
                }
                // Waits on the flag, not on the task, which lets a run that didn't start the
                // creation wait too. It relies on CreateUser raising the flag as soon as it is
                // started.
                auto created = Engine::Async::WaitUntil([this] { return !creatingUser; }, token);
                co_await created;
            } catch (const Engine::OperationCanceledException&) {
                throw;
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                Log("An error occured while trying to create user! Trying again in 20 seconds. Exception: " +
                        FailureText(failure),
                    Level::ERROR);
                auto wait = Engine::Async::Delay(SIGN_IN_RETRY_SECONDS, Engine::DelayType::SCALED, token);
                co_await wait;
            }
        } else if (refusedStatus) {
            Log("Authentication failed! Trying again in 20 seconds. Error code: " + std::to_string(*refusedStatus),
                Level::ERROR);
            auto wait = Engine::Async::Delay(SIGN_IN_RETRY_SECONDS, Engine::DelayType::SCALED, token);
            co_await wait;
        } else if (!User) {
            // A token without an account: ask again later, not every frame.
            Log("The sign-in answer has no account. Trying again in 20 seconds.", Level::WARNING);
            auto wait = Engine::Async::Delay(SIGN_IN_RETRY_SECONDS, Engine::DelayType::SCALED, token);
            co_await wait;
        }
    }
    Log("User initialized successfully.");
}

// Fills Token and User together or leaves both alone. InitializeUser tells success by User being
// set, so a refused token simply leads to another try.
Task<void> NetworkManager::Authenticate(CancellationToken token) {
    Log("Authenticating the player...");
    Client::AuthRequestDto request;
    request.DeviceId = deviceUniqueIdentifier;
    request.MobileId = mobileUniqueIdentifier;
    auto signIn = authControllerClient->AuthByGoogleIdAsync(request, token);
    Client::FoundAuthUserDto answer = co_await signIn;
    // An answer that comes after the run was cancelled must not overwrite the session of a newer
    // run.
    token.ThrowIfCancellationRequested();
    std::string accessToken = answer.Access_token.value_or("");
    if (!IsUsableToken(accessToken)) {
        // A failed sign-in: the loop asks again later, the token is not kept.
        Log("The sign-in answer's token is longer than 4 KB or not printable ASCII; refused.", Level::ERROR);
        co_return;
    }
    Token = std::move(accessToken);
    User = answer.User;
    Log("Authentication successful.");
}

Task<void> NetworkManager::CreateUser(CancellationToken token) {
    // Raised before the first await, so that runs asking in the meantime see it and wait.
    creatingUser = true;
    // Lowers the flag on every way out, also on cancellation; left up, it would keep
    // InitializeUser waiting.
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{creatingUser};
    Log("Creating a user...");
    while (true) {
        // Built anew for each attempt, so a retry sends the region known by then.
        Client::CreateUserDto request;
        request.Google_id = mobileUniqueIdentifier;
        request.Device_id = deviceUniqueIdentifier;
        request.Region = countryCode;
        // Attempt hands a failure back as a value, which allows the wait below without leaving a
        // catch block first.
        auto create = Attempt(userControllerClient->CreateAsync(request, token));
        const std::exception_ptr failure = co_await create;
        token.ThrowIfCancellationRequested();
        if (!failure) break;
        Log("An error occured while creating a user. Trying again in 10 seconds. Error: " + FailureText(failure), Level::ERROR);
        auto wait = Engine::Async::Delay(CREATE_RETRY_SECONDS, Engine::DelayType::SCALED, token);
        co_await wait;
    }
    Log("User created.");
}

Task<void> NetworkManager::InitializeRegion(CancellationToken token) {
    // Assigned in both cases, which makes the dereference below valid; a missing service gives a
    // blank code and leads to the lookup.
    countryCode = services.deviceRegion ? services.deviceRegion() : std::string();
    if (!IsBlank(*countryCode)) co_return;
    Log("Couldn't initialize region locally. Trying to get from a remote server. Error: Country code returned null!",
        Level::ERROR);
    std::exception_ptr failure;
    try {
        Engine::HttpRequestMessage request;
        request.method = "GET";
        request.url = RegionLookupUrlFor(services.regionLookupUrl, networkRootUrl);
        // Goes through the plain client, as the address may belong to a public service and not to
        // the backend.
        auto lookup = plainHttpClient->SendAsync(std::move(request), token);
        const Engine::HttpResponseMessage answer = co_await lookup;
        const Client::Json body = Client::ParseJsonDocument(answer.body);
        if (!body.is_object()) throw std::runtime_error("The answer is not a JSON object.");
        // {"countryCode":"TR"} gives "TR". A member that isn't a string clears the code; an absent
        // one leaves the blank local value.
        if (const auto member = body.find("countryCode"); member != body.end()) {
            countryCode = member->is_string() ? std::optional(member->get<std::string>()) : std::nullopt;
        }
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    token.ThrowIfCancellationRequested();
    // Logged and not thrown: InitializeUser goes on to create the account without a region.
    if (failure) Log("Couldn't initialize region. Error: " + FailureText(failure), Level::ERROR);
}

Task<void> NetworkManager::Login(CancellationToken token) {
    Log("Sending a login request...");
    Client::PresenceLoginDto request;
    request.Client_version = Engine::Application::version();
    // A failed login request is logged and the run goes on; the result just decides whether the
    // success line is written.
    auto login = AttemptLogged(presenceControllerClient->LoginAsync(request, token), "Couldn't send login request!", token);
    if (co_await login) Log("Login request sent.");
}

void NetworkManager::InitializeSDKs() {
    // Needs both the service and the user, so OnStart calls it after InitializeUser. A user
    // without this id is reported with empty text.
    if (services.setCrashReportUserId && User) services.setCrashReportUserId(User->VantoId.value_or(""));
}

Task<void> NetworkManager::CreateNotification(Client::CreateNotificationRequestDto dto) {
    // Needs the client that InitializeControllers creates, so callers have to come after that. A
    // failure is passed on to whoever awaits this task; the same holds for CancelNotification.
    auto sent = notificationsControllerClient->CreateNotificationForMeAsync(std::move(dto));
    co_await sent;
}

Task<void> NetworkManager::CancelNotification(Client::CancelNotificationRequestDto dto) {
    auto sent = notificationsControllerClient->CancelNotificationAsync(std::move(dto));
    co_await sent;
}

}  // namespace Ondara::Network
