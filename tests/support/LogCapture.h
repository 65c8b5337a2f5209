#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Platform/Log.h"

namespace Testing {

// Collects the log lines written while it lives; restores the previous sink.
// Its sink owns what it collects, so a copy that a scene object restores after
// the capture has gone still writes somewhere valid.
class LogCapture {
public:
    struct Line {
        Engine::Log::Level level;
        std::string text;
    };

    LogCapture() {
        previous = Engine::Log::SetSink([state = state](Engine::Log::Level level, std::string_view text) {
            std::lock_guard lock(state->mutex);
            state->lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { Engine::Log::SetSink(std::move(previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const {
        std::lock_guard lock(state->mutex);
        return state->lines;
    }

    // Whether a line of this level contains the given text.
    bool Contains(Engine::Log::Level level, std::string_view part) const {
        std::lock_guard lock(state->mutex);
        for (const Line& line : state->lines) {
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::size_t Count(Engine::Log::Level level) const {
        std::lock_guard lock(state->mutex);
        std::size_t count = 0;
        for (const Line& line : state->lines) count += line.level == level ? 1 : 0;
        return count;
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<Line> lines;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
    Engine::Log::Sink previous;
};

}  // namespace Testing
