#include "LiveOps/SpecialEvents/SpecialEventManager.h"

#include "Foundation/Analytics/LocalEvents/SpecialEventSeams.h"

namespace Ondara {

void SpecialEventManager::Awake() {
    Analytics::SpecialEventSeams::SetActiveEventDiscountsUpdater([] {
        if (Instance == nullptr) return;
        if (auto event = Instance->GetActiveEvent()) event->UpdateDiscountStatus();
    });
}

std::shared_ptr<SpecialEvent> SpecialEventManager::GetActiveEvent() const {
    for (const auto& event : specialEvents) {
        if (event != nullptr && event->IsEventActive()) return event;
    }
    return nullptr;
}

std::shared_ptr<SpecialEvent> SpecialEventManager::GetEvent(const std::string& eventName) const {
    for (const auto& event : specialEvents) {
        if (event != nullptr && event->name == eventName) return event;
    }
    return nullptr;
}

std::optional<SpecialEventsView::EventAstronaut> SpecialEventManager::ActiveEventAstronaut() const {
    for (const auto& event : specialEvents) {
        if (event != nullptr && event->IsEventActive() && event->customAstronautModel) {
            return EventAstronaut{event->customAstronautModel, event->customAstronautSpawnChance};
        }
    }
    return std::nullopt;
}

bool SpecialEventManager::IsEventActive(const std::string& eventName) const {
    const auto event = GetEvent(eventName);
    return event != nullptr && event->IsEventActive();
}

void SpecialEventManager::StartEvent(const std::string& eventName) {
    if (auto event = GetEvent(eventName)) event->StartEvent();
}

}  // namespace Ondara
