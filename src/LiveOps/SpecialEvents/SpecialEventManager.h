#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Economy/Views/SpecialEventsView.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "LiveOps/Purchases/SpecialPacksBadgeDisplay.h"
#include "LiveOps/SpecialEvents/ChristmasBadgeDisplay.h"
#include "LiveOps/SpecialEvents/SpecialEvent.h"

namespace Ondara {

// Stand-in until its subsystem is built: the scene's events, found by name or as the first active one, whose discounts each local occurrence re-evaluates, the Christmas badge that remote configuration writes, and the starter-packs badge.
// The game scene's seasonal events, as far as the economy asks about them.
class SpecialEventManager : public Engine::SceneSingleton<SpecialEventManager, SpecialEventsView> {
public:
    std::vector<std::shared_ptr<SpecialEvent>> specialEvents;
    // Set on the scene object; remote configuration writes its cooldowns.
    Engine::Ref<ChristmasBadgeDisplay> christmasBadgeDisplay;
    // The starter-packs offer's badge and popup, set on the scene object.
    Engine::Ref<IAP::SpecialPacksBadgeDisplay> specialPacksBadgeDisplay;
    // The events are read when the manager is made: nothing to wait for.
    bool isInitialize = true;

    // The first active event, or none.
    std::shared_ptr<SpecialEvent> GetActiveEvent() const;
    // The first event with that name, or none.
    std::shared_ptr<SpecialEvent> GetEvent(const std::string& eventName) const;

    std::optional<EventAstronaut> ActiveEventAstronaut() const override;
    bool IsEventActive(const std::string& eventName) const override;
    void StartEvent(const std::string& eventName) override;

protected:
    // Every new local occurrence asks the active event to re-evaluate its discounts.
    void Awake() override;
};

}  // namespace Ondara
