#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Serialization/NrbfTypes.h"

namespace Engine::Nrbf {

struct ClassObject;
struct ArrayObject;

// A value of the graph to write: null, a primitive, a string (always its own
// string object), or an object. Objects are shared by pointer: the same
// pointer twice is one object in the stream, written once and referenced.
struct Value {
    std::variant<std::monostate, PrimitiveValue, std::string, std::shared_ptr<const ClassObject>,
                 std::shared_ptr<const ArrayObject>>
        data;

    Value() = default;
    Value(PrimitiveValue value) : data(std::move(value)) {}
    Value(std::string text) : data(std::move(text)) {}
    Value(std::shared_ptr<const ClassObject> object) : data(std::move(object)) {}
    Value(std::shared_ptr<const ArrayObject> array) : data(std::move(array)) {}
    Value(std::shared_ptr<ClassObject> object) : data(std::shared_ptr<const ClassObject>(std::move(object))) {}
    Value(std::shared_ptr<ArrayObject> array) : data(std::shared_ptr<const ArrayObject>(std::move(array))) {}
};

struct Member {
    std::string name;
    MemberType type;
    Value value;
};

// An object of a class, its members in the order the stream lists them.
// libraryName empty: a class of the platform's core library. A value type
// (struct or enum) is written inside its holder under a negative id.
struct ClassObject {
    std::string className;
    std::string libraryName;
    bool isValueType = false;
    std::vector<Member> members;
};

// A single-dimension array with lower bound 0.
struct ArrayObject {
    MemberType elementType;
    std::vector<Value> elements;
};

// The stream the platform's binary formatter writes for the graph under root
// (a class object or an array): the same records, in the same order, with the
// same ids. Libraries and class layouts are written once and reused; runs of
// null array slots are folded. Throws std::invalid_argument for a graph the
// format cannot hold (a null root, a null in a primitive array).
std::string Serialize(const Value& root);

}  // namespace Engine::Nrbf
