/*
 * Sends a text lookup to the manager when one exists and otherwise to the localization package, so
 * callers need not know which of them the scene has.
 */
#include "Foundation/Localization/LocalizationFacade.h"

#include <string_view>

#include "Engine/Core/Runtime.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationManager.h"

namespace Ondara {

void LocalizationFacade::UseGameTables() {
    Engine::Localization::LocalizationSettings::Options options;
    options.folder = TABLES_FOLDER;
    Engine::Localization::LocalizationSettings::Current().Configure(std::move(options));
}

std::string LocalizationFacade::GetText(const std::string& key) {
    using Engine::Localization::LocalizationSettings;
    if (Localization::LocalizationManager::Instance != nullptr) return Localization::LocalizationManager::Instance->GetText(key);
    if (Engine::Runtime::Current() == nullptr) return LocalizationSettings::MissingEntry(LocalizationSettings::DEFAULT_TABLE, key);
    return LocalizationSettings::Current().GetLocalizedString(key);
}

// With the value "5", "xxx of xxx" becomes "5 of 5"; a text without the mark comes back unchanged.
std::string LocalizationFacade::ReplacePlaceholder(std::string text, const std::string& value) {
    return Engine::Text::ReplaceAll(std::move(text), "xxx", value);
}

}  // namespace Ondara
