/*
 * Counts gameplay occurrences in a list in memory and mirrors that list to a file. Start loads the
 * file and launches the save loop, while FireLocalEvent changes memory only and leaves the writing
 * to that loop. Each write goes through SaveLocalEvents, which turns an exception into a log line
 * and a false result, so a failed write does not end the loop.
 */
#include "Foundation/Analytics/QuillonAnalytics.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Analytics/LocalEvents/QuillonEventsFile.h"
#include "Foundation/Analytics/LocalEvents/SpecialEventSeams.h"

namespace Ondara::Analytics {

std::filesystem::path QuillonAnalytics::FilePath() {
    return std::filesystem::path(Engine::Application::persistentDataPath()) / FileName;
}

void QuillonAnalytics::Awake() { RemoveOldEvents(); }

void QuillonAnalytics::Start() {
    // Load replaces the whole list, so an occurrence has to be fired after this point to be kept.
    localGameEvents = QuillonEventsFile::Load(FilePath());
    StartCoroutine(SaveRoutine());
}

void QuillonAnalytics::RemoveOldEvents() {
    std::error_code error;
    // With the error_code overload a missing or undeletable file does not throw; the outcome is
    // ignored.
    std::filesystem::remove(std::filesystem::path(Engine::Application::persistentDataPath()) / OLD_FILE_NAME, error);
}

Engine::Coroutine QuillonAnalytics::SaveRoutine() {
    while (true) {
        // The wait comes first, so the freshly loaded list is not written straight back.
        co_await Engine::WaitForSeconds(SAVE_PERIOD_SECONDS);
        // A failed write is logged; the next period tries again.
        SaveLocalEvents(localGameEvents);
    }
}

void QuillonAnalytics::FireLocalEvent(LocalGameEventType eventType, const std::optional<std::string>& extraInformation) {
    auto& entries = localGameEvents.entries;
    auto match = std::find_if(entries.begin(), entries.end(),
                              [&](const LocalGameEvent& entry) { return entry.Matches(eventType, extraInformation); });
    if (match != entries.end()) {
        // The count wraps as the platform's unchecked arithmetic does.
        match->NumberOfOccurrences =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(match->NumberOfOccurrences) + 1u);
    } else {
        localGameEvents.Add(LocalGameEvent{eventType, extraInformation, Engine::Clock::LocalNow(), 1});
    }
    // Runs after the list has changed, so that the callback sees the new count.
    SpecialEventSeams::UpdateActiveEventDiscounts();
}

const LocalGameEvent* QuillonAnalytics::GetEvent(LocalGameEventType eventType,
                                                 const std::optional<std::string>& extraInformation) const {
    for (const LocalGameEvent& entry : localGameEvents.entries) {
        if (entry.Matches(eventType, extraInformation)) return &entry;
    }
    return nullptr;
}

void QuillonAnalytics::DeleteData() {
    localGameEvents.Clear();
    SaveLocalEvents(localGameEvents);
}

bool QuillonAnalytics::SaveLocalEvents(const LocalGameEventList& list) {
    try {
        QuillonEventsFile::Save(FilePath(), list);
        return true;
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("[QuillonAnalytics] The occurrence log could not be written: ") + failure.what());
        return false;
    }
}

// Touches the file only: a live instance keeps its entries and writes them back at its next
// periodic save.
void QuillonAnalytics::DeleteDataEditor() { SaveLocalEvents(LocalGameEventList{}); }

}  // namespace Ondara::Analytics
