/*
 * Sends one currency movement to the general services and then, as a float, to the resource
 * report. The flow fixed at construction picks the parameter order and the direction of that
 * report.
 */
#include "Foundation/Analytics/Events/CurrencyEvent.h"

#include <cmath>

namespace Ondara::Analytics::Events {

void CurrencyEvent::Fire(CurrencyType currency, double value, const ResourceSource& source) const {
    const std::string currencyText = CurrencyText(currency);
    GameEventParameter currencyName(FirebaseAnalytics::ParameterVirtualCurrencyName, currencyText);
    GameEventParameter amount(FirebaseAnalytics::ParameterValue, value);
    GameEventParameter itemName(FirebaseAnalytics::ParameterItemName, source.Source + " " + source.ItemId);
    // The two directions list their parameters in different orders.
    if (flow == ResourceFlowType::SOURCE) {
        GameEvent::Fire({currencyName, amount, itemName}, true, true);
    } else {
        GameEvent::Fire({itemName, currencyName, amount}, true, true);
    }
    // An amount of 1e39 turns into infinity here, so it is dispatched above but gets no resource
    // report.
    const float amountFloat = ToSingle(value);
    if (std::isfinite(amountFloat)) SendResourceEvent(flow, currencyText, amountFloat, source.Source, source.ItemId);
}

}  // namespace Ondara::Analytics::Events
