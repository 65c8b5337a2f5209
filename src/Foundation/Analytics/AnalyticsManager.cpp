/*
 * Defines the event objects and shared parameters, and lists the events. The catalogue file is
 * included twice with different macro meanings, first to define each object and then to take its
 * address, so a new catalogue entry lands in both places.
 */
#include "Foundation/Analytics/AnalyticsManager.h"

namespace Ondara::Analytics {

// Made at compile time: firing works from any point of start-up.
#define ONDARA_EVENT(Class, Base, Arguments) constinit const Events::Class AnalyticsManager::Class{};
#define ONDARA_OWN_EVENT(Class) constinit const Events::Class AnalyticsManager::Class{};
#include "Foundation/Analytics/Events/GameEvents.def"
#undef ONDARA_EVENT
#undef ONDARA_OWN_EVENT

const GameEventParameter AnalyticsManager::PlanetIndexParameter("planet_index", std::int32_t{-1},
                                                                FirebaseAnalytics::ParameterLevel, "Planet Index");
const GameEventParameter AnalyticsManager::MoneyParameter("money_amount", std::int32_t{-1});
const GameEventParameter AnalyticsManager::GemParameter("gem_amount", std::int32_t{-1});

const std::vector<const GameEvent*>& AnalyticsManager::AllEvents() {
    // Built on the first call; the pointers stay valid because the events are static objects.
    static const std::vector<const GameEvent*> events = {
#define ONDARA_EVENT(Class, Base, Arguments) &Class,
#define ONDARA_OWN_EVENT(Class) &Class,
#include "Foundation/Analytics/Events/GameEvents.def"
#undef ONDARA_EVENT
#undef ONDARA_OWN_EVENT
    };
    return events;
}

// Each event judges the new index itself, so callers can pass every move.
void AnalyticsManager::FirePlanetMilestones(int newPlanetIndex) {
    ThirdPlanetPassedEvent.FireOnPass(newPlanetIndex);
    SixthPlanetPassedEvent.FireOnPass(newPlanetIndex);
    TwelfthPlanetPassedEvent.FireOnPass(newPlanetIndex);
}

}  // namespace Ondara::Analytics
