/*
 * Turns each text into a stamped line for standard error, the open log file and the sink, in that
 * order. Write shortens home paths and cuts the text, then takes the mutex; from there
 * HoldBackLocked decides whether the line is only counted or goes on to WriteLocked, which rolls a
 * full file first. Functions ending in Locked, and RollIfFull, expect the caller to hold the mutex
 * of the one LogState. Counts of held-back texts are written before the next line that passes, or
 * by CloseFile.
 */
#include "Engine/Platform/Log.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

#include "Engine/Time/Clock.h"

namespace Engine {
namespace {

// Trailing slashes go, so "/home/u/" becomes "/home/u" and matches with or without a slash after
// it. An empty result switches the replacement in WithoutHome off.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr) return {};
    std::string folder = home;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // "/" would turn every path into "~".
    return folder.size() > 1 ? folder : std::string();
}

// The repeats of the current minute: how often each text came, and those
// held back since the last line written.
struct Repeats {
    bool started = false;
    double minuteStart = 0;
    std::map<std::string, int> seen;
    // Holds the level of the latest held-back copy and the number of copies.
    std::map<std::string, std::pair<Log::Level, int>> heldBack;
};

// The mutex guards everything here except home, which is set once at construction and read without
// the lock.
struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::filesystem::path path;
    std::uintmax_t fileBytes = 0;
    Log::Sink sink;
    Repeats repeats;
    std::string home = HomeFolder();
};

LogState& State() {
    static LogState state;
    return state;
}

// "2024-05-01T12:34:56.789Z": the file outlives time zones and is read by support.
std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buffer;
}

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-'; }

// The log goes out with bug reports: the home folder (the user's name) is "~".
std::string WithoutHome(std::string_view text, const std::string& home) {
    if (home.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(home); at != std::string_view::npos; at = text.find(home, at + 1)) {
        if (at < from) continue;
        const std::size_t end = at + home.size();
        const bool wholeFolder = end == text.size() || !IsNameCharacter(text[end]);
        // With home "/home/u", "/home/u/a" becomes "~/a", while "/home/user" and "/mnt/home/u"
        // stay: the match must neither run on into a longer name nor begin in the middle of
        // another path.
        const bool startsPath = at == 0 || (!IsNameCharacter(text[at - 1]) && text[at - 1] != '/' && text[at - 1] != '.');
        if (!wholeFolder || !startsPath) continue;
        result.append(text.substr(from, at - from));
        result += '~';
        from = end;
    }
    result.append(text.substr(from));
    return result;
}

// One line at most MAX_LINE_BYTES of text, cut on a character boundary.
std::string Bounded(std::string text) {
    // 5000 ASCII bytes keep 4096 and gain "[cut: 904 more bytes]". If the first byte to be dropped
    // continues a UTF-8 character, the loop steps back to that character's lead byte, so the whole
    // character goes.
    if (text.size() <= Log::MAX_LINE_BYTES) return text;
    std::size_t keep = Log::MAX_LINE_BYTES;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    const std::size_t cut = text.size() - keep;
    text.resize(keep);
    text += " [cut: " + std::to_string(cut) + " more bytes]";
    return text;
}

void CloseLocked(LogState& state) {
    if (state.file != nullptr) {
        std::fclose(state.file);
        state.file = nullptr;
    }
}

void OpenLocked(LogState& state, const char* mode) {
    state.file = std::fopen(state.path.c_str(), mode);
    if (state.file == nullptr) {
        const std::string message = "[Log] Cannot append to " + WithoutHome(state.path.string(), state.home) +
                                    "; logging to standard error only\n";
        std::fwrite(message.data(), 1, message.size(), stderr);
        return;
    }
    // Line-buffered: a crash loses at most the line being written.
    std::setvbuf(state.file, nullptr, _IOLBF, 0);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(state.path, error);
    // An appended file starts from the size it already has, so the limit holds across runs.
    state.fileBytes = error ? 0 : size;
}

// The file grows to MAX_FILE_BYTES, then the earlier part is game.log.1.
void RollIfFull(LogState& state, std::size_t adding) {
    // An empty file is never rolled. The check comes before the write, so the line that would pass
    // the limit becomes the first of the new file; the rename replaces an earlier rolled file.
    if (state.file == nullptr || state.fileBytes == 0 || state.fileBytes + adding <= Log::MAX_FILE_BYTES) return;
    CloseLocked(state);
    std::filesystem::path rolled = state.path;
    rolled += Log::ROLLED_SUFFIX;
    std::error_code error;
    std::filesystem::rename(state.path, rolled, error);
    // Not moved aside: start it over rather than let it grow without bound.
    OpenLocked(state, error ? "w" : "a");
}

void WriteLocked(LogState& state, Log::Level level, const std::string& text) {
    std::string line = TimeStamp();
    line += " [";
    line += Log::LevelName(level);
    line += "] ";
    line += text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    RollIfFull(state, line.size());
    // Only a line written in full adds to the size.
    if (state.file != nullptr && std::fwrite(line.data(), 1, line.size(), state.file) == line.size()) {
        state.fileBytes += line.size();
    }
    if (state.sink) state.sink(level, text);
}

void WriteHeldBackLocked(LogState& state) {
    // The map is moved out and then cleared explicitly, because a moved-from map has no guaranteed
    // content.
    auto heldBack = std::move(state.repeats.heldBack);
    state.repeats.heldBack.clear();
    for (const auto& [text, entry] : heldBack) {
        WriteLocked(state, entry.first, Bounded("[Log] Repeated " + std::to_string(entry.second) + " more times: " + text));
    }
}

// Whether the text is one too many of its minute; held-back lines are counted.
bool HoldBackLocked(LogState& state, Log::Level level, const std::string& text) {
    Repeats& repeats = state.repeats;
    const double now = Clock::MonotonicSeconds();
    // The minute runs from the first line after the previous one expired, not from the wall clock.
    // A clock that reads earlier than the start also opens a new one; otherwise texts would stay
    // held back until it caught up.
    if (!repeats.started || now - repeats.minuteStart >= 60 || now < repeats.minuteStart) {
        WriteHeldBackLocked(state);
        repeats.seen.clear();
        repeats.started = true;
        repeats.minuteStart = now;
    }
    // A storm of different texts is written as it comes; the table stays small.
    auto found = repeats.seen.find(text);
    if (found == repeats.seen.end()) {
        if (repeats.seen.size() >= Log::MAX_COUNTED_TEXTS) return false;
        found = repeats.seen.emplace(text, 0).first;
    }
    // The 20th copy is still written and the 21st is the first held back. After 25 copies, the
    // next different line is preceded by "Repeated 5 more times". The count in seen survives that,
    // so further copies in the same minute are held back again.
    if (++found->second <= Log::MAX_REPEATS_PER_MINUTE) return false;
    auto& held = repeats.heldBack[text];
    held.first = level;
    ++held.second;
    return true;
}

}  // namespace

const char* Log::LevelName(Level level) {
    switch (level) {
        case Level::INFO: return "INFO";
        case Level::WARNING: return "WARNING";
        case Level::ERROR: return "ERROR";
    }
    return "?";
}

void Log::Info(std::string_view text) { Write(Level::INFO, text); }
void Log::Warning(std::string_view text) { Write(Level::WARNING, text); }
void Log::Error(std::string_view text) { Write(Level::ERROR, text); }

void Log::Write(Level level, std::string_view text) {
    LogState& state = State();
    // Home paths are replaced before the cut, so the cut cannot split one and leave part of it
    // unrecognised. Repeats are compared on this final text.
    const std::string written = Bounded(WithoutHome(text, state.home));
    std::lock_guard lock(state.mutex);
    if (HoldBackLocked(state, level, written)) return;
    // Another text: the count of what was held back comes first.
    WriteHeldBackLocked(state);
    WriteLocked(state, level, written);
}

void Log::OpenFile(const std::filesystem::path& folder) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseLocked(state);
    state.path = folder / FILE_NAME;
    OpenLocked(state, "a");
}

std::vector<std::filesystem::path> Log::Files() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file == nullptr) return {};
    std::fflush(state.file);
    std::vector<std::filesystem::path> files{state.path};
    std::filesystem::path rolled = state.path;
    rolled += ROLLED_SUFFIX;
    std::error_code error;
    if (std::filesystem::is_regular_file(rolled, error)) files.push_back(rolled);
    return files;
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    WriteHeldBackLocked(state);
    // The next file starts with a new minute and no counts.
    state.repeats = Repeats();
    CloseLocked(state);
}

Log::Sink Log::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::swap(state.sink, sink);
    return sink;
}

}  // namespace Engine
