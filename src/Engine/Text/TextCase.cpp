/*
 * Upper-cases UTF-8 text by fixed code point rules, without a locale. ToUpperInvariant walks the
 * bytes, decodes each well-formed two-byte sequence, maps it through UpperOf and writes it back
 * with AppendUtf8. ASCII bytes are mapped directly and other bytes are copied as they stand.
 */
#include "Engine/Text/TextCase.h"

namespace Engine::Text {

namespace {

char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0xB5) return c;
    if (c == 0xB5) return 0x39C;  // micro sign
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) return U'I';
        if (c == 0x17F) return U'S';
        // Pairs start on even code points except in the two odd-aligned runs.
        const bool oddAligned = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // 0x149 is odd and outside both runs, so without this line it would become 0x148.
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x178) return c;
        // 0x101 is odd and gives 0x100; 0x13A lies in an odd-aligned run, is even and gives 0x139.
        return (oddAligned ? (c % 2 == 0) : (c % 2 == 1)) ? c - 1 : c;
    }
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    // Must come before the range below, which would turn it into 0x3A2, not a letter.
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string ToUpperInvariant(std::string_view text) {
    std::string out;
    // No mapping lengthens a sequence, so the input size is enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Every mapped letter is a one- or two-byte sequence; longer ones pass through.
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            // Bytes C3 A9 give 0xE9, which maps to 0xC9 and is written as C3 89.
            const char32_t c = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            AppendUtf8(out, UpperOf(c));
            ++i;
        } else {
            out += lead < 0x80 ? static_cast<char>(UpperOf(lead)) : text[i];
        }
    }
    return out;
}

}  // namespace Engine::Text
