/*
 * Writes numbers with the separators of a region. A locale name, given directly or taken from the
 * environment, is looked up in a small table, and a name without a row gets the default point and
 * comma. Formatting first produces invariant text, then swaps its separators in Localize.
 */
#include "Engine/Text/NumberCulture.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "Engine/Platform/Application.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/Text/NumberFormat.h"

namespace Engine::Text {

namespace {

// Two bytes in UTF-8, so separators are held as strings, not single characters.
constexpr const char* NO_BREAK_SPACE = "\xC2\xA0";

struct Region {
    std::string_view locale;  // a language, or language_TERRITORY where the territory differs
    const char* decimal;
    const char* group;
};

// Checked in order: a language with its territory before the language alone.
constexpr std::array<Region, 24> REGIONS{{
    {"de_CH", ".", "'"},
    {"it_CH", ".", "'"},
    {"pt_BR", ",", "."},
    {"es_MX", ".", ","},
    {"es_US", ".", ","},
    {"fr_CH", ",", NO_BREAK_SPACE},
    {"de", ",", "."},
    {"es", ",", "."},
    {"it", ",", "."},
    {"nl", ",", "."},
    {"pt", ",", NO_BREAK_SPACE},
    {"tr", ",", "."},
    {"id", ",", "."},
    {"da", ",", "."},
    {"fr", ",", NO_BREAK_SPACE},
    {"ru", ",", NO_BREAK_SPACE},
    {"uk", ",", NO_BREAK_SPACE},
    {"pl", ",", NO_BREAK_SPACE},
    {"cs", ",", NO_BREAK_SPACE},
    {"sv", ",", NO_BREAK_SPACE},
    {"fi", ",", NO_BREAK_SPACE},
    {"nb", ",", NO_BREAK_SPACE},
    {"hu", ",", NO_BREAK_SPACE},
    {"vi", ",", "."},
}};

}  // namespace

NumberCulture NumberCulture::FromLocaleName(std::string_view name) {
    // "de_DE.UTF-8@euro": the language and territory only.
    name = name.substr(0, std::min(name.find('.'), name.find('@')));
    std::string locale(name);
    // Makes "pt-BR" match the table's "pt_BR". The comparison below stays case-sensitive.
    std::replace(locale.begin(), locale.end(), '-', '_');
    const std::string language = locale.substr(0, locale.find('_'));
    for (const Region& region : REGIONS) {
        // Either match ends the search, so a "de" row placed above "de_CH" would take Swiss names
        // too. "fr_CA" has no row of its own and falls to "fr".
        if (region.locale == locale || region.locale == language) return NumberCulture{region.decimal, region.group};
    }
    return NumberCulture{};
}

NumberCulture NumberCulture::Device() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const auto value = Application::GetEnvironmentVariable(variable);
        // The first non-empty variable decides even if its locale has no row: with LC_ALL set to
        // "C", LANG is not consulted.
        if (value && !value->empty()) return FromLocaleName(*value);
    }
    return NumberCulture{};
}

std::string NumberCulture::Localize(const std::string& invariant) const {
    std::string text;
    // One pass over the invariant text keeps the two swaps apart: German turns "1,234.5" into
    // "1.234,5", where two replacements in a row would also change separators already swapped.
    for (const char c : invariant) {
        if (c == '.') {
            text += decimalSeparator;
        } else if (c == ',') {
            text += groupSeparator;
        } else {
            text += c;
        }
    }
    return text;
}

std::string NumberCulture::FormatGrouped(double value) const { return Localize(FormatNumber(value, "#,##0")); }

// The invariant text has no grouping, so only the point can change: 1234.5 becomes "1234,5" in
// German.
std::string NumberCulture::FormatGeneral(double value) const { return Localize(ToInvariantString(value)); }

}  // namespace Engine::Text
