/*
 * Formats a number by looking up its layout in a fixed table and joining digits, markup and a
 * localized number name. FormatNumber drives this: GetNumberName scales the amount and finds its
 * name entry, then amounts below a million go to SmallText and larger ones are assembled from the
 * layout's parts. Localized names are fetched on first use and kept inside the entries of
 * numberNameList. They are dropped when the lookup is replaced or its current language differs
 * from the one they were fetched in.
 */
#include "Foundation/Localization/AmountFormatter.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "Engine/Text/InvariantNumber.h"
#include "Engine/Text/NumberFormat.h"
#include "Engine/Text/TextCase.h"

namespace Ondara::UI::Helpers {

namespace {

constexpr double ONE_MILLION = 1e6;
// Infinite amounts show this in place of digits: no name is too small for them.
constexpr const char* INFINITY_TEXT = "\u221E";
constexpr const char* INCOME_KEY = "welcomeback_income";

// What a layout shows from a million on.
enum class Large { MANTISSA, MANTISSA_TRIMMED, FULL_TRUNCATED, FULL_GROUPED, NAME_ONLY };
// What it shows below a million (and below 100).
enum class Small { COMMA, TWO, ROUND, GENERAL, ONE_DECIMAL, TWO_UP_TO_ONE, NONE };
enum class Name { NONE, SHORT, LONG };

// One row of the table. From a million on the text is mantissa, markup, name, closing; below that
// only fromHundred or belowHundred applies, and the markup is not used.
struct Layout {
    Large large;
    const char* pattern;
    const char* markup;
    Name name;
    const char* closing;
    Small fromHundred;
    Small belowHundred;
    bool income = false;  // followed by the localized income word
};

// Indexed by NumberFormatType; the markup is kept exactly, unbalanced tags included.
constexpr Layout LAYOUTS[] = {
    {Large::MANTISSA, "0.000", " <color=#666666><size=70%>", Name::LONG, "</size></color>", Small::COMMA, Small::GENERAL},
    {Large::MANTISSA, "0.00", " <color=#666666><size=80%>", Name::SHORT, "</size></color>", Small::COMMA, Small::TWO},
    {Large::MANTISSA_TRIMMED, "0.00", "<size=90%>", Name::SHORT, "</size>", Small::COMMA, Small::ROUND},
    {Large::FULL_TRUNCATED, "", "", Name::NONE, "", Small::COMMA, Small::ROUND},
    {Large::FULL_GROUPED, "0,000", "", Name::NONE, "", Small::COMMA, Small::ROUND},
    {Large::MANTISSA, "0.000", "<size=90%>", Name::SHORT, "</size>", Small::COMMA, Small::TWO},
    {Large::MANTISSA, "0.000", " <color=#666666><size=90%>", Name::SHORT, "</size></color>", Small::COMMA, Small::TWO},
    {Large::MANTISSA, "0.00", "", Name::SHORT, "", Small::TWO, Small::TWO},
    {Large::MANTISSA, "0.0", " <color=#A3547D><size=100%>", Name::SHORT, "</size></color>", Small::ROUND, Small::ROUND},
    {Large::MANTISSA, "0.00", " <size=100%>", Name::SHORT, "</size>", Small::ROUND, Small::ROUND},
    {Large::MANTISSA, "0", " <color=#666666><size=100%>", Name::SHORT, "</size></color>", Small::ROUND, Small::ROUND},
    {Large::MANTISSA, "0.0", "<size=90%>", Name::SHORT, "</size>", Small::ROUND, Small::TWO_UP_TO_ONE},
    {Large::MANTISSA, "0.00", " ", Name::SHORT, "", Small::ROUND, Small::ROUND},
    {Large::MANTISSA, "0.000", "\n <color=#666666><size=70%>", Name::LONG, "</size></color>", Small::COMMA, Small::GENERAL},
    {Large::MANTISSA, "0.000", "<br><size=90%>", Name::SHORT, "</size>", Small::COMMA, Small::TWO},
    {Large::MANTISSA_TRIMMED, "0.00", " <color=#FFF58C><size=100%>", Name::SHORT, "</size></color>", Small::COMMA, Small::TWO},
    {Large::MANTISSA, "0.000", "<size=70%><br>", Name::LONG, "</size></color>", Small::COMMA, Small::GENERAL},
    {Large::MANTISSA, "0.000", "", Name::NONE, "", Small::COMMA, Small::TWO},
    {Large::NAME_ONLY, "", "<color=#666666><size=100%>", Name::LONG, "</size></color>", Small::NONE, Small::NONE},
    {Large::MANTISSA, "0.0", " <color=#FFFFFF><size=100%>", Name::SHORT, "</size></color>", Small::COMMA, Small::ROUND},
    {Large::MANTISSA_TRIMMED, "0.00", "<size=90%>", Name::SHORT, "</size>", Small::COMMA, Small::TWO},
    {Large::MANTISSA_TRIMMED, "0.0", "<size=90%>", Name::SHORT, "</size>", Small::COMMA, Small::ROUND},
    {Large::MANTISSA_TRIMMED, "0.00", "<size=90%>", Name::SHORT, "</size>", Small::ROUND, Small::TWO_UP_TO_ONE},
    {Large::MANTISSA_TRIMMED, "0.0", " <color=#666666><size=80%>", Name::LONG, "</size>", Small::COMMA, Small::GENERAL},
    {Large::MANTISSA_TRIMMED, "0.00", "<size=28%><br>", Name::LONG, "</size></color> <size=48%>", Small::COMMA, Small::TWO, true},
    {Large::MANTISSA_TRIMMED, "0.00", "<size=90%>", Name::SHORT, "</size>", Small::ONE_DECIMAL, Small::ONE_DECIMAL},
};
// FormatNumber indexes the table with the enum value, so a new format type needs its row at the
// same position; a missing or surplus row stops the build here.
static_assert(std::size(LAYOUTS) == static_cast<std::size_t>(NumberFormatType::TYPE_25) + 1);

// A number in a pattern; infinities as the infinity sign.
std::string Shown(double value, std::string_view pattern, bool trimmed) {
    // Infinity is caught before any pattern is applied, so every layout that prints digits shows
    // the same sign, with a minus in front for negative infinity.
    if (std::isinf(value)) return value > 0 ? INFINITY_TEXT : std::string("-") + INFINITY_TEXT;
    return trimmed ? Engine::Text::FormatNumberTrimmed(value, pattern) : Engine::Text::FormatNumber(value, pattern);
}

std::string SmallText(Small style, double number) {
    switch (style) {
        case Small::COMMA:
            return AmountFormatter::GetRoundedDownNumberWithComma(number);
        case Small::TWO:
            return AmountFormatter::GetRoundedNumberWithTwoDigits(number);
        case Small::ROUND:
            return AmountFormatter::GetRoundedNumber(number);
        case Small::GENERAL:
            return AmountFormatter::GetNumber(number);
        case Small::ONE_DECIMAL:
            return Shown(number, "0.0", false);
        case Small::TWO_UP_TO_ONE:
            // Keeps the decimals only where they matter: 0.5 gives "0.50", while 5 gives "5".
            return number <= 1 ? AmountFormatter::GetRoundedNumberWithTwoDigits(number)
                               : AmountFormatter::GetRoundedNumber(number);
        case Small::NONE:
            break;
    }
    return "";
}

}  // namespace

// Each name stands for three more zeros than the one before, so the order of NAMES is what assigns
// the magnitudes. The 22 names run from 6 to 6 + 21 * 3 = 69, which must stay equal to
// MAX_ZERO_COUNT, where GetNumberName stops dividing. The spelling, capitals included, also goes
// into the text key, as in "numbers_Quintillion_abv".
std::vector<AmountFormatter::NumberNameModel> AmountFormatter::DefaultNumberNameList() {
    static constexpr const char* NAMES[] = {
        "million",         "billion",       "trillion",      "quadrillion",     "Quintillion",     "Sextillion",
        "Septillion",      "Octillion",     "Nonillion",     "Decillion",       "Undecillion",     "Duodecillion",
        "Tredecillion",    "Quattordecillion", "Quindecillion", "Sexdecillion", "Septendecillion", "Octodecillion",
        "Novemdecillion",  "Vigintillion",  "Unvigintillion", "Duovigintillion",
    };
    std::vector<NumberNameModel> list;
    int zeroCount = 6;
    for (const char* name : NAMES) {
        list.push_back({name, std::string("numbers_") + name + "_abv", zeroCount, std::nullopt, std::nullopt});
        zeroCount += 3;
    }
    return list;
}

// Names fetched from the previous source must not survive the change. Clearing cachedLanguage as
// well makes the next name request read the language from the new source.
void AmountFormatter::SetLookup(std::shared_ptr<const NumberNameLookup> newLookup) {
    lookup = std::move(newLookup);
    ClearNameCaches();
    cachedLanguage.clear();
}

// Only the cached texts and indexes go; the entries stay in place, so a NumberNameModel pointer
// held by a caller remains valid. References returned by GetShortLocalizedName do not.
void AmountFormatter::ClearNameCaches() {
    zeroNumberModelCache.clear();
    for (auto& model : numberNameList) {
        model.ShortLocalizedName.reset();
        model.LongLocalizedName.reset();
    }
}

// Divides by 1000 until the value is below 1000, counting three zeros each time: 2,500,000 becomes
// 2500, then 2.5 with a count of 6, which is "million". Below a million the number is returned
// unscaled with a count of 0, for which the default list has no entry. The returned pointer points
// into numberNameList and is invalidated when that list reallocates.
AmountFormatter::NumberNameModel* AmountFormatter::GetNumberName(double number, double& remainingNumber) {
    int zeroCount = 0;
    if (number >= ONE_MILLION) {
        // Stopping at the largest name keeps the magnitude right (and ends for infinity).
        do {
            number /= 1000;
            zeroCount += 3;
        } while (number >= 1000 && zeroCount < MAX_ZERO_COUNT);
    }
    remainingNumber = number;

    // The cache holds indexes rather than pointers, so growth of the list cannot leave it
    // dangling.
    const auto cached = zeroNumberModelCache.find(zeroCount);
    if (cached != zeroNumberModelCache.end()) {
        // The list is public: trust the entry only while it still matches.
        if (cached->second < numberNameList.size() && numberNameList[cached->second].zeroCount == zeroCount) {
            return &numberNameList[cached->second];
        }
        // A stale index is dropped and the search below finds the entry's new place, if there is
        // one.
        zeroNumberModelCache.erase(cached);
    }
    for (std::size_t i = 0; i < numberNameList.size(); ++i) {
        if (numberNameList[i].zeroCount == zeroCount) {
            zeroNumberModelCache[zeroCount] = i;
            return &numberNameList[i];
        }
    }
    return nullptr;
}

// Dereferences lookup without a check, so callers must have tested it first. Languages are
// compared on each name request, which is how a language switch is noticed without any
// notification.
void AmountFormatter::DropNamesOfOldLanguage() {
    std::string language = lookup->CurrentLanguage();
    if (language == cachedLanguage) return;
    ClearNameCaches();
    cachedLanguage = std::move(language);
}

const std::string& AmountFormatter::GetShortLocalizedName(NumberNameModel& model) {
    // The function returns a reference, so the error text needs storage that outlives the call.
    static const std::string error = LOCALIZATION_ERROR;
    if (!lookup || !lookup->IsInitialized()) return error;
    // Must run before the cached name is tested, or a name in the previous language would be
    // returned.
    DropNamesOfOldLanguage();
    if (!model.ShortLocalizedName) model.ShortLocalizedName = lookup->GetText(model.localizationId);
    return *model.ShortLocalizedName;
}

std::string AmountFormatter::GetLongLocalizedNameUpper(NumberNameModel& model) {
    if (!lookup || !lookup->IsInitialized()) return LOCALIZATION_ERROR;
    DropNamesOfOldLanguage();
    if (!model.LongLocalizedName) {
        std::string key = model.localizationId;
        // The long form's key is the short one without its suffix: "numbers_million_abv" becomes
        // "numbers_million".
        for (auto at = key.find("_abv"); at != std::string::npos; at = key.find("_abv")) key.erase(at, 4);
        model.LongLocalizedName = lookup->GetText(key);
    }
    // The cache keeps the text as localized; the upper-cased copy is made anew on each call.
    return Engine::Text::ToUpperInvariant(*model.LongLocalizedName);
}

std::string AmountFormatter::LocalizedText(const std::string& key) const {
    // Plain texts read empty before localization is ready; only the number names show the error.
    if (!lookup || !lookup->IsInitialized()) return "";
    return lookup->GetText(key);
}

// Truncation goes toward zero before formatting, so 1234.9 shows as "1,234" and is not rounded up
// to 1,235.
std::string AmountFormatter::GetRoundedDownNumberWithComma(double number) { return Shown(std::trunc(number), "0,0", false); }

std::string AmountFormatter::GetRoundedNumberWithTwoDigits(double number) { return Shown(number, "0.00", false); }

std::string AmountFormatter::GetRoundedNumber(double number) { return Shown(number, "0", false); }

std::string AmountFormatter::GetNumber(double number) {
    if (std::isinf(number)) return Shown(number, "0", false);
    return Engine::Text::ToInvariantString(number);
}

std::string AmountFormatter::FormatNumber(double number, NumberFormatType numberFormatType) {
    const auto index = static_cast<int>(numberFormatType);
    // An enum can hold a value cast from any integer, so the range is checked before the table is
    // indexed.
    if (index < 0 || index >= static_cast<int>(std::size(LAYOUTS))) {
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'numberFormatType')");
    }
    const Layout& layout = LAYOUTS[index];

    double mantissa = 0;
    // May be null, either below a million or when the public list was edited; the mantissa is set
    // in both cases.
    NumberNameModel* model = GetNumberName(number, mantissa);

    // Written as a negation because every comparison with NaN is false; a plain number <
    // ONE_MILLION would send NaN on to the mantissa branch. NaN and negative amounts also fail
    // number >= 100 and so take the belowHundred style.
    if (!(number >= ONE_MILLION)) {
        // NaN lands here too.
        std::string text = SmallText(number >= 100 ? layout.fromHundred : layout.belowHundred, number);
        if (layout.income) text += "<br><size=48%>" + LocalizedText(INCOME_KEY) + "</size>";
        return text;
    }

    std::string text;
    switch (layout.large) {
        case Large::MANTISSA:
            text = Shown(mantissa, layout.pattern, false);
            break;
        case Large::MANTISSA_TRIMMED:
            text = Shown(mantissa, layout.pattern, true);
            break;
        // Both full layouts return the whole number and bypass the name and markup. This one cuts
        // the fraction off first, while FULL_GROUPED leaves it to the pattern.
        case Large::FULL_TRUNCATED:
            return GetRoundedDownNumberWithComma(number);
        case Large::FULL_GROUPED:
            return Shown(number, layout.pattern, false);
        // The text stays empty here, so the result starts with the markup and the mantissa is
        // ignored.
        case Large::NAME_ONLY:
            break;
    }
    if (layout.name == Name::NONE) return text;

    // A list without this zero count gives an empty name rather than failing.
    // The short name is used where it is kept, not copied.
    std::string longName;
    // Views either the name cached in the model or longName, which is declared outside the
    // branches so that it still exists when the text is joined. Nothing before the append may
    // clear the name caches.
    std::string_view name;
    if (model != nullptr && layout.name == Name::SHORT) {
        name = GetShortLocalizedName(*model);
    } else if (model != nullptr) {
        longName = GetLongLocalizedNameUpper(*model);
        name = longName;
    }
    // The whole text in one allocation.
    text.reserve(text.size() + std::strlen(layout.markup) + name.size() + std::strlen(layout.closing));
    text += layout.markup;
    text += name;
    text += layout.closing;
    // The income layout's closing part ends by opening a size tag; the tag added here closes it
    // after the income word.
    if (layout.income) text += LocalizedText(INCOME_KEY) + "</size>";
    return text;
}

std::string AmountFormatter::TestText(double money) {
    std::string text = "The number that is shown below is your money.<br><br>";
    // The bound is a number of its own, so types added to the enumeration do not appear here by
    // themselves.
    for (int type = 0; type <= 11; ++type) {
        if (type > 0) text += "<br>";
        text += "Type" + std::to_string(type) + ": " + FormatNumber(money, static_cast<NumberFormatType>(type));
    }
    return text + "<br>";
}

}  // namespace Ondara::UI::Helpers
