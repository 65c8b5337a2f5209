#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Time/DateTime.h"

namespace Ondara::Analytics {

// The kinds of gameplay occurrence the local log counts. A 32-bit enumeration:
// a file may hold values this build does not name, and they are kept as they are.
enum class LocalGameEventType : std::int32_t {
    BUILD_SOLAR_PANEL = 0,
    CLICK_SOLAR_PANEL_BUILDING = 1,
    DO_ADVANCED_UPGRADE = 2,
    WATCH_AD = 3,
    ACTIVATE_TURRET = 4,
    SHOOT_METEOR = 5,
    PASSED_PLANET = 6,
    COMPLETE_DAILY_MISSION = 7,
    ENTER_RAID = 8,
    ENTER_LOOT = 9,
    PERFECT_LOOT = 10,
    SKIP_LOOT_PLANET = 11,
    COLLECT_LOOT = 12,
};

// One entry of the log, identified by its kind and extra text (an absent text
// equals only an absent text).
struct LocalGameEvent {
    LocalGameEventType EventType = LocalGameEventType::BUILD_SOLAR_PANEL;
    std::optional<std::string> ExtraInformation;
    Engine::DateTime FirstHappened;  // device local time of the first occurrence
    std::int32_t NumberOfOccurrences = 1;

    bool Matches(LocalGameEventType type, const std::optional<std::string>& extra) const {
        return EventType == type && ExtraInformation == extra;
    }
    bool operator==(const LocalGameEvent& other) const {
        return EventType == other.EventType && ExtraInformation == other.ExtraInformation &&
               FirstHappened == other.FirstHappened && FirstHappened.Kind() == other.FirstHappened.Kind() &&
               NumberOfOccurrences == other.NumberOfOccurrences;
    }
};

// The entries as the platform's generic list holds them: besides the entries,
// the length of its backing array (grown 4, 8, 16, ...) and its change
// counter, both of which the file keeps.
struct LocalGameEventList {
    std::vector<LocalGameEvent> entries;
    std::int32_t capacity = 0;
    std::int32_t version = 0;

    void Add(LocalGameEvent entry);
    // Empties the list; the backing array keeps its length.
    void Clear();
};

}  // namespace Ondara::Analytics
