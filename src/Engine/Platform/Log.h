#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

// The game's log: every line goes to standard error and, once a folder is set,
// is appended to game.log there (the file attached to bug reports). Callers put
// their own prefix ("[NetworkManager] ") in the text and never log secrets.
// Safe to call from any thread. The state is one process-wide object, like a
// platform's own log.
class Log {
public:
    enum class Level { INFO, WARNING, ERROR };

    // Receives each line (level and the caller's text) after it was written.
    // It runs under the log's lock: it must not log itself.
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(Level level, std::string_view text);

    // Appends from now on to folder/game.log. A folder that cannot be written
    // is reported once on standard error; logging goes on without the file.
    static void OpenFile(const std::filesystem::path& folder);
    static void CloseFile();
    // The file being appended to, written out up to now; none without one.
    static std::optional<std::filesystem::path> FilePath();

    // Installs a sink (empty: none) and returns the one it replaces.
    static Sink SetSink(Sink sink);

    static const char* LevelName(Level level);
    static constexpr const char* FILE_NAME = "game.log";
};

}  // namespace Engine
