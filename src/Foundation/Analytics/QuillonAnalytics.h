#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/PersistentSingleton.h"
#include "Foundation/Analytics/LocalEvents/LocalGameEvent.h"

namespace Ondara::Analytics {

// The on-device count of a few gameplay occurrences, each with the local time
// of its first occurrence; it sends nothing anywhere. The special events read
// the counts to choose their discounts. Survives scene loads; the log is read
// from its file before the first frame and written back every 10 s of game
// time (not on pause or quit).
class QuillonAnalytics : public Engine::PersistentSingleton<QuillonAnalytics> {
public:
    static constexpr const char* FileName = "quillon_events.dat";
    // The log of an earlier version, deleted at start.
    static constexpr const char* OLD_FILE_NAME = "events.dat";
    static constexpr float SAVE_PERIOD_SECONDS = 10;

    // The entries, at most one per kind and extra text, in the order of their first occurrence.
    LocalGameEventList localGameEvents;

    static std::filesystem::path FilePath();

    // Counts one occurrence (the change is written by the next periodic save),
    // then asks the active special event to re-evaluate its discounts.
    void FireLocalEvent(LocalGameEventType eventType, const std::optional<std::string>& extraInformation = std::nullopt);
    // The matching entry, or null; valid until the log next changes.
    const LocalGameEvent* GetEvent(LocalGameEventType eventType,
                                   const std::optional<std::string>& extraInformation = std::nullopt) const;
    // Empties the log and writes the empty list at once.
    void DeleteData();

    // Writes the list to the file at once; false (and logged) when it cannot.
    static bool SaveLocalEvents(const LocalGameEventList& list);
    // Writes an empty list to the file.
    static void DeleteDataEditor();

protected:
    void Awake() override;
    void Start() override;

private:
    static void RemoveOldEvents();
    Engine::Coroutine SaveRoutine();
};

}  // namespace Ondara::Analytics
