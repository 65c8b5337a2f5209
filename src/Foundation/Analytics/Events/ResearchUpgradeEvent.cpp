/*
 * Dispatches a research purchase, using the cleaned research name as the key of the level
 * parameter.
 */
#include "Foundation/Analytics/Events/ResearchUpgradeEvent.h"

#include <algorithm>

namespace Ondara::Analytics::Events {

// The explicit ranges keep the test independent of the locale and drop every byte of a non-ASCII
// character. A name without ASCII letters or digits gives an empty key.
std::string ResearchUpgradeEvent::ResearchKey(const std::string& researchName) {
    std::string key;
    std::copy_if(researchName.begin(), researchName.end(), std::back_inserter(key), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    return key;
}

void ResearchUpgradeEvent::Fire(const std::string& researchName, int researchNumber, double cost) const {
    GameEvent::Fire({GameEventParameter(ResearchKey(researchName), researchNumber),
                     GameEventParameter("Currency", currency, FirebaseAnalytics::ParameterVirtualCurrencyName),
                     GameEventParameter("Price", cost, FirebaseAnalytics::ParameterValue)},
                    true, true);
}

}  // namespace Ondara::Analytics::Events
