/*
 * Sets up the game's services, steps it without a window, and saves it on the way out. The
 * constructor goes from the data folder to the store, the runtime and the services, and loads the
 * first scene last, so that scene finds everything in place. A run then goes through RunHeadless
 * or through a window host that drives the runtime, and both end in Shutdown. ParseArguments fills
 * the options beforehand, and where an option is left empty the constructor may turn to an
 * environment variable or a default.
 */
#include "App/GameApp.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <iostream>
#include <string_view>

#include "App/GameScene.h"
#include "App/LoadingScene.h"
#include "App/QuitSignals.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/DataFolderLock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Analytics/AnalyticsServices.h"
#include "Foundation/Config/CrashlyticsInit.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Network/NetworkSceneBuilder.h"
#include "Network/OneSignalScp.h"
#include "LiveOps/Shop/PurchasableItemManager.h"
#include "Network/Push/PushNotificationManager.h"
#include "Services/Push/LocalPushService.h"
#include "Services/Store/LocalStoreService.h"
#include "Services/RemoteConfig/LocalRemoteConfigService.h"

namespace Ondara::App {

namespace {
// The seed a development run asks for; none (a random seed) otherwise.
std::optional<std::uint32_t> DevelopmentSeed() {
#ifdef ONDARA_DEVELOPER_SWITCHES
    const std::optional<std::string> value = Engine::Application::GetEnvironmentVariable(GameApp::RANDOM_SEED_VARIABLE);
    std::uint32_t seed = 0;
    // Text that does not start with a digit, or a number too big for 32 bits, leaves an error code
    // and falls through to no seed.
    if (value && std::from_chars(value->data(), value->data() + value->size(), seed).ec == std::errc{}) return seed;
#endif
    return std::nullopt;
}
}  // namespace

GameApp::GameApp(const AppOptions& options) {
    Engine::Application::Settings settings;
    settings.dataDir = options.dataDir;
    settings.version = ONDARA_VERSION;
    settings.headless = options.headless;
    settings.dataFolderName = DATA_FOLDER_NAME;
    settings.dataDirVariable = DATA_DIR_VARIABLE;
    // Comes before the first persistentDataPath call, since the folder depends on these settings.
    Engine::Application::Configure(settings);
    // One game per data folder, and a store it can keep: otherwise it must not start.
    folderLock = std::make_unique<Engine::DataFolderLock>(Engine::Application::persistentDataPath());
    // Opened after the lock is taken, so the store is touched only once this run holds the folder.
    preferences = Engine::SqlitePreferencesStore::Open(Engine::Application::persistentDataPath());

    Engine::Runtime::Options runtimeOptions;
    runtimeOptions.randomSeed = DevelopmentSeed();
    engine = std::make_unique<Engine::Runtime>(runtimeOptions);
    // The runtime gets a bare pointer; this object keeps the ownership and must outlive the
    // runtime's use of it.
    engine->SetPreferences(preferences.get());
    // Only a scripted headless run gets the replaceable clock, which RunHeadless hands to the
    // script along with each frame's time. Other runs keep the runtime's own clock.
    if (options.headless && !options.script.empty()) {
        for (const HeadlessScript::Step& step : options.script) script.Add(step);
        engine->SetClockSource(&awayClock);
    }
    // A desktop with a window has a mail program to hand the bug report to; a headless run has none.
    if (!options.headless) Engine::MailComposer::Set(*engine, &mailComposer);
    LocalizationFacade::UseGameTables();
    // The local stand-ins of the analytics services, each writing to its own file
    // in the data folder; their hosts in the game scene start them.
    Analytics::AnalyticsServices::Install(Analytics::AnalyticsServices::Local(Engine::Application::persistentDataPath()));

    std::string remoteConfigFile = options.remoteConfigFile;
    // The option wins over the environment variable, and with neither the file of the fixed name
    // in the data folder is used.
    if (remoteConfigFile.empty()) remoteConfigFile = Engine::Application::GetEnvironmentVariable(REMOTE_CONFIG_VARIABLE).value_or("");
    CrashlyticsInit::UseService(std::make_shared<Services::LocalRemoteConfigService>(
        remoteConfigFile.empty() ? std::filesystem::path(Engine::Application::persistentDataPath()) / REMOTE_CONFIG_FILE_NAME
                                 : std::filesystem::path(remoteConfigFile)));

    std::string backendUrl = options.backendUrl;
    if (backendUrl.empty()) backendUrl = Engine::Application::GetEnvironmentVariable(BACKEND_VARIABLE).value_or("");
    // ParseArguments already refuses a bad --backend and ends the run there. A bad address from
    // the environment gets this far, and costs only a warning and an offline game.
    if (!backendUrl.empty() && !Network::NetworkManager::IsAcceptableRootUrl(backendUrl)) {
        Engine::Log::Warning(std::string("[Ondara] ") + BACKEND_VARIABLE +
                             " is neither https nor http on the loopback address; playing offline.");
        backendUrl.clear();
    }
    Network::NetworkManager::Settings session = Network::DesktopSessionSettings(backendUrl);
    // An address given to this run wins over the remote one.
    if (backendUrl.empty()) {
        // Looked up when it is called, not now, because the config instance may not exist yet.
        // Until it does, the answer is an empty address.
        session.remoteRootUrl = [] {
            return CrashlyticsInit::Instance != nullptr ? CrashlyticsInit::Instance->GetString("url_v3") : std::string();
        };
    }
    // The settings are captured by value because the scene is built after this constructor's local
    // has gone.
    Engine::SceneManager::RegisterScene(SceneHelper::LOADING_SCENE, "LoadingScene", [session] {
        BuildLoadingScene();
        Network::AddNetworkToLoadingScene(session);
    });
    Engine::SceneManager::RegisterScene(SceneHelper::GAME_SCENE, "GameScene", BuildGameScene);
    auto store = std::make_shared<Services::LocalStoreService>(Services::LocalStoreService::Settings{
        std::filesystem::path(Engine::Application::persistentDataPath()) / Services::StoreLedger::FILE_NAME, options.storeAutoBuy,
        options.storeDeliver});
    const std::optional<std::string> catalogue = Engine::Resources::LoadText(STORE_CATALOGUE_RESOURCE);
    if (catalogue) {
        // The catalogue is loaded before the game is given the store. Without one the store is
        // still handed over, just never started.
        store->Start(*catalogue);
    } else {
        Engine::Log::Error(Engine::Text::Concat({"[Ondara] No store catalogue ", STORE_CATALOGUE_RESOURCE, "; the store stays closed."}));
    }
    IAP::Common::PurchasableItemManager::UseStore(store);
    // The desktop's push subscription: an id of its own, kept in the data folder.
    auto push = std::make_shared<Services::LocalPushService>(Engine::Application::KeptIdentifier(PUSH_SUBSCRIPTION_FILE_NAME));
    // Opened before the service is handed over, so the notification is already there when the game
    // first asks.
    if (!options.notificationReward.empty()) push->Open({nlohmann::json{{"reward", options.notificationReward}}});
    OneSignalScp::UsePushService(push);
    // Both scenes are registered by now, and the loading scene can find each service installed
    // above.
    Engine::SceneManager::LoadScene(SceneHelper::LOADING_SCENE);
    Engine::Log::Info("[Ondara] Version " + Engine::Application::version() + ", data in " +
                      Engine::Application::PathForLog(Engine::Application::persistentDataPath()));
}

GameApp::~GameApp() {
    // Needs the runtime and the preferences alive. After an earlier Shutdown it returns at once.
    Shutdown();
    // Reset by hand so the runtime goes before the other members, among them the preferences and
    // the clock it may point to.
    engine.reset();
}

void GameApp::Shutdown(bool quitEventsSent) {
    // The end of a run and the destructor both call this, so the flag keeps the quit events and
    // the flush to one time.
    if (shutDown) return;
    shutDown = true;
    // Goes before the flush, so that whatever the game writes while quitting is flushed too. A
    // window host has sent these events itself and passes true.
    if (!quitEventsSent) engine->SendQuitEvents();
    preferences->Flush();
    // What the save must hold now; a bug report's log shows it.
    if (AnimalCreator::Instance != nullptr) {
        Engine::Log::Info("[Ondara] Quit with money " + Engine::Text::ToInvariantString(AnimalCreator::Instance->moneyNum));
    }
}

int GameApp::RunHeadless(double seconds) {
    // Rounded and not cut, since the division can land just under a whole number and would lose a
    // frame.
    const auto frames = static_cast<long long>(std::llround(seconds / FRAME_SECONDS));
    long long frame = 0;
    // Nobody watches a headless run: the null renderer lets frames skip their draw list.
    Engine::NullRenderer nullRenderer;
    engine->SetRenderer(&nullRenderer);
    for (; frame < frames && !engine->QuitRequested() && !Engine::Application::quitRequested() && !QuitSignals::Received();
         ++frame) {
        // Waits before the frame, so an answer that has arrived can be handled in the step that
        // follows.
        WaitForBackendAnswers();
        // The script is given simulated time at the start of the frame: 0 before the first, one
        // FRAME_SECONDS before the second.
        script.RunDue(*engine, awayClock, static_cast<double>(frame) * FRAME_SECONDS);
        StepHeadless();
    }
    // Comes before the money is read, so the printed figure includes any change made while
    // quitting.
    Shutdown();
    engine->SetRenderer(nullptr);
    // What a smoke test or a script checks the save against.
    const double money = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->moneyNum : 0;
    // Prints the frames really run, which are fewer than asked for when a quit request or a signal
    // ended the loop.
    std::cout << "Headless run ended after " << frame << " frames; money " << Engine::Text::ToInvariantString(money)
              << std::endl;
    return 0;
}

void GameApp::WaitForBackendAnswers() {
    // Simulated time runs far ahead of the real one; without this wait a
    // headless run would end before any backend answer came back.
    const auto* session = Network::NetworkManager::Instance;
    // Asked anew on each pass, as the counts change while waiting. There may be no session yet,
    // and then only push requests count.
    const auto inFlight = [session] {
        return (session != nullptr && session->RequestsInFlight()) || PushNotificationManager::RequestsInFlight() > 0;
    };
    // Ten waits of up to 100 ms make a second, so a limit of 3 seconds would be 30 waits. A quit
    // signal is noticed between two waits.
    for (int waits = 0; inFlight() && !QuitSignals::Received() &&
                        waits < HEADLESS_BACKEND_WAIT_SECONDS * 10;
         ++waits) {
        // Returns as soon as the main thread has work, even with other requests open: the work is
        // done in the coming frame, and the next call waits for the rest.
        if (engine->mainThread().WaitForWork(std::chrono::milliseconds(100))) return;
    }
}

void GameApp::StepHeadless() {
    // Set on each step, so it replaces a renderer the caller has chosen. A caller who wants the
    // draw list steps the runtime directly.
    engine->SetRenderer(&nullRenderer);
    engine->Step(FRAME_SECONDS);
}

// Stops at the first bad argument with the reason in error. The options read before it stay set,
// so the caller should not use them after a false.
bool ParseArguments(int argc, char** argv, AppOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves the loop's index on, so the value is not read as an option next. It takes whatever
        // follows: in "--seconds --headless" the value is "--headless", which then fails as a
        // number.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seconds") {
            if (!value(text)) return false;
            double seconds = 0;
            // The whole text must be used up, so "10s" is refused although it starts with a
            // number.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
            // The negated test also refuses NaN.
            if (ec != std::errc() || end != text.data() + text.size() ||
                !(seconds >= 0 && seconds <= AppOptions::MAX_SECONDS)) {
                error = "--seconds needs a number of seconds from 0 to " +
                        std::to_string(static_cast<long long>(AppOptions::MAX_SECONDS)) + " (a year), not " +
                        std::string(text);
                return false;
            }
            options.seconds = seconds;
        } else if (arg == "--data-dir") {
            if (!value(text)) return false;
            if (text.empty()) {
                error = "--data-dir needs a folder, not an empty text";
                return false;
            }
            options.dataDir = std::string(text);
        } else if (arg == "--backend") {
            if (!value(text)) return false;
            if (!Network::NetworkManager::IsAcceptableRootUrl(std::string(text))) {
                error = "--backend needs an https address, or http on 127.0.0.1 or localhost, not " + std::string(text);
                return false;
            }
            options.backendUrl = std::string(text);
        } else if (arg == "--notification") {
            if (!value(text)) return false;
            // An empty text is accepted and means no notification, as the constructor opens one
            // only for a text that is not empty.
            options.notificationReward = std::string(text);
        } else if (arg == "--remote-config") {
            if (!value(text)) return false;
            // The constructor takes an empty name for no option at all, so it would quietly read
            // another file.
            if (text.empty()) {
                error = "--remote-config needs a file, not an empty text";
                return false;
            }
            options.remoteConfigFile = std::string(text);
        } else if (arg == "--store-autobuy") {
            options.storeAutoBuy = true;
        } else if (arg == "--store-deliver") {
            if (!value(text)) return false;
            std::size_t start = 0;
            // For "a,b" the start goes 0, 2, 4 and the loop ends past length 3. The test allows
            // start to equal the length so that "a," yields an empty last key and is refused, as
            // is an empty text.
            while (start <= text.size()) {
                // With no comma left, find gives the largest size, and min turns that into the end
                // of the text.
                const std::size_t comma = std::min(text.find(',', start), text.size());
                const std::string_view key = text.substr(start, comma - start);
                if (key.empty()) {
                    error = "--store-deliver needs store keys separated by commas, not " + std::string(text);
                    return false;
                }
                options.storeDeliver.emplace_back(key);
                start = comma + 1;
            }
        } else if (arg == "--at") {
            if (!value(text)) return false;
            // Parse fills in error itself when it returns nothing.
            std::optional<HeadlessScript::Step> step = HeadlessScript::Parse(text, error);
            if (!step) return false;
            options.script.push_back(*step);
        } else {
            error = "unknown option " + std::string(arg);
            return false;
        }
    }
    // Checked after the loop, so --at may stand before --headless on the command line.
    if (!options.script.empty() && !options.headless) {
        error = "--at needs --headless";
        return false;
    }
    return true;
}

}  // namespace Ondara::App
