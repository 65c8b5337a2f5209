#include "Engine/Text/Abbreviate.h"

#include <gtest/gtest.h>

namespace {

using Engine::Text::Abbreviate;

TEST(AbbreviateTest, ShortTextsStayAndLongOnesAreCutOnACharacter) {
    EXPECT_EQ(Abbreviate("", 5), "");
    EXPECT_EQ(Abbreviate("12345", 5), "12345");
    EXPECT_EQ(Abbreviate("123456", 5), "12345... (6 bytes)");
    // "é" is two bytes: the cut backs off to its start rather than splitting it.
    EXPECT_EQ(Abbreviate("abcé", 4), "abc... (5 bytes)");
    EXPECT_EQ(Abbreviate(std::string(10'000'000, 'x')).size(), Engine::Text::LOGGED_TEXT_LIMIT + std::string("... (10000000 bytes)").size());
}

}  // namespace
