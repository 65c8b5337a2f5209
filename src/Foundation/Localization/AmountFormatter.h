#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Foundation/Localization/NumberFormatType.h"
#include "Foundation/Localization/NumberNameLookup.h"

namespace Ondara::UI::Helpers {

// Turns amounts into display text: below a million the number in full, from a
// million on a short mantissa and a localized number name (million ...
// duovigintillion), with the rich-text markup of each layout. Separators are
// the invariant ones ('.' and ',').
class AmountFormatter {
public:
    struct NumberNameModel {
        std::string name;            // label only, never shown
        std::string localizationId;  // text key of the short form; the long form's key lacks "_abv"
        int zeroCount = 0;           // the power of ten the name stands for
        std::optional<std::string> ShortLocalizedName;
        std::optional<std::string> LongLocalizedName;  // as localized; upper-cased when used
    };

    static constexpr const char* LOCALIZATION_ERROR = "Localization Error";
    static constexpr int MAX_ZERO_COUNT = 69;

    // The names from million (6) to duovigintillion (69) with their text keys.
    static std::vector<NumberNameModel> DefaultNumberNameList();

    std::vector<NumberNameModel> numberNameList = DefaultNumberNameList();

    // Where the localized names come from; none reads "Localization Error". Drops the cached names.
    void SetLookup(std::shared_ptr<const NumberNameLookup> lookup);

    // Throws std::out_of_range naming "numberFormatType" for a value outside the enumeration.
    // TYPE_18 gives an empty text below a million.
    std::string FormatNumber(double number, NumberFormatType numberFormatType);

    // The name for number and its mantissa in [1, 1000); amounts of 10^72 and
    // more keep the largest name with a growing mantissa. None below a million
    // (or when the list lacks the zero count).
    NumberNameModel* GetNumberName(double number, double& remainingNumber);
    const std::string& GetShortLocalizedName(NumberNameModel& model);
    std::string GetLongLocalizedNameUpper(NumberNameModel& model);

    // The texts of amounts below a million.
    static std::string GetRoundedDownNumberWithComma(double number);  // truncated, "0,0"
    static std::string GetRoundedNumberWithTwoDigits(double number);  // "0.00"
    static std::string GetRoundedNumber(double number);               // "0"
    static std::string GetNumber(double number);                      // invariant general form

    // Forgets every localized name and found zero count, e.g. after a change of language.
    void ClearNameCaches();

    // The test display's text for the wallet's money: layouts 0 to 11.
    std::string TestText(double money);

private:
    std::string LocalizedText(const std::string& key) const;
    void DropNamesOfOldLanguage();

    std::unordered_map<int, std::size_t> zeroNumberModelCache;  // zero count -> index in numberNameList
    std::shared_ptr<const NumberNameLookup> lookup;
    std::string cachedLanguage;
};

}  // namespace Ondara::UI::Helpers
