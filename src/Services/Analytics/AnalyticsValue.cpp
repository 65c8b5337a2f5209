/*
 * Converts whichever kind of value the variant holds to its JSON counterpart.
 */
#include "Services/Analytics/AnalyticsValue.h"

#include <nlohmann/json.hpp>

namespace Services {

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> nlohmann::ordered_json {
            using Held = std::decay_t<decltype(held)>;
            // Decided at compile time for each kind, because monostate itself has no JSON
            // conversion.
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return nullptr;
            } else {
                return held;
            }
        },
        value);
}

}  // namespace Services
