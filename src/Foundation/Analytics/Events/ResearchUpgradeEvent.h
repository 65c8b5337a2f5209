#pragma once

#include <string>

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// Research levels bought: the research's new level under its name, the currency and the cost.
class ResearchUpgradeEvent : public NamedGameEvent {
public:
    // The key is the research name without anything but ASCII letters and
    // digits ("Cave-Mining Tech" -> "CaveMiningTech"), for both services.
    void Fire(const std::string& researchName, int researchNumber, double cost) const;

    static std::string ResearchKey(const std::string& researchName);

protected:
    constexpr ResearchUpgradeEvent(const char* eventName, const char* firebaseName, const char* facebookName,
                                   const char* currency)
        : NamedGameEvent(eventName, firebaseName, facebookName), currency(currency) {}

private:
    const char* currency;
};

}  // namespace Ondara::Analytics::Events
