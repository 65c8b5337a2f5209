/*
 * Pins the exact text, markup included, that the amount formatter gives in each of its 26 layouts,
 * and how it picks and caches the names of large numbers. Amounts from a million up are divided
 * down to a mantissa and given a name from a lookup, which a fake with two small language tables
 * stands in for. The fixture shares that fake with the formatter, so a test can change the
 * language, a text or the ready state between two calls and watch whether the cache follows.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "Foundation/Localization/AmountFormatter.h"

namespace {

using Ondara::UI::Helpers::AmountFormatter;
using Ondara::UI::Helpers::NumberFormatType;
using Ondara::UI::Helpers::NumberNameLookup;

constexpr double INF = std::numeric_limits<double>::infinity();

class FakeLookup : public NumberNameLookup {
public:
    bool initialized = true;
    std::string language = "en";
    std::map<std::string, std::map<std::string, std::string>> tables = {
        {"en",
         {{"numbers_million_abv", "M"},
          {"numbers_million", "Million"},
          {"numbers_Duovigintillion_abv", "Dvg"},
          {"numbers_Duovigintillion", "Duovigintillion"},
          {"welcomeback_income", "income"}}},
        {"de", {{"numbers_million_abv", "Mio"}, {"numbers_million", "Million"}, {"welcomeback_income", "Einkommen"}}},
    };

    bool IsInitialized() const override { return initialized; }
    std::string GetText(const std::string& key) const override {
        // A language without a table throws here, so a test may only switch to one listed above.
        const auto& table = tables.at(language);
        const auto found = table.find(key);
        // The question mark makes a missing key visible in the formatted text.
        return found == table.end() ? "?" + key : found->second;
    }
    std::string CurrentLanguage() const override { return language; }
};

class AmountFormatterTest : public ::testing::Test {
protected:
    void SetUp() override { formatter.SetLookup(lookup); }

    // Takes a plain int so that the tests can loop over the layouts and also pass numbers that are
    // no layout.
    std::string Format(double number, int type) { return formatter.FormatNumber(number, static_cast<NumberFormatType>(type)); }

    std::shared_ptr<FakeLookup> lookup = std::make_shared<FakeLookup>();
    AmountFormatter formatter;
};

TEST_F(AmountFormatterTest, EveryLayoutForAMillionNameAndBothSmallRanges) {
    struct Row {
        const char* million;  // 1234567
        const char* grouped;  // 12345.678
        const char* small;    // 42.37
    };
    // The position of a row is its layout number. The layouts differ in rounding as well as in
    // markup: 12345.678 is cut to 12,345 where digits are grouped but rounded to 12346 where they
    // are not. TYPE_18 shows the name alone, so it is empty below a million.
    const Row rows[] = {
        {"1.235 <color=#666666><size=70%>MILLION</size></color>", "12,345", "42.37"},
        {"1.23 <color=#666666><size=80%>M</size></color>", "12,345", "42.37"},
        {"1.23<size=90%>M</size>", "12,345", "42"},
        {"1,234,567", "12,345", "42"},
        {"1,234,567", "12,345", "42"},
        {"1.235<size=90%>M</size>", "12,345", "42.37"},
        {"1.235 <color=#666666><size=90%>M</size></color>", "12,345", "42.37"},
        {"1.23M", "12345.68", "42.37"},
        {"1.2 <color=#A3547D><size=100%>M</size></color>", "12346", "42"},
        {"1.23 <size=100%>M</size>", "12346", "42"},
        {"1 <color=#666666><size=100%>M</size></color>", "12346", "42"},
        {"1.2<size=90%>M</size>", "12346", "42"},
        {"1.23 M", "12346", "42"},
        {"1.235\n <color=#666666><size=70%>MILLION</size></color>", "12,345", "42.37"},
        {"1.235<br><size=90%>M</size>", "12,345", "42.37"},
        {"1.23 <color=#FFF58C><size=100%>M</size></color>", "12,345", "42.37"},
        {"1.235<size=70%><br>MILLION</size></color>", "12,345", "42.37"},
        {"1.235", "12,345", "42.37"},
        {"<color=#666666><size=100%>MILLION</size></color>", "", ""},
        {"1.2 <color=#FFFFFF><size=100%>M</size></color>", "12,345", "42"},
        {"1.23<size=90%>M</size>", "12,345", "42.37"},
        {"1.2<size=90%>M</size>", "12,345", "42"},
        {"1.23<size=90%>M</size>", "12346", "42"},
        {"1.2 <color=#666666><size=80%>MILLION</size>", "12,345", "42.37"},
        {"1.23<size=28%><br>MILLION</size></color> <size=48%>income</size>", "12,345<br><size=48%>income</size>",
         "42.37<br><size=48%>income</size>"},
        {"1.23<size=90%>M</size>", "12345.7", "42.4"},
    };
    ASSERT_EQ(std::size(rows), 26u);
    for (int type = 0; type < 26; ++type) {
        EXPECT_EQ(Format(1234567, type), rows[type].million) << "TYPE_" << type;
        EXPECT_EQ(Format(12345.678, type), rows[type].grouped) << "TYPE_" << type;
        EXPECT_EQ(Format(42.37, type), rows[type].small) << "TYPE_" << type;
    }
}

TEST_F(AmountFormatterTest, NamesAreChosenBeforeTheMantissaIsRounded) {
    struct Case {
        double number;
        int type;
        const char* text;
    };
    const Case cases[] = {
        {999999999, 0, "1000.000 <color=#666666><size=70%>MILLION</size></color>"},
        {999999.99, 0, "999,999"},
        {1e6, 0, "1.000 <color=#666666><size=70%>MILLION</size></color>"},
        {1e6, 2, "1<size=90%>M</size>"},
        {1200000, 1, "1.20 <color=#666666><size=80%>M</size></color>"},
        {1200000, 2, "1.2<size=90%>M</size>"},
        {1200000, 20, "1.2<size=90%>M</size>"},
        {1200000, 22, "1.2<size=90%>M</size>"},
        {1200000, 25, "1.2<size=90%>M</size>"},
        {1234567, 4, "1,234,567"},
        {0.25, 11, "0.25"},
        {0.25, 22, "0.25"},
        {5, 11, "5"},
        {0.5, 11, "0.50"},
        {1, 22, "1.00"},
        {99.5, 2, "100"},
        {100, 0, "100"},
        {1e69, 0, "1.000 <color=#666666><size=70%>DUOVIGINTILLION</size></color>"},
        {1e69, 1, "1.00 <color=#666666><size=80%>Dvg</size></color>"},
        {1e71, 0, "100.000 <color=#666666><size=70%>DUOVIGINTILLION</size></color>"},
        // Past the largest name the mantissa grows instead of starting over.
        {1e72, 2, "1000<size=90%>Dvg</size>"},
        {1e75, 2, "1000000<size=90%>Dvg</size>"},
        {1e75, 3, "1,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.number, c.type), c.text) << c.number << " TYPE_" << c.type;
}

TEST_F(AmountFormatterTest, NonFiniteAmountsNeverHang) {
    // Infinity divided by 1000 is still infinity, so the search for a name has to end at the
    // largest one. Layouts without names show the bare sign, and negative infinity gets no name
    // either.
    EXPECT_EQ(Format(INF, 0), "\u221E <color=#666666><size=70%>DUOVIGINTILLION</size></color>");
    EXPECT_EQ(Format(INF, 2), "\u221E<size=90%>Dvg</size>");
    EXPECT_EQ(Format(INF, 3), "\u221E");
    EXPECT_EQ(Format(INF, 4), "\u221E");
    EXPECT_EQ(Format(INF, 18), "<color=#666666><size=100%>DUOVIGINTILLION</size></color>");
    EXPECT_EQ(Format(-INF, 1), "-\u221E");
    EXPECT_EQ(Format(-INF, 0), "-\u221E");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Format(nan, 0), "NaN");
    EXPECT_EQ(Format(nan, 1), "NaN");
    EXPECT_EQ(Format(nan, 11), "NaN");
    // NaN gets no name, so the layout made of the name alone is empty.
    EXPECT_EQ(Format(nan, 18), "");
    EXPECT_EQ(Format(nan, 24), "NaN<br><size=48%>income</size>");
    EXPECT_EQ(Format(nan, 25), "NaN");
}

TEST_F(AmountFormatterTest, UnknownLayoutIsOutOfRange) {
    // The numbers just outside both ends of the valid range 0 to 25. The message has to name the
    // argument.
    for (int type : {-1, 26}) {
        try {
            Format(1, type);
            FAIL() << type;
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("numberFormatType"), std::string::npos);
        }
    }
}

TEST_F(AmountFormatterTest, NamesReadLocalizationErrorUntilLocalizationIsReady) {
    lookup->initialized = false;
    EXPECT_EQ(Format(1234567, 1), "1.23 <color=#666666><size=80%>Localization Error</size></color>");
    // The error text is not put in capitals, although TYPE_0 does that to a real name.
    EXPECT_EQ(Format(1234567, 0), "1.235 <color=#666666><size=70%>Localization Error</size></color>");
    // The income line keeps its markup but is empty, as the error text is used only for number
    // names.
    EXPECT_EQ(Format(12345, 24), "12,345<br><size=48%></size>");
    EXPECT_EQ(Format(1234567, 24), "1.23<size=28%><br>Localization Error</size></color> <size=48%></size>");

    // The error is not cached.
    lookup->initialized = true;
    EXPECT_EQ(Format(1234567, 1), "1.23 <color=#666666><size=80%>M</size></color>");

    // A formatter that was given no lookup behaves like one whose lookup is not ready.
    AmountFormatter withoutLookup;
    EXPECT_EQ(withoutLookup.FormatNumber(1234567, NumberFormatType::TYPE_12), "1.23 Localization Error");
}

TEST_F(AmountFormatterTest, ChangingLanguageRefreshesCachedNames) {
    EXPECT_EQ(Format(1234567, 12), "1.23 M");
    lookup->tables["en"]["numbers_million_abv"] = "changed";
    EXPECT_EQ(Format(1234567, 12), "1.23 M") << "cached for the language";

    // A change of language alone is enough to have the names read again.
    lookup->language = "de";
    EXPECT_EQ(Format(1234567, 12), "1.23 Mio");
    EXPECT_EQ(Format(1234567, 24), "1.23<size=28%><br>MILLION</size></color> <size=48%>Einkommen</size>");

    // Cleared while German is still current, so the switch back to English reads the changed text
    // and not the M cached earlier.
    formatter.ClearNameCaches();
    lookup->language = "en";
    EXPECT_EQ(Format(1234567, 12), "1.23 changed");
}

TEST_F(AmountFormatterTest, NameLookupFindsTheZeroCountAndItsMantissa) {
    double mantissa = 0;
    const auto* million = formatter.GetNumberName(1234567, mantissa);
    ASSERT_NE(million, nullptr);
    EXPECT_EQ(million->zeroCount, 6);
    EXPECT_EQ(million->localizationId, "numbers_million_abv");
    // Divided by 1000 in steps until it is below 1000, so the comparison allows for the last bits
    // of rounding.
    EXPECT_DOUBLE_EQ(mantissa, 1234.567 / 1000);

    // Below a million the result is null, and the mantissa is set to the number itself.
    EXPECT_EQ(formatter.GetNumberName(999999, mantissa), nullptr);
    EXPECT_EQ(mantissa, 999999);

    const auto list = AmountFormatter::DefaultNumberNameList();
    ASSERT_EQ(list.size(), 22u);
    EXPECT_EQ(list.back().zeroCount, 69);
    EXPECT_EQ(list.back().localizationId, "numbers_Duovigintillion_abv");
    EXPECT_EQ(list[13].localizationId, "numbers_Quattordecillion_abv");
    // The names go up in steps of three zeros, from 6 for the first to 6 + 3 * 21 = 69 for the
    // last of the 22.
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].zeroCount, 6 + 3 * static_cast<int>(i));
}

TEST_F(AmountFormatterTest, MissingNameGivesAnEmptyNameInsteadOfFailing) {
    double mantissa = 0;
    formatter.GetNumberName(1234567, mantissa);  // caches the million entry
    // With the million entry gone the mantissa is still 1.23 but its name is empty. A billion has
    // its own entry, so it reaches the lookup, which answers with its text for a missing key.
    formatter.numberNameList.erase(formatter.numberNameList.begin());
    EXPECT_EQ(Format(1234567, 1), "1.23 <color=#666666><size=80%></size></color>");
    EXPECT_EQ(Format(1234567890, 12), "1.23 ?numbers_billion_abv");
}

TEST_F(AmountFormatterTest, TestDisplayShowsTheFirstTwelveLayouts) {
    // The amount is below a million, so no names appear, and the twelve values match the small
    // column of the layout table above.
    const std::string text = formatter.TestText(42.37);
    EXPECT_EQ(text,
              "The number that is shown below is your money.<br><br>Type0: 42.37<br>Type1: 42.37<br>Type2: 42"
              "<br>Type3: 42<br>Type4: 42<br>Type5: 42.37<br>Type6: 42.37<br>Type7: 42.37<br>Type8: 42<br>Type9: 42"
              "<br>Type10: 42<br>Type11: 42<br>");
}

}  // namespace
