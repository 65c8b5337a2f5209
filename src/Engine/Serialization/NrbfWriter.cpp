/*
 * Turns a graph of values into the bytes of one stream. Run writes the header and then works
 * through a queue of objects, which WriteClass and WriteArray write one at a time. WriteItem puts
 * primitives, strings and nested value types in place; for other objects it writes a reference and
 * queues the object when it is first met. All steps append to one output and share one id counter,
 * so the order of calls decides the ids as well as the bytes.
 */
#include "Engine/Serialization/NrbfWriter.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace Engine::Nrbf {

namespace {

// Ids come from one counter shared by objects, strings and libraries, and a
// look-up takes a number even when it finds an object already written (as the
// platform's formatter does); value types take the negated next number.
class StreamWriter {
public:
    // A null, primitive or string root has no key and is refused before a byte is written. Queued
    // objects are written in the order they are first met.
    std::string Run(const Value& root) {
        const void* rootKey = ObjectKey(root);
        if (rootKey == nullptr) throw std::invalid_argument("the root must be a class object or an array");
        bool isNew = false;
        const ObjectId rootId = IdOf(rootKey, isNew);
        queue.emplace_back(rootId, root);
        U8(RecordType::SERIALIZED_STREAM_HEADER);
        I32(rootId);
        I32(-1);  // no header objects
        I32(1);   // major version
        I32(0);   // minor version
        while (!queue.empty()) {
            // Taken off the queue before it is written, since writing it can add more; the moved
            // value keeps its object alive meanwhile.
            auto [id, value] = std::move(queue.front());
            queue.pop_front();
            if (auto* object = std::get_if<std::shared_ptr<const ClassObject>>(&value.data)) {
                WriteClass(**object, id);
            } else {
                WriteArray(*std::get<std::shared_ptr<const ArrayObject>>(value.data), id);
            }
        }
        U8(RecordType::MESSAGE_END);
        return std::move(out);
    }

private:
    struct Layout {
        ObjectId id;
        std::vector<std::string> names;
        std::vector<MemberType> types;
    };

    // Identity is the address, not the content: two equal objects at different addresses are
    // written as two.
    static const void* ObjectKey(const Value& value) {
        if (auto* object = std::get_if<std::shared_ptr<const ClassObject>>(&value.data)) return object->get();
        if (auto* array = std::get_if<std::shared_ptr<const ArrayObject>>(&value.data)) return array->get();
        return nullptr;
    }

    ObjectId NextId() { return nextId++; }

    ObjectId IdOf(const void* key, bool& isNew) {
        // The same key twice in a row costs no number. Looking up A, B, A, C draws 1, 2, 3 and 4:
        // A keeps 1, the 3 is lost and C gets 4. The key must not be null, as a null previousKey
        // means that no look-up is remembered.
        if (key == previousKey) {
            isNew = false;
            return previousId;
        }
        const ObjectId candidate = NextId();
        auto [it, inserted] = ids.try_emplace(key, candidate);
        isNew = inserted;
        previousKey = key;
        previousId = it->second;
        return it->second;
    }

    // Writes the library's record at the current end of the output on first use, so it must not be
    // called among another record's own fields. An empty name gives 0, which no library has, as
    // ids start at 1.
    ObjectId EnsureLibrary(const std::string& name) {
        if (name.empty()) return 0;
        if (auto it = libraries.find(name); it != libraries.end()) return it->second;
        previousKey = nullptr;
        const ObjectId id = NextId();
        libraries.emplace(name, id);
        U8(RecordType::BINARY_LIBRARY);
        I32(id);
        Text(name);
        return id;
    }

    // Goes by what the value holds, since a member declared as Object can hold a class from
    // another library; the declared type serves for null, primitives and strings.
    static const std::string& LibraryOf(const Value& value, const MemberType& declared) {
        if (auto* object = std::get_if<std::shared_ptr<const ClassObject>>(&value.data); object && *object) {
            return (*object)->libraryName;
        }
        if (auto* array = std::get_if<std::shared_ptr<const ArrayObject>>(&value.data); array && *array) {
            return (*array)->elementType.libraryName;
        }
        return declared.libraryName;
    }

    void WriteClass(const ClassObject& object, ObjectId id) {
        const ObjectId libraryId = EnsureLibrary(object.libraryName);
        // The libraries of the members' types go out before the record that names them.
        for (const Member& member : object.members) {
            if (member.type.binaryType == BinaryType::CLASS) EnsureLibrary(member.type.libraryName);
            EnsureLibrary(LibraryOf(member.value, member.type));
        }
        std::vector<std::string> names;
        std::vector<MemberType> types;
        for (const Member& member : object.members) {
            names.push_back(member.name);
            types.push_back(member.type);
        }
        auto layout = layouts.find(object.className);
        // Reuse needs the same names and declared types in the same order, because the short
        // record carries no member list of its own.
        if (layout != layouts.end() && layout->second.names == names && layout->second.types == types) {
            U8(RecordType::CLASS_WITH_ID);
            I32(id);
            I32(layout->second.id);
        } else {
            U8(libraryId != 0 ? RecordType::CLASS_WITH_MEMBERS_AND_TYPES : RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES);
            I32(id);
            Text(object.className);
            I32(static_cast<std::int32_t>(names.size()));
            // Names, type bytes and type details go out in separate passes. An Int32 and a String
            // member give the type bytes 0 and 1, then a single detail byte 8, as String has none.
            for (const std::string& name : names) Text(name);
            for (const MemberType& type : types) U8(type.binaryType);
            for (const MemberType& type : types) TypeInfo(type);
            if (libraryId != 0) I32(libraryId);
            // Kept before the members are written, so a nested value of the same class can reuse
            // it. The first layout under a name stays; an object with other members gets a full
            // record and does not replace it.
            if (layout == layouts.end()) layouts.emplace(object.className, Layout{id, std::move(names), std::move(types)});
        }
        for (const Member& member : object.members) WriteItem(member.value, member.type);
    }

    void WriteArray(const ArrayObject& array, ObjectId id) {
        const MemberType& element = array.elementType;
        // Has to come first: TypeInfo runs inside the array's record and just looks the library
        // up.
        EnsureLibrary(element.libraryName);
        const auto length = static_cast<std::int32_t>(array.elements.size());
        switch (element.binaryType) {
            case BinaryType::PRIMITIVE:
                U8(RecordType::ARRAY_SINGLE_PRIMITIVE);
                I32(id);
                I32(length);
                U8(element.primitive);
                for (const Value& value : array.elements) {
                    auto* primitive = std::get_if<PrimitiveValue>(&value.data);
                    if (primitive == nullptr) throw std::invalid_argument("a primitive array holds primitives only");
                    Raw(*primitive);
                }
                return;
            case BinaryType::STRING:
                U8(RecordType::ARRAY_SINGLE_STRING);
                I32(id);
                I32(length);
                break;
            case BinaryType::OBJECT:
                U8(RecordType::ARRAY_SINGLE_OBJECT);
                I32(id);
                I32(length);
                break;
            default:
                U8(RecordType::BINARY_ARRAY);
                I32(id);
                U8(0);  // single dimension
                I32(1);
                I32(length);
                U8(element.binaryType);
                TypeInfo(element);
                break;
        }
        std::int32_t nulls = 0;
        for (const Value& value : array.elements) {
            // Nulls are counted and written when their run ends: null, null, null, X, null becomes
            // one record for three, X, then a single null.
            if (std::holds_alternative<std::monostate>(value.data) || ObjectIsNull(value)) {
                ++nulls;
                continue;
            }
            FlushNulls(nulls);
            WriteItem(value, element);
        }
        FlushNulls(nulls);
    }

    static bool ObjectIsNull(const Value& value) {
        if (auto* object = std::get_if<std::shared_ptr<const ClassObject>>(&value.data)) return *object == nullptr;
        if (auto* array = std::get_if<std::shared_ptr<const ArrayObject>>(&value.data)) return *array == nullptr;
        return false;
    }

    // Picks the smallest record for the run: one byte for a single null, two bytes up to 255
    // nulls, five from 256. A count of 0 writes nothing, so it can be called before each non-null
    // element.
    void FlushNulls(std::int32_t& count) {
        if (count == 1) {
            U8(RecordType::OBJECT_NULL);
        } else if (count > 1 && count < 256) {
            U8(RecordType::OBJECT_NULL_MULTIPLE_256);
            U8(static_cast<std::uint8_t>(count));
        } else if (count >= 256) {
            U8(RecordType::OBJECT_NULL_MULTIPLE);
            I32(count);
        }
        count = 0;
    }

    // One member value or array element of the declared type.
    void WriteItem(const Value& value, const MemberType& declared) {
        if (std::holds_alternative<std::monostate>(value.data) || ObjectIsNull(value)) {
            U8(RecordType::OBJECT_NULL);
        } else if (auto* primitive = std::get_if<PrimitiveValue>(&value.data)) {
            // A declared primitive needs no type byte; elsewhere the type goes along, so Int32 5
            // in an Object member is 8 8 5 0 0 0.
            if (declared.binaryType != BinaryType::PRIMITIVE) {
                U8(RecordType::MEMBER_PRIMITIVE_TYPED);
                U8(primitive->type);
            }
            Raw(*primitive);
        } else if (auto* text = std::get_if<std::string>(&value.data)) {
            previousKey = nullptr;
            U8(RecordType::BINARY_OBJECT_STRING);
            I32(NextId());
            Text(*text);
        } else if (auto* object = std::get_if<std::shared_ptr<const ClassObject>>(&value.data);
                   object && (*object)->isValueType && declared.binaryType != BinaryType::OBJECT) {
            // This path recurses, while other objects wait in the queue, so a long chain of them
            // does not deepen the stack. Nested values are not entered in ids, so the same pointer
            // nested twice is written out twice.
            WriteClass(**object, -NextId());
        } else {
            bool isNew = false;
            const ObjectId id = IdOf(ObjectKey(value), isNew);
            if (isNew) queue.emplace_back(id, value);
            U8(RecordType::MEMBER_REFERENCE);
            I32(id);
        }
    }

    void TypeInfo(const MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::PRIMITIVE:
            case BinaryType::PRIMITIVE_ARRAY: U8(type.primitive); break;
            case BinaryType::SYSTEM_CLASS: Text(type.className); break;
            case BinaryType::CLASS:
                Text(type.className);
                I32(EnsureKnownLibrary(type.libraryName));
                break;
            default: break;
        }
    }

    // Looks up without adding, since a library record here would land inside the record being
    // written. An empty name is not in the map, so it throws.
    ObjectId EnsureKnownLibrary(const std::string& name) {
        auto it = libraries.find(name);
        if (it == libraries.end()) throw std::invalid_argument("a type of a user class needs its library's name");
        return it->second;
    }

    void Raw(const PrimitiveValue& value) {
        if (value.type == PrimitiveType::DECIMAL) {
            Text(value.text);
            return;
        }
        if (value.type == PrimitiveType::CHAR) {
            out += value.text;
            return;
        }
        const int size = FixedSize(value.type);
        if (size == 0) throw std::invalid_argument("not a member primitive");
        // Low byte first; sign extension beyond the type's size is dropped, so an Int16 of -2 is
        // FE FF.
        for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value.bits >> (8 * i)) & 0xFF));
    }

    template <class E>
    void U8(E value) {
        out.push_back(static_cast<char>(value));
    }
    void I32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }
    // A length-prefixed UTF-8 string: the byte count in 7-bit groups, low first.
    void Text(const std::string& text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // A length of 300 gives AC 02. The loop runs at least once, so an empty text still writes
        // its 0 byte.
        do {
            std::uint8_t group = length & 0x7F;
            length >>= 7;
            if (length != 0) group |= 0x80;
            out.push_back(static_cast<char>(group));
        } while (length != 0);
        out += text;
    }

    std::string out;
    ObjectId nextId = 1;
    const void* previousKey = nullptr;
    ObjectId previousId = 0;
    std::unordered_map<const void*, ObjectId> ids;
    std::map<std::string, ObjectId> libraries;
    std::map<std::string, Layout> layouts;
    std::deque<std::pair<ObjectId, Value>> queue;
};

}  // namespace

std::string Serialize(const Value& root) {
    return StreamWriter().Run(root);
}

}  // namespace Engine::Nrbf
