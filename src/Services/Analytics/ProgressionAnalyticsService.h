/*
 * Defines the interface through which progression, resource, design and business events are
 * reported, plus the texts for its two enums. The name functions are static and not virtual, so
 * all implementations can use the same spelling.
 */
#pragma once

#include <optional>
#include <string>

namespace Services {

// The progression, resource and design analytics service.
class ProgressionAnalyticsService {
public:
    // StatusName tells these apart by comparing with START alone, so a new value needs a change
    // there too.
    enum class ProgressionStatus { START, COMPLETE };
    enum class ResourceFlowType { SOURCE, SINK };

    // Virtual, so an implementation can be deleted through a pointer to this interface.
    virtual ~ProgressionAnalyticsService() = default;

    virtual void Initialize() = 0;
    // progression02 and progression03 may be empty (not given); score is optional.
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02, const std::string& progression03,
                                     std::optional<int> score) = 0;
    virtual void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    // A missing value differs from 0: nullopt means that none was given.
    virtual void NewDesignEvent(const std::string& eventId, std::optional<float> value) = 0;
    virtual void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                  const std::string& itemId, const std::string& cartType) = 0;

    // "Start", "Complete"; "Source", "Sink".
    static const char* StatusName(ProgressionStatus status);
    static const char* FlowName(ResourceFlowType flow);
};

}  // namespace Services
