#pragma once

#include "Foundation/Localization/NumberNameLookup.h"

namespace Ondara::UI::Helpers {

// The number names through the localization manager: ready once it is
// initialised, in the selected language.
class LocalizationNumberNames final : public NumberNameLookup {
public:
    bool IsInitialized() const override;
    std::string GetText(const std::string& key) const override;
    std::string CurrentLanguage() const override;
};

}  // namespace Ondara::UI::Helpers
