/*
 * Ties a language row to the locale selection: Refresh compares the selected locale's code with
 * the row's own, and SetLanguage passes that code to the manager, doing nothing while there is
 * none.
 */
#include "Foundation/Localization/Display/LocalizationItemDisplay.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Foundation/Localization/LocalizationManager.h"

namespace Ondara::Localization::Display {

void LocalizationItemDisplay::Refresh() {
    const auto* selected = Engine::Localization::LocalizationSettings::Current().SelectedLocale();
    if (Engine::GameObject* check = checkImage.Get()) check->SetActive(selected != nullptr && selected->code == languageName);
}

void LocalizationItemDisplay::SetLanguage() {
    if (LocalizationManager::Instance != nullptr) LocalizationManager::Instance->ChangeLanguage(languageName);
}

}  // namespace Ondara::Localization::Display
