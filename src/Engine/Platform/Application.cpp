#include "Engine/Platform/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <system_error>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/DetachedProcess.h"
#include "Engine/Platform/Log.h"

namespace Engine {
namespace {

struct ApplicationState {
    std::mutex mutex;
    bool configured = false;
    Application::Settings settings;
    std::filesystem::path dataDir;
    std::map<std::string, std::string> keptIds;  // by file name
    std::optional<std::string> lastUrl;
    bool quitRequested = false;
    // Panels ask every frame; the interfaces are read again after a second.
    std::optional<NetworkReachability> reachability;
    std::chrono::steady_clock::time_point reachabilityReadAt;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// The running program's file name, for an app that names no data folder.
std::string ProgramName() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string name = error ? std::string() : executable.filename().string();
    return name.empty() ? "app" : name;
}

std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

// $HOME, else the account's home folder; empty when neither is known.
std::filesystem::path HomeFolder(const Application::EnvironmentLookup& environment) {
    if (std::optional<std::string> home = environment("HOME"); home && !home->empty()) return *home;
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) return user->pw_dir;
    return {};
}

void ConfigureLocked(ApplicationState& state, const Application::Settings& settings) {
    state.settings = settings;
    state.dataDir = Application::ResolveDataDir(settings, ProcessEnvironment);
    state.keptIds.clear();
    state.lastUrl.reset();
    state.quitRequested = false;
    state.configured = true;

    std::error_code error;
    std::filesystem::create_directories(state.dataDir, error);
    Log::OpenFile(state.dataDir);
    if (error) {
        Log::Error("[Application] Cannot create the data folder " + Application::PathForLog(state.dataDir) + ": " +
                   error.message());
    }
}

// Code that runs before the front end configured gets the default folder.
ApplicationState& ConfiguredState(std::unique_lock<std::mutex>& lock) {
    ApplicationState& state = State();
    lock = std::unique_lock(state.mutex);
    if (!state.configured) ConfigureLocked(state, Application::Settings{});
    return state;
}

bool IsUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::string NewUuid() {
    std::random_device device;
    std::array<unsigned char, 16> bytes{};
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device() & 0xFF);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += HEX[bytes[i] >> 4];
        text += HEX[bytes[i] & 0x0F];
    }
    return text;
}

std::optional<std::string> ReadDeviceId(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string text;
    if (!(in >> text) || !IsUuid(text)) return std::nullopt;
    return text;
}

// Written beside and renamed into place, so a crash never leaves half an id.
bool WriteDeviceId(const std::filesystem::path& path, const std::string& id) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << id << '\n';
        out.close();
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

// The URL is one argv element and never passes through a shell.
void LaunchOpener(const std::string& url) {
    if (!StartDetachedProcess({"xdg-open", url})) Log::Error("[Application] Cannot start xdg-open");
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

void Application::Configure(const Settings& settings) {
    ApplicationState& state = State();
    std::lock_guard lock(state.mutex);
    ConfigureLocked(state, settings);
}

std::filesystem::path Application::ResolveDataDir(const Settings& settings, const EnvironmentLookup& environment) {
    if (!settings.dataDir.empty()) return settings.dataDir;
    const auto variable = [&environment](const std::string& name) {
        std::optional<std::string> value = environment(name);
        return value.has_value() && !value->empty() ? value : std::nullopt;
    };
    if (!settings.dataDirVariable.empty()) {
        if (auto dir = variable(settings.dataDirVariable)) return *dir;
    }
    const std::string folder = !settings.dataFolderName.empty() ? settings.dataFolderName : ProgramName();
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (auto xdg = variable("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / folder;
    }
    return HomeFolder(environment) / ".local" / "share" / folder;
}

std::string Application::PathForLog(const std::filesystem::path& path) { return PathForLog(path, ProcessEnvironment); }

std::string Application::PathForLog(const std::filesystem::path& path, const EnvironmentLookup& environment) {
    const std::filesystem::path home = HomeFolder(environment).lexically_normal();
    // A home of "/" would turn every path into "~": leave such paths alone.
    if (!home.is_absolute() || home.relative_path().empty() || !path.is_absolute()) return path.string();
    const std::filesystem::path inside = path.lexically_normal().lexically_relative(home);
    if (inside.empty() || *inside.begin() == "..") return path.string();
    return inside == "." ? "~" : (std::filesystem::path("~") / inside).string();
}

std::string Application::persistentDataPath() {
    std::unique_lock<std::mutex> lock;
    return ConfiguredState(lock).dataDir.string();
}

std::string Application::version() {
    std::unique_lock<std::mutex> lock;
    return ConfiguredState(lock).settings.version;
}

std::string Application::deviceUniqueIdentifier() { return KeptIdentifier(DEVICE_ID_FILE); }

std::string Application::KeptIdentifier(const std::string& fileName) {
    std::unique_lock<std::mutex> lock;
    ApplicationState& state = ConfiguredState(lock);
    if (const auto kept = state.keptIds.find(fileName); kept != state.keptIds.end()) return kept->second;

    const std::filesystem::path path = state.dataDir / fileName;
    std::optional<std::string> id = ReadDeviceId(path);
    if (!id) {
        id = NewUuid();
        if (!WriteDeviceId(path, *id)) {
            std::string what = fileName;  // "device_id": "device id"
            std::replace(what.begin(), what.end(), '_', ' ');
            Log::Warning("[Application] Cannot store the " + what + " in " + PathForLog(path) + "; it lasts for this run only");
        }
    }
    return state.keptIds[fileName] = *id;
}

bool Application::IsAcceptedUrl(const std::string& url) {
    for (const char c : url) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    for (const std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (url.size() > scheme.size() && StartsWithNoCase(url, scheme)) return true;
    }
    return false;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsAcceptedUrl(url)) {
        Log::Warning("[Application] Refused to open a link that is not http, https or mailto");
        return false;
    }
    bool headless = true;
    {
        std::unique_lock<std::mutex> lock;
        ApplicationState& state = ConfiguredState(lock);
        state.lastUrl = url;
        headless = state.settings.headless;
    }
    if (!headless) LaunchOpener(url);
    return true;
}

std::optional<std::string> Application::lastOpenedURL() {
    std::unique_lock<std::mutex> lock;
    return ConfiguredState(lock).lastUrl;
}

void Application::Quit() {
    if (Runtime* runtime = Runtime::Current()) runtime->RequestQuit();
    std::unique_lock<std::mutex> lock;
    ConfiguredState(lock).quitRequested = true;
}

bool Application::quitRequested() {
    if (const Runtime* runtime = Runtime::Current(); runtime != nullptr && runtime->QuitRequested()) return true;
    std::unique_lock<std::mutex> lock;
    return ConfiguredState(lock).quitRequested;
}

namespace {

NetworkReachability ReadInterfaces() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NOT_REACHABLE;
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !up; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        up = entry->ifa_addr != nullptr && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(interfaces);
    return up ? NetworkReachability::REACHABLE_VIA_LOCAL_AREA_NETWORK : NetworkReachability::NOT_REACHABLE;
}

}  // namespace

NetworkReachability Application::internetReachability() {
    static constexpr std::chrono::seconds REREAD_AFTER{1};
    ApplicationState& state = State();
    const std::lock_guard<std::mutex> lock(state.mutex);
    const auto now = std::chrono::steady_clock::now();
    if (!state.reachability || now - state.reachabilityReadAt >= REREAD_AFTER) {
        state.reachability = ReadInterfaces();
        state.reachabilityReadAt = now;
    }
    return *state.reachability;
}

std::string Application::platform() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__linux__)
    return "Linux";
#else
    return "Unknown";
#endif
}

std::optional<std::string> Application::GetEnvironmentVariable(const std::string& name) {
    return ProcessEnvironment(name);
}

}  // namespace Engine
