/*
 * Checks how a string is reduced to the characters that must come from elsewhere: repeats
 * collapse, characters found in the blueprint strings drop out, and the rest is returned in code
 * point order. The second test samples the set that the fallback fonts are built to serve.
 */
#include "Foundation/Localization/CharacterProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Localization/FontFallbackController.h"

namespace {

using Ondara::CharacterProcessor;

TEST(CharacterProcessorTest, KeepsTheDistinctCharactersNoBlueprintHasSortedByCodePoint) {
    struct Case {
        std::string origin;
        std::vector<std::string> blueprints;
        bool cased;
        std::string expected;
    };
    // In the last case only b is left after c and a are taken out; cased adds its other form, and
    // B (0x42) sorts before b (0x62).
    const Case cases[] = {
        {"banana", {}, false, "abn"},
        {"banana", {"an"}, false, "b"},
        {"Grüße", {"abcdefghijklmnopqrstuvwxyzG"}, false, "ßü"},
        {"日本語の日本", {"の"}, false, "日本語"},
        {"bÄ", {"b"}, true, "Ää"},
        {"", {"abc"}, true, ""},
        {"abc", {"c", "a"}, true, "Bb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterProcessor::GetProcessed(c.origin, c.blueprints, c.cased), c.expected) << c.origin;
    }
}

TEST(CharacterProcessorTest, TheFallbackFontsServeTheLettersOfTheOtherLanguagesOnly) {
    const std::string characters = Ondara::FontFallbackController::FallbackCharacters();
    for (const char* used : {"ü", "Я", "研", "コ", "한"}) EXPECT_NE(characters.find(used), std::string::npos) << used;
    for (const char* english : {"a", "E", "0", " "}) EXPECT_EQ(characters.find(english), std::string::npos) << english;
}

}  // namespace
