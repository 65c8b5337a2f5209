#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

// The game's log: every line goes to standard error and, once a folder is set,
// is appended to game.log there (the file attached to bug reports). Callers put
// their own prefix ("[NetworkManager] ") in the text and never log secrets.
// Whatever a caller passes, the log stays bounded: a line is cut at
// MAX_LINE_BYTES, the file rolls to game.log.1 at MAX_FILE_BYTES, and a text
// written more than MAX_REPEATS_PER_MINUTE times a minute (the engine's
// clock) is counted instead, its count written when the minute ends or
// another line comes. The home folder is written as "~".
// Safe to call from any thread. The state is one process-wide object, like a
// platform's own log.
class Log {
public:
    enum class Level { INFO, WARNING, ERROR };

    // Receives each line (level and the text as written) after it was written.
    // It runs under the log's lock: it must not log itself.
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(Level level, std::string_view text);

    // Appends from now on to folder/game.log. A folder that cannot be written
    // is reported once on standard error; logging goes on without the file.
    static void OpenFile(const std::filesystem::path& folder);
    // Writes the counts still held back, then closes the file.
    static void CloseFile();
    // The file being appended to, written out up to now, then the rolled one
    // when there is one; none without a file.
    static std::vector<std::filesystem::path> Files();

    // Installs a sink (empty: none) and returns the one it replaces.
    static Sink SetSink(Sink sink);

    static const char* LevelName(Level level);
    static constexpr const char* FILE_NAME = "game.log";
    static constexpr const char* ROLLED_SUFFIX = ".1";
    static constexpr std::size_t MAX_LINE_BYTES = 4096;
    static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{5} << 20;
    static constexpr int MAX_REPEATS_PER_MINUTE = 20;
    static constexpr std::size_t MAX_COUNTED_TEXTS = 1000;
};

}  // namespace Engine
