#include "Foundation/Analytics/QuillonAnalytics.h"

#include "Engine/Platform/Log.h"

namespace Ondara {

namespace {
const char* TypeName(LocalEventType type) {
    switch (type) {
        case LocalEventType::DO_ADVANCED_UPGRADE: return "DO_ADVANCED_UPGRADE";
        case LocalEventType::PASSED_PLANET: return "PASSED_PLANET";
        case LocalEventType::BUILD_SOLAR_PANEL: return "BUILD_SOLAR_PANEL";
    }
    return "UNKNOWN";
}
}  // namespace

void QuillonAnalytics::FireLocalEvent(LocalEventType eventType, const std::optional<std::string>& extraInformation) {
    Engine::Log::Info(std::string("[QuillonAnalytics] ") + TypeName(eventType) +
                      (extraInformation ? " " + *extraInformation : std::string()));
}

}  // namespace Ondara
