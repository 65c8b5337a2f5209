#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Serialization/NrbfTypes.h"

namespace Engine::Nrbf {

// What a stream may ask of the reader before it is refused. Every length and
// count in the stream is also checked against the bytes that are left, so the
// memory a read takes is bounded by these numbers and the stream's size.
struct ReadLimits {
    std::size_t maxBytes = 4u << 20;
    std::int32_t maxObjects = 1 << 16;  // objects, strings and libraries
    std::int64_t maxItems = 1 << 16;    // member values and array slots, all together
    int maxDepth = 32;                  // records nested inside members or elements
};

// A member value or an array element: null, a primitive, or the id of an object.
struct ReadValue {
    enum class Kind { NULL_VALUE, PRIMITIVE, REFERENCE };

    Kind kind = Kind::NULL_VALUE;
    PrimitiveValue primitive;
    ObjectId reference = 0;
};

// A class's name, library and members, shared by every object of that layout.
struct ClassLayout {
    std::string className;
    std::string libraryName;  // empty for a class of the platform's core library
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

struct ReadObject {
    enum class Kind { CLASS, ARRAY, STRING };

    Kind kind = Kind::CLASS;
    std::shared_ptr<const ClassLayout> layout;  // CLASS
    MemberType elementType;                     // ARRAY
    std::vector<ReadValue> values;              // the members in layout order, or the elements
    std::string text;                           // STRING

    // The value of the member of that name; null when the class has none.
    const ReadValue* Member(std::string_view name) const;
};

// The objects of a stream by id; every reference in it names one of them.
struct Graph {
    ObjectId rootId = 0;
    std::unordered_map<ObjectId, ReadObject> objects;

    // Null for null values, primitives and unknown ids.
    const ReadObject* Find(const ReadValue& value) const;
    const ReadObject& Root() const { return objects.at(rootId); }
};

// Reads a whole stream, from its header to its message end, with nothing
// after it. Accepts what the platform's formatter writes: libraries anywhere
// before their use, layouts reused by id, forward and backward references,
// nested value types, typed and untyped primitives, folded null runs.
// Throws FormatError for anything else: damage, truncation, records without
// type information, method calls, or a stream past the limits.
Graph Deserialize(std::string_view bytes, const ReadLimits& limits = {});

}  // namespace Engine::Nrbf
