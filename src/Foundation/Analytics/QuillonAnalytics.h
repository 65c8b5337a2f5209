#pragma once

#include <optional>
#include <string>

namespace Ondara {

// The kinds of local occurrences the economy records.
enum class LocalEventType { DO_ADVANCED_UPGRADE, PASSED_PLANET, BUILD_SOLAR_PANEL };

// Stand-in until its subsystem is built: FireLocalEvent records a local occurrence; it only writes it to the game log.
class QuillonAnalytics {
public:
    static void FireLocalEvent(LocalEventType eventType, const std::optional<std::string>& extraInformation = std::nullopt);
};

}  // namespace Ondara
