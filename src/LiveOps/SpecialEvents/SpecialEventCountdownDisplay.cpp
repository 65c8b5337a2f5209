/*
 * Finds the first event whose discount window is open and writes the time to that window's end
 * into the UIText on the same object, searching again on each update until such an event turns up.
 */
#include "LiveOps/SpecialEvents/SpecialEventCountdownDisplay.h"

#include "Engine/Time/Clock.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "LiveOps/SpecialEvents/SpecialEventTexts.h"

namespace Ondara {

void SpecialEventCountdownDisplay::Start() { FindEvent(); }

void SpecialEventCountdownDisplay::FindEvent() {
    const SpecialEventManager* manager = SpecialEventManager::Instance;
    if (manager == nullptr) return;
    for (const auto& event : manager->specialEvents) {
        if (SpecialEvent* e = event.Get(); e != nullptr && e->IsDiscountActive()) {
            // Kept from here on: Update searches again only when this reference is empty, so list
            // order decides between two open windows.
            specialEvent = e;
            return;
        }
    }
}

void SpecialEventCountdownDisplay::Update() {
    // The dates may arrive after the display has started: until a window is open it keeps looking.
    if (!specialEvent) FindEvent();
    const SpecialEvent* event = specialEvent.Get();
    auto* label = GetComponent<Engine::UIText>();
    if (event == nullptr || label == nullptr) return;
    label->text = SpecialEventTexts::Countdown(event->DiscountEndDate() - Engine::Clock::UtcNow());
}

}  // namespace Ondara
