#include "Engine/Localization/TitleCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Engine::Localization {

std::string ToTitleCase(const std::string& text, const std::string& localeCode) {
    // ICU reads "zh_Hans" and "zh-Hans" alike once canonicalised.
    const icu::Locale locale = icu::Locale::createCanonical(localeCode.c_str());
    icu::UnicodeString value = icu::UnicodeString::fromUTF8(text);
    value.toLower(locale);
    // No break iterator given: ICU's word iterator for the locale.
    value.toTitle(nullptr, locale);
    std::string out;
    value.toUTF8String(out);
    return out;
}

}  // namespace Engine::Localization
