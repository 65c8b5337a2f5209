#pragma once

#include <string>
#include <vector>

namespace Ondara {

// Character sets of texts (UTF-8): which characters of a text no font made for
// other texts (its "blueprints") was given, so that the fonts that draw them
// can be told apart.
class CharacterProcessor {
public:
    // The distinct characters of originText that occur in none of the
    // blueprints, sorted by code point; with autoGenerateUpLowCase the upper-
    // and lower-case forms of each are added as well.
    static std::string GetProcessed(const std::string& originText, const std::vector<std::string>& bluePrintTexts,
                                    bool autoGenerateUpLowCase);

    static std::u32string RemoveDuplicateCharacter(const std::u32string& text);
    static std::u32string GetCharacterNotInBluePrint(const std::u32string& text, const std::vector<std::u32string>& bluePrints);
    static std::u32string SortString(std::u32string text);
    static bool HasCharacter(const std::u32string& text, char32_t character);
};

}  // namespace Ondara
