#include "Foundation/Localization/LocalizationFacade.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Localization/LocalizationSettings.h"

namespace Ondara {

std::string LocalizationFacade::GetText(const std::string& key) {
    using Engine::Localization::LocalizationSettings;
    if (Engine::Runtime::Current() == nullptr) return LocalizationSettings::MissingEntry(LocalizationSettings::DEFAULT_TABLE, key);
    return LocalizationSettings::Current().GetLocalizedString(key);
}

}  // namespace Ondara
