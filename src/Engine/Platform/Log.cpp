#include "Engine/Platform/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::filesystem::path path;
    Log::Sink sink;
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

void CloseLocked(LogState& state) {
    if (state.file != nullptr) {
        std::fclose(state.file);
        state.file = nullptr;
    }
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
    std::string line = TimeStamp();
    line += " [";
    line += LevelName(level);
    line += "] ";
    line += text;
    line += '\n';

    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (state.file != nullptr) {
        std::fwrite(line.data(), 1, line.size(), state.file);
    }
    if (state.sink) {
        state.sink(level, text);
    }
}

void Log::OpenFile(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / FILE_NAME;
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseLocked(state);
    state.file = std::fopen(path.c_str(), "a");
    if (state.file == nullptr) {
        const std::string message = "[Log] Cannot append to " + path.string() + "; logging to standard error only\n";
        std::fwrite(message.data(), 1, message.size(), stderr);
        return;
    }
    // Line-buffered: a crash loses at most the line being written.
    std::setvbuf(state.file, nullptr, _IOLBF, 0);
    state.path = path;
}

std::optional<std::filesystem::path> Log::FilePath() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file == nullptr) return std::nullopt;
    std::fflush(state.file);
    return state.path;
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseLocked(state);
}

Log::Sink Log::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::swap(state.sink, sink);
    return sink;
}

}  // namespace Engine
