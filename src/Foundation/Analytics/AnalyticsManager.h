#pragma once

#include <vector>

#include "Foundation/Analytics/Events/CatalogueEvents.h"
#include "Foundation/Analytics/Events/FirstStartEvent.h"
#include "Foundation/Analytics/Events/GameplayTimeEvent.h"
#include "Foundation/Analytics/Events/IapCancelEvent.h"
#include "Foundation/Analytics/Events/IapEvent.h"
#include "Foundation/Analytics/Events/IdleIncomeEvent.h"
#include "Foundation/Analytics/Events/ImpressionSuccessEvent.h"
#include "Foundation/Analytics/Events/NewboostActivateEvent.h"
#include "Foundation/Analytics/Events/PanelOpenEvent.h"
#include "Foundation/Analytics/Events/PlanetPassEvent.h"
#include "Foundation/Analytics/Events/RandomRewardedAdWatchEvent.h"
#include "Foundation/Analytics/Events/TimeMachineUseEvent.h"
#include "Foundation/Analytics/GameEventParameter.h"

namespace Ondara::Analytics {

// Every analytics event, one object per kind, fired from anywhere as
// AnalyticsManager::PlanetPassEvent.Fire(from, to). The events hold no state;
// the services they reach are the runtime's AnalyticsServices.
class AnalyticsManager {
public:
    AnalyticsManager() = delete;

#define ONDARA_EVENT(Class, Base, Arguments) static const Events::Class Class;
#define ONDARA_OWN_EVENT(Class) static const Events::Class Class;
#include "Foundation/Analytics/Events/GameEvents.def"
#undef ONDARA_EVENT
#undef ONDARA_OWN_EVENT

    // The shared parameters as they stand before a fire gives them their values:
    // the planet index (from key "map"), the money and the gem amounts (the
    // texts of keys "money" and "diamond"). Each fire appends its own copies.
    static const GameEventParameter PlanetIndexParameter;
    static const GameEventParameter MoneyParameter;
    static const GameEventParameter GemParameter;

    // Every event, in catalogue order.
    static const std::vector<const GameEvent*>& AllEvents();

    // The third-, sixth- and twelfth-planet events for a move to newPlanetIndex
    // (at most one of them fires, the first time only).
    static void FirePlanetMilestones(int newPlanetIndex);
};

}  // namespace Ondara::Analytics
