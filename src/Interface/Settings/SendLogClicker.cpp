/*
 * Counts taps inside a window that the first tap opens and a delayed reset closes, and sends the
 * bug report on the second.
 */
#include "Interface/Settings/SendLogClicker.h"

#include "Interface/Settings/SettingsMain.h"

namespace Ondara {

void SendLogClicker::OnPointerClick(Engine::PointerEventData&) { Tap(); }

void SendLogClicker::Tap() {
    ++tap;
    if (tap == 1) {
        running = true;
        // The window runs from the first tap and is not extended: with taps at 0, 0.3 and 0.6 s
        // the second sends, and the third counts as a new first tap.
        Invoke([this] {
            tap = 0;
            running = false;
        }, Interval);
        return;
    }
    if (tap == 2 && running && SettingsMain::Instance != nullptr) SettingsMain::Instance->SendBugLogMail();
}

}  // namespace Ondara
