#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "App/HeadlessScript.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/XdgMailComposer.h"
#include "Engine/Platform/DataFolderLock.h"
#include "Engine/Platform/PreferencesStore.h"

namespace Ondara::App {

// The game's names that the engine is told: the window's title, the data
// folder under the user's data home and the variable that may name it.
inline constexpr const char* GAME_TITLE = "Ondara";
inline constexpr const char* DATA_FOLDER_NAME = "ondara";
inline constexpr const char* DATA_DIR_VARIABLE = "ONDARA_DATA_DIR";
// Names the backend's base URL when --backend does not.
inline constexpr const char* BACKEND_VARIABLE = "ONDARA_BACKEND_URL";
// Names the remote-configuration file when --remote-config does not; else
// REMOTE_CONFIG_FILE_NAME in the data folder.
inline constexpr const char* REMOTE_CONFIG_VARIABLE = "ONDARA_REMOTE_CONFIG";
inline constexpr const char* REMOTE_CONFIG_FILE_NAME = "remote_config.json";
// Holds the desktop's push subscription id (the device id is not shared with the push service).
inline constexpr const char* PUSH_SUBSCRIPTION_FILE_NAME = "push_subscription_id";

struct AppOptions {
    // The longest headless run the command line takes: a year of simulated time.
    static constexpr double MAX_SECONDS = 365.0 * 24 * 60 * 60;

    // Positional like the command line's order of growth: {headless, seconds, dataDir}
    // stays valid as options are added.
    AppOptions(bool headless = false, double seconds = 0, std::string dataDir = {}, std::string backendUrl = {})
        : headless(headless), seconds(seconds), dataDir(std::move(dataDir)), backendUrl(std::move(backendUrl)) {}

    bool headless;
    double seconds;          // headless: simulated seconds to run, 0 to MAX_SECONDS
    std::string dataDir;     // empty: from the environment
    std::string backendUrl;  // empty: $ONDARA_BACKEND_URL, else the remote "url_v3", else none (offline)
    std::vector<HeadlessScript::Step> script;  // headless: what the player does, for tests
    std::string notificationReward;  // the app opened from a push notification with this reward; empty: none
    std::string remoteConfigFile;  // empty: $ONDARA_REMOTE_CONFIG, else remote_config.json in the data folder
    bool storeAutoBuy = false;     // the store's purchase sheet is answered with Buy
    std::vector<std::string> storeDeliver;  // purchases made outside the game, one store key each
};

// The game process: configures the platform, opens the save, makes the runtime,
// registers the two scenes and starts the loading scene. The desktop front end
// and the headless runner both drive it one frame at a time.
class GameApp {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;
    // A development build's switch: the random generator's seed, so that a
    // play goes the same way every run (the tests set it).
    static constexpr const char* RANDOM_SEED_VARIABLE = "ONDARA_RANDOM_SEED";
    static constexpr const char* STORE_CATALOGUE_RESOURCE = "Ondara/Store/catalogue";
    static constexpr int HEADLESS_BACKEND_WAIT_SECONDS = 100;  // the HTTP client's own total time-out

    explicit GameApp(const AppOptions& options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    Engine::Runtime& runtime() { return *engine; }

    // Runs options.seconds of simulated time at 60 frames a second (less when
    // SIGTERM or SIGINT arrives, see QuitSignals), then quits through the same
    // pause, focus and quit events as the window does, and prints the frames
    // run and the money at exit. While a backend request is under way, the
    // next frame waits for its answer (at most HEADLESS_BACKEND_WAIT_SECONDS),
    // so game time does not run ahead of the backend.
    int RunHeadless(double seconds);
    // One frame of that run: with the null renderer, so nothing is drawn.
    void StepHeadless();

    // The clean exit of every front end: the quit events (unless the front end
    // has sent them itself), then a durable save. Runs once.
    void Shutdown(bool quitEventsSent = false);

private:
    void WaitForBackendAnswers();

    std::unique_ptr<Engine::DataFolderLock> folderLock;
    std::unique_ptr<Engine::PreferencesStore> preferences;
    Engine::NullRenderer nullRenderer;  // outlives the runtime that points to it
    Engine::XdgMailComposer mailComposer;  // likewise
    AwayClockSource awayClock;             // likewise
    HeadlessScript script;
    std::unique_ptr<Engine::Runtime> engine;
    bool shutDown = false;
};

// Parses the command line; returns false (with a message) on a bad one: an
// unknown flag, a flag without its value, --seconds that is not a finite
// number from 0 to MAX_SECONDS, an empty --data-dir or --remote-config, a
// --backend that is neither https nor http on the loopback address, an --at
// that is no script step or comes without --headless.
bool ParseArguments(int argc, char** argv, AppOptions& options, std::string& error);

}  // namespace Ondara::App
