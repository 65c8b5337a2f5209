#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The building blocks of the .NET remoting binary format (MS-NRBF): the record
// kinds, the member type descriptions and one primitive value.
namespace Engine::Nrbf {

enum class RecordType : std::uint8_t {
    SERIALIZED_STREAM_HEADER = 0,
    CLASS_WITH_ID = 1,
    SYSTEM_CLASS_WITH_MEMBERS = 2,
    CLASS_WITH_MEMBERS = 3,
    SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    BINARY_OBJECT_STRING = 6,
    BINARY_ARRAY = 7,
    MEMBER_PRIMITIVE_TYPED = 8,
    MEMBER_REFERENCE = 9,
    OBJECT_NULL = 10,
    MESSAGE_END = 11,
    BINARY_LIBRARY = 12,
    OBJECT_NULL_MULTIPLE_256 = 13,
    OBJECT_NULL_MULTIPLE = 14,
    ARRAY_SINGLE_PRIMITIVE = 15,
    ARRAY_SINGLE_OBJECT = 16,
    ARRAY_SINGLE_STRING = 17,
};

enum class BinaryType : std::uint8_t {
    PRIMITIVE = 0,
    STRING = 1,
    OBJECT = 2,
    SYSTEM_CLASS = 3,
    CLASS = 4,
    OBJECT_ARRAY = 5,
    STRING_ARRAY = 6,
    PRIMITIVE_ARRAY = 7,
};

enum class PrimitiveType : std::uint8_t {
    NONE = 0,  // not a primitive (no type information)
    BOOLEAN = 1,
    BYTE = 2,
    CHAR = 3,
    DECIMAL = 5,
    DOUBLE = 6,
    INT16 = 7,
    INT32 = 8,
    INT64 = 9,
    SBYTE = 10,
    SINGLE = 11,
    TIME_SPAN = 12,
    DATE_TIME = 13,
    UINT16 = 14,
    UINT32 = 15,
    UINT64 = 16,
    NULL_VALUE = 17,
    STRING = 18,
};

// Whether the byte names a primitive type a member or an array can carry
// (Null and String are only valid in method-call records).
bool IsMemberPrimitive(std::uint8_t value);
// Bytes of a fixed-size primitive; 0 for Char and Decimal, whose size varies.
int FixedSize(PrimitiveType type);

// A 32-bit object id as the stream writes it; nested value types carry negative ids.
using ObjectId = std::int32_t;

// The declared type of a member or of an array's elements. className is set
// for SYSTEM_CLASS and CLASS, libraryName for CLASS (the assembly's name),
// primitive for PRIMITIVE and PRIMITIVE_ARRAY.
struct MemberType {
    BinaryType binaryType = BinaryType::OBJECT;
    PrimitiveType primitive = PrimitiveType::NONE;
    std::string className;
    std::string libraryName;

    static MemberType Primitive(PrimitiveType type) { return {BinaryType::PRIMITIVE, type, {}, {}}; }
    static MemberType String() { return {BinaryType::STRING, PrimitiveType::NONE, {}, {}}; }
    static MemberType Object() { return {BinaryType::OBJECT, PrimitiveType::NONE, {}, {}}; }
    static MemberType Class(std::string name, std::string library) {
        return {BinaryType::CLASS, PrimitiveType::NONE, std::move(name), std::move(library)};
    }

    bool operator==(const MemberType&) const = default;
};

// One primitive value: the raw little-endian bits of a fixed-size type
// (sign-extended for the signed ones), or the text of a Char (UTF-8) or a
// Decimal (its invariant text).
struct PrimitiveValue {
    PrimitiveType type = PrimitiveType::INT32;
    std::uint64_t bits = 0;
    std::string text;

    static PrimitiveValue Int32(std::int32_t value) {
        return {PrimitiveType::INT32, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)), {}};
    }
    static PrimitiveValue Int64(std::int64_t value) { return {PrimitiveType::INT64, static_cast<std::uint64_t>(value), {}}; }
    static PrimitiveValue Boolean(bool value) { return {PrimitiveType::BOOLEAN, value ? 1u : 0u, {}}; }
    // A DateTime as the stream holds it: 62 bits of ticks and 2 bits of kind.
    static PrimitiveValue DateTimeRaw(std::uint64_t raw) { return {PrimitiveType::DATE_TIME, raw, {}}; }

    std::int32_t AsInt32() const { return static_cast<std::int32_t>(bits); }
    std::int64_t AsInt64() const { return static_cast<std::int64_t>(bits); }

    bool operator==(const PrimitiveValue&) const = default;
};

// A stream that breaks the format, or one past the reader's limits. The text
// says what and at which byte.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine::Nrbf
