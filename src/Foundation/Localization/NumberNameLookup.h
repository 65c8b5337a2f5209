#pragma once

#include <string>

namespace Ondara::UI::Helpers {

// What the number formatter needs of the localization layer.
class NumberNameLookup {
public:
    virtual ~NumberNameLookup() = default;
    // False until localization is initialized; number names then read "Localization Error".
    virtual bool IsInitialized() const = 0;
    // The text of a key in the current language.
    virtual std::string GetText(const std::string& key) const = 0;
    // The current language; the formatter drops its cached names when this changes.
    virtual std::string CurrentLanguage() const = 0;
};

}  // namespace Ondara::UI::Helpers
