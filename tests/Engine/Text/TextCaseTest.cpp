/*
 * Checks locale-independent upper-casing of UTF-8 text across several scripts. Characters without
 * a single capital pass through unchanged, and so do malformed bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Text/TextCase.h"

namespace {

using Engine::Text::ToUpperInvariant;

TEST(TextCaseTest, UpperCasesLettersOfTheCommonScripts) {
    struct Case {
        const char* text;
        const char* upper;
    };
    const Case cases[] = {
        {"Duovigintillion", "DUOVIGINTILLION"},
        {"", ""},
        {"größe ÿ ñ", "GRÖßE Ÿ Ñ"},  // ß has no single upper-case letter
        {"ā ł ž ŉ ſ ı", "Ā Ł Ž ŉ S I"},
        {"αβγ ς ά ώ", "ΑΒΓ Σ Ά Ώ"},
        {"миллион ёж", "МИЛЛИОН ЁЖ"},
        {"1.5 <size=70%> 百万 🚀", "1.5 <SIZE=70%> 百万 🚀"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUpperInvariant(c.text), c.upper) << c.text;
}

TEST(TextCaseTest, KeepsBytesThatAreNotUtf8) {
    // The literal is split because the hex escape would otherwise swallow the b. C3 lacks its
    // continuation byte and FF never occurs in UTF-8, yet the letters beside them are still
    // upper-cased.
    const std::string broken = std::string("a\xC3") + "b\xFF";
    EXPECT_EQ(ToUpperInvariant(broken), std::string("A\xC3") + "B\xFF");
}

}  // namespace
