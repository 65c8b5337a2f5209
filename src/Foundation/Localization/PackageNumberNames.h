#pragma once

#include "Foundation/Localization/NumberNameLookup.h"

namespace Ondara::UI::Helpers {

// The number names as the localization package holds them: ready once a locale
// is selected, in the selected locale's language.
class PackageNumberNames final : public NumberNameLookup {
public:
    bool IsInitialized() const override;
    std::string GetText(const std::string& key) const override;
    std::string CurrentLanguage() const override;
};

}  // namespace Ondara::UI::Helpers
