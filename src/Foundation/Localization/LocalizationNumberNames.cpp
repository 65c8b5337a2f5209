/*
 * Passes the formatter's questions on to the manager, looking up its Instance on every call, so an
 * object made before the manager works as soon as one exists; until then it reports not
 * initialised and empty strings.
 */
#include "Foundation/Localization/LocalizationNumberNames.h"

#include "Foundation/Localization/LocalizationManager.h"

namespace Ondara::UI::Helpers {

using Localization::LocalizationManager;

bool LocalizationNumberNames::IsInitialized() const {
    return LocalizationManager::Instance != nullptr && LocalizationManager::Instance->IsInitialized();
}

std::string LocalizationNumberNames::GetText(const std::string& key) const {
    return LocalizationManager::Instance != nullptr ? LocalizationManager::Instance->GetText(key) : std::string();
}

std::string LocalizationNumberNames::CurrentLanguage() const {
    return LocalizationManager::Instance != nullptr ? LocalizationManager::Instance->CurrentLanguage() : std::string();
}

}  // namespace Ondara::UI::Helpers
