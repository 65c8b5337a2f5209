/*
 * Appends values to one growing byte string through chained calls, each record helper being a
 * fixed sequence of the primitive writers. Nothing checks that the records fit together, so a test
 * can also build malformed streams.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Testing {

// Little-endian bytes of hand-made binary streams, written record by record.
class StreamBytes {
public:
    StreamBytes& U8(int value) {
        out.push_back(static_cast<char>(value));
        return *this;
    }
    StreamBytes& I32(std::int32_t value) { return Bits(static_cast<std::uint32_t>(value), 4); }
    StreamBytes& U64(std::uint64_t value) { return Bits(value, 8); }
    // A length-prefixed string: the UTF-8 byte count in 7-bit groups, then the bytes.
    StreamBytes& Text(const std::string& text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // A do-while, so that an empty string still writes its single zero length byte. A length
        // of 300 gives 0xAC, then 0x02: the low seven bits come first, and the high bit marks that
        // more follow.
        do {
            const auto group = static_cast<int>(length & 0x7F);
            length >>= 7;
            U8(length != 0 ? group | 0x80 : group);
        } while (length != 0);
        out += text;
        return *this;
    }
    StreamBytes& Header(std::int32_t rootId = 1, std::int32_t major = 1) { return U8(0).I32(rootId).I32(-1).I32(major).I32(0); }
    // Writes the length only; the elements must be appended by later calls.
    StreamBytes& ObjectArray(std::int32_t id, std::int32_t length) { return U8(16).I32(id).I32(length); }
    StreamBytes& String(std::int32_t id, const std::string& text) { return U8(6).I32(id).Text(text); }
    StreamBytes& End() { return U8(11); }
    const std::string& str() const { return out; }

private:
    StreamBytes& Bits(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) U8(static_cast<int>((value >> (8 * i)) & 0xFF));
        return *this;
    }

    std::string out;
};

}  // namespace Testing
