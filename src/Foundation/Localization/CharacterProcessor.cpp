/*
 * Works out which characters of a text are absent from a set of other texts. GetProcessed decodes
 * UTF-8 into code points, removes duplicates, filters against the blueprints, optionally adds case
 * variants, then sorts and encodes again. The helpers work on UTF-32, so one element is one code
 * point and searching or sorting cannot split a character's bytes.
 */
#include "Foundation/Localization/CharacterProcessor.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Ondara {

namespace {

std::u32string CodePoints(const std::string& text) {
    const icu::UnicodeString value = icu::UnicodeString::fromUTF8(text);
    std::u32string points;
    // ICU strings are UTF-16; moveIndex32 steps over a surrogate pair as one, where a plain
    // increment would read its second half separately.
    for (int32_t at = 0; at < value.length(); at = value.moveIndex32(at, 1)) points.push_back(static_cast<char32_t>(value.char32At(at)));
    return points;
}

std::string Utf8(const std::u32string& points) {
    icu::UnicodeString value;
    for (char32_t point : points) value.append(static_cast<UChar32>(point));
    std::string out;
    value.toUTF8String(out);
    return out;
}

}  // namespace

bool CharacterProcessor::HasCharacter(const std::u32string& text, char32_t character) {
    return text.find(character) != std::u32string::npos;
}

// Keeps the first occurrence of each character, in text order.
std::u32string CharacterProcessor::RemoveDuplicateCharacter(const std::u32string& text) {
    std::u32string kept;
    for (char32_t c : text) {
        if (!HasCharacter(kept, c)) kept.push_back(c);
    }
    return kept;
}

// With no blueprints every character counts as missing. Duplicates in text are kept, so callers
// remove them beforehand.
std::u32string CharacterProcessor::GetCharacterNotInBluePrint(const std::u32string& text, const std::vector<std::u32string>& bluePrints) {
    std::u32string missing;
    for (char32_t c : text) {
        const bool known = std::any_of(bluePrints.begin(), bluePrints.end(), [c](const std::u32string& b) { return HasCharacter(b, c); });
        if (!known) missing.push_back(c);
    }
    return missing;
}

std::u32string CharacterProcessor::SortString(std::u32string text) {
    std::sort(text.begin(), text.end());
    return text;
}

std::string CharacterProcessor::GetProcessed(const std::string& originText, const std::vector<std::string>& bluePrintTexts,
                                             bool autoGenerateUpLowCase) {
    std::vector<std::u32string> bluePrints;
    for (const std::string& text : bluePrintTexts) bluePrints.push_back(CodePoints(text));
    std::u32string characters = GetCharacterNotInBluePrint(RemoveDuplicateCharacter(CodePoints(originText)), bluePrints);
    if (autoGenerateUpLowCase) {
        std::u32string cased;
        for (char32_t c : characters) {
            cased.push_back(c);
            cased.push_back(static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))));
            cased.push_back(static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))));
        }
        // Needed because each character was added next to its own case forms: "ac" grows to
        // "aAacCc", shrinks to "aAcC" and is sorted to "ACac". The added forms are not compared
        // with the blueprints.
        characters = RemoveDuplicateCharacter(cased);
    }
    return Utf8(SortString(characters));
}

}  // namespace Ondara
