#pragma once

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"

namespace Ondara {

// Stand-in until its subsystem is built: an event's window (IsEventActive), its custom astronaut, StartEvent, its discount's end and its permanent skins.
// One seasonal event, as far as the economy asks about it: its window and its
// custom astronaut. Offers, badges and decorations come with the live events.
class SpecialEvent {
public:
    std::string name;
    Engine::DateTime startDate;
    Engine::DateTime endDate;
    Engine::Ref<Engine::GameObject> customAstronautModel;  // none: ordinary astronauts
    float customAstronautSpawnChance = 0;                  // percent
    bool started = false;
    Engine::DateTime discountEndDate = Engine::DateTime::MinValue;  // UTC; the minimum: no discount

    Engine::DateTime DiscountEndDate() const { return discountEndDate; }

    // True while the UTC clock lies strictly between the start and end dates.
    bool IsEventActive() const;
    void UpdateDiscountStatus() {}
    // Puts the event into the colony; here it only marks the event started.
    void StartEvent() { started = true; }
    // The event's turret or solar-panel look becomes the player's for good
    // (its skin key set to 1) and the colony shows it.
    void ActivatePermanentCosmeticForTurret();
    void ActivatePermanentCosmeticForSolarPanel();
};

}  // namespace Ondara
