/*
 * Turns the entries of GameEvents.def into event classes at compile time. An ONDARA_EVENT entry
 * becomes a final class whose default constructor hands the entry's arguments to its base, and the
 * Fire methods come from that base.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Foundation/Analytics/Events/AchievementEvent.h"
#include "Foundation/Analytics/Events/AdsWatchedEvent.h"
#include "Foundation/Analytics/Events/BadgeClickEvent.h"
#include "Foundation/Analytics/Events/CurrencyEvent.h"
#include "Foundation/Analytics/Events/GemCollectorEvent.h"
#include "Foundation/Analytics/Events/ItemUpgradeEvent.h"
#include "Foundation/Analytics/Events/NamedGameEvent.h"
#include "Foundation/Analytics/Events/PlanetMilestoneEvent.h"
#include "Foundation/Analytics/Events/ResearchUpgradeEvent.h"
#include "Foundation/Analytics/Events/TutorialEvent.h"
#include "Foundation/Analytics/Events/TutorialStepEvent.h"
#include "Foundation/Analytics/Events/ValueEvent.h"
#include "Foundation/Storage/LocalData.h"

// The events that are fully described by their catalogue line.
namespace Ondara::Analytics::Events {

// Entries of this kind expand to nothing here. The include needs both macros defined, and they are
// dropped right after it.
#define ONDARA_OWN_EVENT(Class)
// Arguments is pasted straight after Base, so it must bring its own parentheses, which also keep
// its commas from splitting the macro call.
#define ONDARA_EVENT(Class, Base, Arguments)   \
    class Class final : public Base {          \
    public:                                    \
        constexpr Class() : Base Arguments {}  \
    };
#include "Foundation/Analytics/Events/GameEvents.def"
#undef ONDARA_EVENT
#undef ONDARA_OWN_EVENT

}  // namespace Ondara::Analytics::Events
