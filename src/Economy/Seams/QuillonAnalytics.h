#pragma once

#include <optional>
#include <string>

namespace Ondara {

// The kinds of local occurrences the economy records.
enum class LocalEventType { DO_ADVANCED_UPGRADE, PASSED_PLANET, BUILD_SOLAR_PANEL };

// Stand-in for the local occurrence log until its owner lands: it writes the
// occurrence to the game log only.
class QuillonAnalytics {
public:
    static void FireLocalEvent(LocalEventType eventType, const std::optional<std::string>& extraInformation = std::nullopt);
};

}  // namespace Ondara
