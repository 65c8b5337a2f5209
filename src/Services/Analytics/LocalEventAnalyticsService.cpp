/*
 * Writes each analytics event as one JSON line, with its parameters gathered into a nested object.
 */
#include "Services/Analytics/LocalEventAnalyticsService.h"

#include <nlohmann/json.hpp>

namespace Services {

LocalEventAnalyticsService::LocalEventAnalyticsService(const std::filesystem::path& folder) : file(folder / FILE_NAME) {}

void LocalEventAnalyticsService::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    file.Write([&] {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (const Parameter& parameter : parameters) {
            // Visiting stores the value the variant holds, not a text of it; a repeated name
            // overwrites the earlier value.
            std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
        }
        return nlohmann::ordered_json{{"event", name}, {"parameters", std::move(values)}};
    });
}

}  // namespace Services
