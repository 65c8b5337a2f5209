#include "Interface/Cheats/LogConsole.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"

namespace Ondara {

namespace {

// Cut at a character's start (UTF-8), never inside one.
std::string CutToRow(std::string row) {
    if (row.size() <= LogConsole::LINE_CHARACTERS) return row;
    std::size_t cut = LogConsole::LINE_CHARACTERS;
    while (cut > 0 && (static_cast<unsigned char>(row[cut]) & 0xC0) == 0x80) --cut;
    row.resize(cut);
    return row;
}

}  // namespace

void LogConsole::Awake() {
    // Chained in front of whoever listened before, who still hears every line.
    // Lines may come from other threads at once: the previous sink is read and
    // set under the chain's own lock (never held while the log's is taken).
    struct Chain {
        std::mutex mutex;
        Engine::Log::Sink previous;
    };
    auto chain = std::make_shared<Chain>();
    std::shared_ptr<Lines> lines = received;
    previousSink = Engine::Log::SetSink([lines, chain](Engine::Log::Level level, std::string_view line) {
        {
            std::lock_guard lock(chain->mutex);
            if (chain->previous) chain->previous(level, line);
        }
        std::lock_guard lock(lines->mutex);
        std::string rest = std::string(Engine::Log::LevelName(level)) + " " + std::string(line);
        // A line with breaks shows as several rows.
        std::size_t start = 0;
        while (start <= rest.size()) {
            const std::size_t end = std::min(rest.find('\n', start), rest.size());
            lines->lines.push_back(CutToRow(rest.substr(start, end - start)));
            start = end + 1;
        }
        while (lines->lines.size() > SHOWN_LINES) lines->lines.pop_front();
        lines->changed = true;
    });
    std::lock_guard hold(chain->mutex);
    chain->previous = previousSink;
}

void LogConsole::Update() {
    Engine::UIText* shown = text.Get();
    if (shown == nullptr) return;
    std::string joined;
    {
        std::lock_guard lock(received->mutex);
        if (!received->changed) return;
        received->changed = false;
        for (const std::string& line : received->lines) {
            if (!joined.empty()) joined += '\n';
            joined += line;
        }
    }
    shown->text = joined;
}

void LogConsole::OnDestroy() { Engine::Log::SetSink(previousSink); }

}  // namespace Ondara
