/*
 * Pins the results of small helpers that need no engine: Roman numerals, range scaling, camel
 * case, JSON output and cloning, hash sets and enum descriptions. The tests share no state and
 * concentrate on the edges, such as empty input, integer overflow, a zero-width range and text
 * that is not valid UTF-8.
 */
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Foundation/Utils/DrillCoatingType.h"
#include "Foundation/Utils/GeneralExtensions.h"
#include "Foundation/Utils/LinqExtensions.h"
#include "Foundation/Utils/MathUtils.h"
#include "Foundation/Utils/PrimitiveExtensions.h"
#include "Foundation/Utils/Roman.h"
#include "Foundation/Utils/StringExtensions.h"
#include "Foundation/Utils/SystemExtensions.h"

namespace {

using Ondara::Extensions::GeneralExtensions;
using Ondara::Extensions::LinqExtensions;
using Ondara::Extensions::PrimitiveExtensions;
using Ondara::Extensions::StringExtensions;
using Ondara::Extensions::SystemExtensions;
using Ondara::Utils::Roman;

TEST(RomanTest, NumbersToNumeralsAndBack) {
    const std::pair<int, const char*> cases[] = {{0, ""},          {-7, ""},         {1, "I"},
                                                 {4, "IV"},        {9, "IX"},        {42, "XLII"},
                                                 {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, "MMMM"}};
    for (const auto& [number, numeral] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(Roman::To(number), numeral);
        // Zero and negative numbers all become the empty text, which reads back as 0, so -7 could
        // not make the round trip.
        if (number > 0) {
            EXPECT_EQ(Roman::From(numeral), number);
        }
    }
    EXPECT_EQ(PrimitiveExtensions::ToRomanNumbers(12), "XII");
    EXPECT_EQ(PrimitiveExtensions::ToRomanNumbers("XII"), 12);
}

TEST(RomanTest, ReadingTakesAnySequenceOfUpperCaseNumerals) {
    EXPECT_EQ(Roman::From("IIV"), 5);
    EXPECT_EQ(Roman::From(""), 0);
    EXPECT_THROW(Roman::From("xlii"), std::out_of_range);
    EXPECT_THROW(Roman::From("X L"), std::out_of_range);
    // Far too many numerals wrap around instead of being undefined.
    EXPECT_EQ(Roman::From(std::string(2147484, 'M')), static_cast<int>(2147484000u));
}

TEST(MathUtilsTest, ScaleBetweenMapsLinearlyWithoutClamping) {
    // The target range comes before the source range: 15 lies halfway between 10 and 20, so it
    // maps to 0.5 between 0 and 1.
    EXPECT_FLOAT_EQ(MathUtils::ScaleBetween(15.0f, 0.0f, 1.0f, 10.0f, 20.0f), 0.5f);
    EXPECT_FLOAT_EQ(MathUtils::ScaleBetween(25.0f, 0.0f, 1.0f, 10.0f, 20.0f), 1.5f);
    // The product is taken before the division: 5 * 10 / 3 is 50 / 3, cut to 16.
    EXPECT_EQ(MathUtils::ScaleBetween(5, 0, 10, 0, 3), 16);
    EXPECT_EQ(MathUtils::ScaleBetween(-5, 0, 10, 0, 3), -16);  // truncated toward zero
    // INT_MAX * 2 wraps to -2 in 32 bits, and dividing by 1 keeps it.
    EXPECT_EQ(MathUtils::ScaleBetween(INT_MAX, 0, 2, 0, 1), -2);  // 32-bit wrapping
    // INT_MIN / -1 does not fit an int and is undefined as a plain C++ division, so this case
    // needs a defined result of its own.
    EXPECT_EQ(MathUtils::ScaleBetween(INT_MIN, 0, 1, 0, -1), INT_MIN);
}

TEST(MathUtilsTest, AnEmptySourceRangeGivesTheLowEnd) {
    // A source range of zero width would mean a division by zero. The low end of the target range
    // is returned instead, although 3 lies outside the source range.
    EXPECT_EQ(MathUtils::ScaleBetween(3.0f, 7.0f, 9.0f, 2.0f, 2.0f), 7.0f);
    EXPECT_EQ(MathUtils::ScaleBetween(3, 7, 9, 2, 2), 7);
}

TEST(StringExtensionsTest, ToCamelCaseLowersOnlyTheFirstOfSeveralCharacters) {
    EXPECT_EQ(StringExtensions::ToCamelCase(""), "");
    EXPECT_EQ(StringExtensions::ToCamelCase("A"), "A");
    EXPECT_EQ(StringExtensions::ToCamelCase("Ab"), "ab");
    EXPECT_EQ(StringExtensions::ToCamelCase("ColonyTasks"), "colonyTasks");
    EXPECT_EQ(StringExtensions::ToCamelCase("9Lives"), "9Lives");
}

struct Crate {
    std::string name;
    std::vector<int> items;
};
// Defines the free to_json and from_json functions for Crate, which have to stand at namespace
// scope. Dump needs the first, and a clone made through JSON needs both.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Crate, name, items)

TEST(JsonExtensionsTest, DumpIsIndentedAndDeepCloneIsIndependent) {
    const Crate crate{"ore", {1, 2}};
    // The library's default object type sorts its keys, so items comes before name despite the
    // order in the struct.
    EXPECT_EQ(GeneralExtensions::Dump(crate), "{\n  \"items\": [\n    1,\n    2\n  ],\n  \"name\": \"ore\"\n}");
    // A lone 0xFF byte is not valid UTF-8, and the library's strict default would throw on it.
    EXPECT_NO_THROW(GeneralExtensions::Dump(std::string("\xff")));

    Crate copy = SystemExtensions::DeepClone(crate);
    copy.items.push_back(3);
    EXPECT_EQ(copy.name, "ore");
    EXPECT_EQ(crate.items.size(), 2u);
}

TEST(LinqExtensionsTest, ToHashSetCollapsesItemsTheComparerFindsEqual) {
    struct Caseless {
        bool operator()(const std::string& a, const std::string& b) const {
            // Sizes are compared first because this form of std::equal reads as many characters
            // from b as a has.
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                       return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
                   });
        }
    };
    // Items the comparer finds equal must also hash equally, or the set could keep both, so the
    // text is lowered before hashing.
    struct CaselessHash {
        std::size_t operator()(const std::string& text) const {
            std::string lower;
            for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return std::hash<std::string>{}(lower);
        }
    };
    const std::vector<std::string> keys = {"Money", "money", "MAP"};
    EXPECT_EQ(LinqExtensions::ToHashSet(keys).size(), 3u);
    EXPECT_EQ((LinqExtensions::ToHashSet<CaselessHash, Caseless>(keys).size()), 2u);
}

TEST(DrillCoatingTypeTest, EachMemberHasItsDescription) {
    EXPECT_EQ(DrillCoatingTypeExtensions::ToDescriptionString(DrillCoatingType::BASIC), "drill_coating");
    EXPECT_EQ(DrillCoatingTypeExtensions::ToDescriptionString(DrillCoatingType::SUPER), "super_drill_coating");
    EXPECT_EQ(DrillCoatingTypeExtensions::ToDescriptionString(DrillCoatingType::MEGA), "mega_drill_coating");
    EXPECT_THROW(DrillCoatingTypeExtensions::ToDescriptionString(static_cast<DrillCoatingType>(3)),
                 std::invalid_argument);
}

}  // namespace
