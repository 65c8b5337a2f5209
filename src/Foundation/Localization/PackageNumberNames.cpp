/*
 * Reads number names straight from the localization settings, with no manager involved; a selected
 * locale counts as being ready, and while there is none the language code is empty.
 */
#include "Foundation/Localization/PackageNumberNames.h"

#include "Engine/Localization/LocalizationSettings.h"

namespace Ondara::UI::Helpers {

using Engine::Localization::LocalizationSettings;

bool PackageNumberNames::IsInitialized() const { return LocalizationSettings::Current().SelectedLocale() != nullptr; }

std::string PackageNumberNames::GetText(const std::string& key) const {
    return LocalizationSettings::Current().GetLocalizedString(key);
}

std::string PackageNumberNames::CurrentLanguage() const {
    const auto* locale = LocalizationSettings::Current().SelectedLocale();
    return locale != nullptr ? locale->code : std::string();
}

}  // namespace Ondara::UI::Helpers
