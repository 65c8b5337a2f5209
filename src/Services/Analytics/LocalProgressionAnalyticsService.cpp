/*
 * Builds one JSON line for each of the four event kinds and hands it to the same file, so the
 * kinds stand mixed in call order and are told apart by "type". Optional details are left out of a
 * line when not given, while plain arguments are written even when empty. None of the event
 * methods checks the initialized flag, so events logged before Initialize are written as well.
 */
#include "Services/Analytics/LocalProgressionAnalyticsService.h"

#include <nlohmann/json.hpp>

namespace Services {

const char* ProgressionAnalyticsService::StatusName(ProgressionStatus status) {
    // A plain two-way choice: a status added to the enum would be written as "Complete" until this
    // line handles it.
    return status == ProgressionStatus::START ? "Start" : "Complete";
}

const char* ProgressionAnalyticsService::FlowName(ResourceFlowType flow) {
    // Two-way like StatusName: whatever is not SOURCE becomes "Sink".
    return flow == ResourceFlowType::SOURCE ? "Source" : "Sink";
}

LocalProgressionAnalyticsService::LocalProgressionAnalyticsService(const std::filesystem::path& folder)
    : file(folder / FILE_NAME) {}

void LocalProgressionAnalyticsService::NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                                           const std::string& progression02,
                                                           const std::string& progression03,
                                                           std::optional<int> score) {
    file.Write([&] {
        nlohmann::ordered_json line = {{"type", "progression"}, {"status", StatusName(status)},
                                       {"progression01", progression01}};
        // An empty level means not given, so its key is absent instead of "". Each level is tested
        // alone: an empty second with a filled third gives a line with progression01 and
        // progression03.
        if (!progression02.empty()) line["progression02"] = progression02;
        if (!progression03.empty()) line["progression03"] = progression03;
        // Tests for presence, not for zero, so a score of 0 is still written.
        if (score) line["score"] = *score;
        return line;
    });
}

void LocalProgressionAnalyticsService::NewResourceEvent(ResourceFlowType flow, const std::string& currency,
                                                        float amount, const std::string& itemType,
                                                        const std::string& itemId) {
    file.Write([&] {
        return nlohmann::ordered_json{{"type", "resource"}, {"flow", FlowName(flow)}, {"currency", currency},
                                      {"amount", amount},   {"itemType", itemType},  {"itemId", itemId}};
    });
}

void LocalProgressionAnalyticsService::NewDesignEvent(const std::string& eventId, std::optional<float> value) {
    file.Write([&] {
        nlohmann::ordered_json line = {{"type", "design"}, {"eventId", eventId}};
        if (value) line["value"] = *value;
        return line;
    });
}

void LocalProgressionAnalyticsService::NewBusinessEvent(const std::string& currency, int amount,
                                                        const std::string& itemType, const std::string& itemId,
                                                        const std::string& cartType) {
    file.Write([&] {
        return nlohmann::ordered_json{{"type", "business"}, {"currency", currency}, {"amount", amount},
                                      {"itemType", itemType}, {"itemId", itemId},  {"cartType", cartType}};
    });
}

}  // namespace Services
