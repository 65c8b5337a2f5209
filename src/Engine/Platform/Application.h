#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

enum class NetworkReachability { NOT_REACHABLE = 0, REACHABLE_VIA_CARRIER_DATA_NETWORK = 1, REACHABLE_VIA_LOCAL_AREA_NETWORK = 2 };

// The app's place on the device: its data folder, version, device id, URLs,
// quit, environment. One process-wide instance, set up once by the front end
// with Configure before the first scene (tests configure their own); it is the
// platform's, not the game's, so scene loads leave it alone.
class Application {
public:
    struct Settings {
        std::string dataDir;  // --data-dir; empty: from the environment (ResolveDataDir)
        std::string version;
        // Headless and test runs record URLs but open nothing; the desktop
        // window clears this so OpenURL starts the desktop's opener.
        bool headless = true;
        // The app's own names for its data folder: the folder under the user's
        // data home (empty: the program's file name) and the environment
        // variable that may name the whole folder (empty: none).
        std::string dataFolderName;
        std::string dataDirVariable;
    };

    using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;

    // Resolves and creates the data folder, opens the log file there and forgets
    // the state of an earlier configuration (the device id is read again).
    static void Configure(const Settings& settings);

    // settings.dataDir (--data-dir), else the folder named by the variable
    // settings.dataDirVariable, else $XDG_DATA_HOME/<dataFolderName> (absolute
    // only), else ~/.local/share/<dataFolderName> ($HOME, else the account's
    // home folder). Empty variables count as unset.
    static std::filesystem::path ResolveDataDir(const Settings& settings, const EnvironmentLookup& environment);

    // A path as logs write it, with the home folder ($HOME, else the
    // account's) as "~": game.log goes with bug reports, the account's name
    // should not. Paths outside the home folder stay as they are.
    static std::string PathForLog(const std::filesystem::path& path);
    static std::string PathForLog(const std::filesystem::path& path, const EnvironmentLookup& environment);

    static std::string persistentDataPath();
    static std::string version();
    // A random UUID (version 4) kept in the data folder's device_id file,
    // made on first use; if the file cannot be written it lasts for this run.
    static std::string deviceUniqueIdentifier();
    // The same for any other id of the device, kept in the named file.
    static std::string KeptIdentifier(const std::string& fileName);

    // Opens http, https and mailto links; anything else is refused (false).
    static bool OpenURL(const std::string& url);
    // The last link OpenURL accepted, for tests and the headless runner.
    static std::optional<std::string> lastOpenedURL();

    // Asks the current runtime to stop after this frame; the flag also serves a
    // front end that runs without a runtime.
    static void Quit();
    static bool quitRequested();

    // Whether the device has a network at all: an interface other than the
    // loopback that is up and running. Not whether any server answers.
    static NetworkReachability internetReachability();

    static std::string platform();
    static std::optional<std::string> GetEnvironmentVariable(const std::string& name);

    static constexpr const char* DEVICE_ID_FILE = "device_id";

    static bool IsAcceptedUrl(const std::string& url);
};

}  // namespace Engine
