/*
 * Ties one refresh callback to the language setting's change event and remembers the
 * subscription's id so that it can be taken back. At most one subscription is held at a time.
 */
#include "LiveOps/Rewards/LanguageListener.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Localization/LocalizationSettings.h"

namespace Ondara::Shop::DailyRewards {

void LanguageListener::Listen(std::function<void()> refresh) {
    // A second Listen would otherwise overwrite the id of the first and leave it subscribed.
    Stop();
    listener = Engine::Localization::LocalizationSettings::Current().SelectedLocaleChanged.AddListener(
        [refresh = std::move(refresh)](const Engine::Localization::Locale&) { refresh(); });
    listening = true;
}

void LanguageListener::Stop() {
    if (!listening) return;
    listening = false;
    // This also runs from the destructor, when the runtime may already be gone.
    if (Engine::Runtime::Current() == nullptr) return;
    if (auto* settings = Engine::Runtime::Current()->FindExtension<Engine::Localization::LocalizationSettings>()) {
        settings->SelectedLocaleChanged.RemoveListener(listener);
    }
}

}  // namespace Ondara::Shop::DailyRewards
