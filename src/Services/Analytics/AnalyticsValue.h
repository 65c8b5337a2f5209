#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace Services {

// A parameter value as the game hands it to an analytics service. The number and
// text kinds are what the services take; monostate (no value) and bool exist so
// that a caller's mistake can be represented and refused rather than guessed at.
using AnalyticsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

// JSON for the local sinks: numbers as numbers, texts as texts, no value as null.
nlohmann::ordered_json ToJson(const AnalyticsValue& value);

}  // namespace Services
