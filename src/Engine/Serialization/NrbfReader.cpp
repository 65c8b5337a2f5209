/*
 * Reads a binary record stream into a Graph of objects keyed by id. Deserialize runs one
 * StreamReader, which checks the header, reads object records up to the message end and then
 * verifies that the references resolve. Class members and array elements go through ReadItem,
 * which calls back into ReadObjectRecord for an object written in place and keeps a reference to
 * it, so the graph stays flat however deep the stream nests. The methods share one read position,
 * the tables of libraries and layouts, and the budgets from ReadLimits. Malformed input throws
 * FormatError, so the caller gets no partial graph.
 */
#include "Engine/Serialization/NrbfReader.h"

namespace Engine::Nrbf {

namespace {

// Decodes each sequence to its code point, because correct bit patterns alone would let through
// overlong forms and surrogates.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // The sequence needs extra + 1 bytes: with 2 bytes left and extra = 2 it is cut short.
        // Since i is below the size, the subtraction cannot wrap.
        if (text.size() - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length. C0 80 decodes to 0, below the 0x80 that
        // two bytes must reach, so it is refused.
        static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Reads one stream once: Run moves the graph out at the end. The data is a view, so the caller's
// bytes must stay alive until Run returns.
class StreamReader {
public:
    StreamReader(std::string_view data, const ReadLimits& limits)
        : data(data), limits(limits), itemsLeft(limits.maxItems) {}

    Graph Run() {
        if (data.size() > limits.maxBytes) Fail("the stream is larger than " + std::to_string(limits.maxBytes) + " bytes");
        if (U8() != static_cast<std::uint8_t>(RecordType::SERIALIZED_STREAM_HEADER)) Fail("no stream header");
        graph.rootId = I32();
        I32();  // header id: no header objects are read
        const std::int32_t major = I32();
        const std::int32_t minor = I32();
        if (major != 1 || minor != 0) Fail("unknown format version");
        // Only object records may stand at the top level; a null or a reference here fails in
        // ReadObjectRecord.
        while (true) {
            const auto type = NextRecordType();
            if (type == RecordType::MESSAGE_END) break;
            ReadObjectRecord(type);
        }
        if (pos != data.size()) Fail("bytes after the message end");
        if (graph.objects.find(graph.rootId) == graph.objects.end()) Fail("the root object is missing");
        // References wait until the end because one may come before the object it names, as
        // happens in cycles. The position is at the end by then, so the error names the object id
        // and not a byte.
        for (const auto& [id, object] : graph.objects) {
            for (const ReadValue& value : object.values) {
                if (value.kind == ReadValue::Kind::REFERENCE && graph.objects.find(value.reference) == graph.objects.end()) {
                    throw FormatError("object " + std::to_string(id) + " refers to the missing object " +
                                      std::to_string(value.reference));
                }
            }
        }
        return std::move(graph);
    }

private:
    // Marked noreturn, so a switch case or a value-returning method can end in Fail without a
    // return after it.
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatError("byte " + std::to_string(pos) + ": " + what);
    }

    void Need(std::size_t count) const {
        // The position never passes the end, so the subtraction cannot wrap, whereas pos + count
        // could overflow for a huge count.
        if (count > data.size() - pos) Fail("the stream ends early");
    }
    std::uint8_t U8() {
        Need(1);
        return static_cast<std::uint8_t>(data[pos++]);
    }
    std::uint64_t Bits(int size) {
        Need(static_cast<std::size_t>(size));
        std::uint64_t bits = 0;
        // Least significant byte first: 2C 01 00 00 gives 0x12C = 300.
        for (int i = 0; i < size; ++i) bits |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(data[pos++])) << (8 * i);
        return bits;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4))); }

    // A count that must fit in what is left, at bytesEach bytes at least per item.
    std::int32_t Count(const char* what, std::size_t bytesEach) {
        const std::int32_t count = I32();
        if (count < 0) Fail(std::string("negative ") + what);
        // Dividing what is left avoids the overflow that count * bytesEach could reach. With
        // bytesEach 0 only the sign is checked, and the caller must limit the count in another
        // way.
        if (bytesEach > 0 && static_cast<std::size_t>(count) > (data.size() - pos) / bytesEach) {
            Fail(std::string(what) + " past the end of the stream");
        }
        return count;
    }

    std::string Text() {
        std::uint32_t length = 0;
        // The length comes in groups of 7 bits, lowest first, and the high bit says that another
        // group follows: AC 02 is 44 + 2 * 128 = 300.
        for (int shift = 0;; shift += 7) {
            const std::uint8_t group = U8();
            // Four groups give 28 bits, so the fifth may add only 3 for a length below 2^31. A set
            // high bit also exceeds 0x07, which means the loop ends here at the latest.
            if (shift == 28 && group > 0x07) Fail("string length out of range");
            length |= static_cast<std::uint32_t>(group & 0x7F) << shift;
            if ((group & 0x80) == 0) break;
        }
        // Checked before the copy, so a false length cannot cause a large allocation.
        Need(length);
        std::string text(data.substr(pos, length));
        pos += length;
        if (!IsValidUtf8(text)) Fail("a string that is not UTF-8");
        return text;
    }

    // Library records can stand before any other record. They are stored here and skipped, so
    // callers see only the record they have to handle and later class records find the library by
    // id.
    RecordType NextRecordType() {
        while (true) {
            const std::uint8_t byte = U8();
            if (byte > static_cast<std::uint8_t>(RecordType::ARRAY_SINGLE_STRING)) Fail("unknown record " + std::to_string(byte));
            const auto type = static_cast<RecordType>(byte);
            if (type != RecordType::BINARY_LIBRARY) return type;
            const ObjectId id = I32();
            std::string name = Text();
            if (id <= 0 || libraries.count(id) != 0) Fail("bad library id");
            // Libraries count towards the object limit too, which bounds a stream made of nothing
            // else.
            CountObject();
            libraries.emplace(id, std::move(name));
        }
    }

    void CountObject() {
        if (++objectCount > limits.maxObjects) Fail("more objects than " + std::to_string(limits.maxObjects));
    }

    // Class layouts and arrays draw on one budget for the whole stream, so many small arrays are
    // held to the same bound as one large one. Callers charge it before they reserve memory.
    void UseItems(std::int64_t count) {
        if (count > itemsLeft) Fail("more members and elements than " + std::to_string(limits.maxItems));
        itemsLeft -= count;
    }

    // Runs after an object's contents are read, so nested objects enter the graph before the one
    // that holds them. Zero is refused as an id here and as a reference in ReadItem.
    ObjectId Define(ObjectId id, ReadObject object) {
        if (id == 0) Fail("object id 0");
        CountObject();
        if (!graph.objects.emplace(id, std::move(object)).second) Fail("object id " + std::to_string(id) + " used twice");
        return id;
    }

    // A record that is an object: a class, a string or an array. Returns its id.
    ObjectId ReadObjectRecord(RecordType type) {
        switch (type) {
            case RecordType::CLASS_WITH_ID: {
                const ObjectId id = I32();
                const ObjectId metadataId = I32();
                // The metadata id is the id of the object whose record first spelled out the
                // class; this record carries only values, in that layout's member order.
                auto layout = layouts.find(metadataId);
                if (layout == layouts.end()) Fail("a class record reuses an unknown layout");
                return ReadMembers(id, layout->second);
            }
            case RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
            case RecordType::CLASS_WITH_MEMBERS_AND_TYPES: {
                const ObjectId id = I32();
                auto layout = std::make_shared<ClassLayout>();
                layout->className = Text();
                // Each member takes at least 2 bytes, one for the length of its name and one for
                // its type.
                const std::int32_t count = Count("member count", 2);
                UseItems(count);
                layout->memberNames.reserve(static_cast<std::size_t>(count));
                for (std::int32_t i = 0; i < count; ++i) layout->memberNames.push_back(Text());
                // The stream holds the type bytes of all members first and then the details of
                // those types that have any, so one loop cannot read both.
                std::vector<BinaryType> binaryTypes;
                for (std::int32_t i = 0; i < count; ++i) binaryTypes.push_back(ReadBinaryType());
                layout->memberTypes.reserve(binaryTypes.size());
                for (BinaryType binaryType : binaryTypes) layout->memberTypes.push_back(ReadTypeInfo(binaryType));
                // A system class record has no library id, and reading one would take the first
                // bytes of its members.
                if (type == RecordType::CLASS_WITH_MEMBERS_AND_TYPES) layout->libraryName = Library(I32());
                // Registered before the members are read, because a member may hold another object
                // of the same class: a list node 1 can contain node 2, whose record reuses layout
                // 1.
                if (!layouts.emplace(id, layout).second) Fail("object id " + std::to_string(id) + " used twice");
                return ReadMembers(id, std::move(layout));
            }
            case RecordType::BINARY_OBJECT_STRING: {
                const ObjectId id = I32();
                ReadObject object;
                object.kind = ReadObject::Kind::STRING;
                object.text = Text();
                return Define(id, std::move(object));
            }
            case RecordType::BINARY_ARRAY: {
                const ObjectId id = I32();
                const std::uint8_t shape = U8();
                // Single, or jagged (an array of arrays) with one dimension; no bounds other than 0.
                if (shape != 0 && shape != 1) Fail("only single-dimension arrays from index 0 are read");
                if (I32() != 1) Fail("only single-dimension arrays are read");
                // No minimum size per element: a single null record can fill many slots, so a long
                // array may take few bytes. UseItems in ReadElements bounds the length instead.
                const std::int32_t length = Count("array length", 0);
                const MemberType element = ReadTypeInfo(ReadBinaryType());
                return ReadElements(id, element, length);
            }
            case RecordType::ARRAY_SINGLE_PRIMITIVE: {
                const ObjectId id = I32();
                const std::int32_t length = Count("array length", 1);
                const std::uint8_t primitive = U8();
                // The byte is checked before the cast, so ReadPrimitive gets only types that can
                // stand as a member.
                if (!IsMemberPrimitive(primitive)) Fail("unknown primitive type");
                return ReadElements(id, MemberType::Primitive(static_cast<PrimitiveType>(primitive)), length);
            }
            case RecordType::ARRAY_SINGLE_OBJECT:
            case RecordType::ARRAY_SINGLE_STRING: {
                const ObjectId id = I32();
                const std::int32_t length = Count("array length", 0);
                const MemberType element =
                    type == RecordType::ARRAY_SINGLE_STRING ? MemberType::String() : MemberType::Object();
                return ReadElements(id, element, length);
            }
            case RecordType::SYSTEM_CLASS_WITH_MEMBERS:
            case RecordType::CLASS_WITH_MEMBERS: Fail("a class record without member types");
            default: Fail("record " + std::to_string(static_cast<int>(type)) + " where an object belongs");
        }
    }

    std::string Library(ObjectId id) {
        auto it = libraries.find(id);
        // A library must be announced before the first class that names it.
        if (it == libraries.end()) Fail("unknown library id " + std::to_string(id));
        return it->second;
    }

    BinaryType ReadBinaryType() {
        const std::uint8_t byte = U8();
        if (byte > static_cast<std::uint8_t>(BinaryType::PRIMITIVE_ARRAY)) Fail("unknown member type");
        return static_cast<BinaryType>(byte);
    }

    // Reads what follows a type byte: a primitive code, a class name, or a class name and a
    // library id. The other types have nothing more, and reading on for them would shift all later
    // fields.
    MemberType ReadTypeInfo(BinaryType binaryType) {
        MemberType type;
        type.binaryType = binaryType;
        switch (binaryType) {
            case BinaryType::PRIMITIVE:
            case BinaryType::PRIMITIVE_ARRAY: {
                const std::uint8_t primitive = U8();
                if (!IsMemberPrimitive(primitive)) Fail("unknown primitive type");
                type.primitive = static_cast<PrimitiveType>(primitive);
                break;
            }
            case BinaryType::SYSTEM_CLASS: type.className = Text(); break;
            case BinaryType::CLASS:
                type.className = Text();
                type.libraryName = Library(I32());
                break;
            default: break;
        }
        return type;
    }

    ObjectId ReadMembers(ObjectId id, std::shared_ptr<const ClassLayout> layout) {
        ReadObject object;
        object.kind = ReadObject::Kind::CLASS;
        object.values.reserve(layout->memberTypes.size());
        for (const MemberType& type : layout->memberTypes) {
            // Members are read one slot at a time, so a single null is fine, but a run of 2 or
            // more would cover members that still expect their own value.
            std::int32_t nulls = 0;
            object.values.push_back(ReadItem(type, nulls));
            if (nulls > 1) Fail("a run of nulls in a class's members");
        }
        object.layout = std::move(layout);
        return Define(id, std::move(object));
    }

    ObjectId ReadElements(ObjectId id, MemberType element, std::int32_t length) {
        if (element.binaryType == BinaryType::PRIMITIVE) {
            const int size = FixedSize(element.primitive);
            // Elements of a fixed size can be checked before memory is reserved: 1000 elements of
            // 4 bytes need 4000 bytes left in the stream. Types without a fixed size run into Need
            // as they are read.
            if (size > 0 && static_cast<std::size_t>(length) > (data.size() - pos) / static_cast<std::size_t>(size)) {
                Fail("array past the end of the stream");
            }
        }
        UseItems(length);
        ReadObject object;
        object.kind = ReadObject::Kind::ARRAY;
        object.values.reserve(static_cast<std::size_t>(length));
        // One pass fills one slot or a whole run of nulls, so the number of filled slots drives
        // the loop and not the number of records.
        while (static_cast<std::int32_t>(object.values.size()) < length) {
            std::int32_t nulls = 0;
            ReadValue value = ReadItem(element, nulls);
            // With length 10 and 3 slots filled, a run of 7 fits and 8 fails. Comparing with the
            // free slots avoids an overflow in the sum.
            if (nulls > length - static_cast<std::int32_t>(object.values.size())) Fail("a run of nulls past the array's end");
            if (nulls > 0) {
                object.values.resize(object.values.size() + static_cast<std::size_t>(nulls));
            } else {
                object.values.push_back(std::move(value));
            }
        }
        object.elementType = std::move(element);
        return Define(id, std::move(object));
    }

    // One member value or element of the declared type; nulls gets the number
    // of null slots a null record stands for (0 for any other value).
    ReadValue ReadItem(const MemberType& type, std::int32_t& nulls) {
        ReadValue value;
        // A declared primitive is written as bare bytes. Anything else starts with a record type,
        // so reading one here would use up the first byte of the value.
        if (type.binaryType == BinaryType::PRIMITIVE) {
            value.kind = ReadValue::Kind::PRIMITIVE;
            value.primitive = ReadPrimitive(type.primitive);
            return value;
        }
        const RecordType record = NextRecordType();
        switch (record) {
            case RecordType::OBJECT_NULL: nulls = 1; return value;
            case RecordType::OBJECT_NULL_MULTIPLE_256:
            case RecordType::OBJECT_NULL_MULTIPLE:
                nulls = record == RecordType::OBJECT_NULL_MULTIPLE ? I32() : U8();
                // A run below 1 would be negative, or 0, which ReadElements takes to mean an
                // ordinary value.
                if (nulls < 1) Fail("an empty run of nulls");
                return value;
            case RecordType::MEMBER_REFERENCE:
                value.kind = ReadValue::Kind::REFERENCE;
                value.reference = I32();
                if (value.reference == 0) Fail("a reference to id 0");
                return value;
            // A primitive in a slot declared as something else, such as an object, brings its own
            // type code.
            case RecordType::MEMBER_PRIMITIVE_TYPED: {
                const std::uint8_t primitive = U8();
                if (!IsMemberPrimitive(primitive)) Fail("unknown primitive type");
                value.kind = ReadValue::Kind::PRIMITIVE;
                value.primitive = ReadPrimitive(static_cast<PrimitiveType>(primitive));
                return value;
            }
            case RecordType::MESSAGE_END:
            case RecordType::SERIALIZED_STREAM_HEADER: Fail("a member value is missing");
            default: {
                // An object written in place makes ReadItem call itself through ReadMembers or
                // ReadElements, so this limit bounds the call stack. A failure leaves depth
                // raised, which does not matter because the exception ends the read.
                if (++depth > limits.maxDepth) Fail("objects nested deeper than " + std::to_string(limits.maxDepth));
                value.kind = ReadValue::Kind::REFERENCE;
                // The slot keeps only the id; the object itself goes into the graph like one from
                // the top level.
                value.reference = ReadObjectRecord(record);
                --depth;
                return value;
            }
        }
    }

    PrimitiveValue ReadPrimitive(PrimitiveType type) {
        PrimitiveValue value;
        value.type = type;
        if (type == PrimitiveType::DECIMAL) {
            value.text = Text();
            return value;
        }
        if (type == PrimitiveType::CHAR) {
            const std::uint8_t lead = U8();
            // The first byte gives the length. One that cannot start a sequence falls into the
            // last case and is then refused by IsValidUtf8.
            const std::size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
            Need(extra);
            // U8 has already moved past the first byte, so the copy starts one back.
            value.text = std::string(data.substr(pos - 1, extra + 1));
            pos += extra;
            if (!IsValidUtf8(value.text)) Fail("a character that is not UTF-8");
            return value;
        }
        const int size = FixedSize(type);
        value.bits = Bits(size);
        const bool isSigned = type == PrimitiveType::SBYTE || type == PrimitiveType::INT16 ||
                              type == PrimitiveType::INT32;
        // Extends the sign to 64 bits: an SBYTE of FE has its top bit set and becomes FF...FE,
        // which is -2. An 8-byte type must stay out of this list, since shifting by 64 bits is
        // undefined.
        if (isSigned && (value.bits >> (8 * size - 1)) != 0) value.bits |= ~std::uint64_t{0} << (8 * size);
        return value;
    }

    std::string_view data;
    std::size_t pos = 0;
    ReadLimits limits;
    // What remains of limits.maxItems; it only goes down.
    std::int64_t itemsLeft;
    std::int32_t objectCount = 0;
    int depth = 0;
    Graph graph;
    // Keyed by library id, separately from object ids, so the same number may appear in both.
    std::unordered_map<ObjectId, std::string> libraries;
    // Shared with the objects, so a class's names and types are stored once and outlive the
    // reader.
    std::unordered_map<ObjectId, std::shared_ptr<const ClassLayout>> layouts;
};

}  // namespace

// Searches the names in order and returns the first match, or null for a string, an array or an
// unknown name. Names and values run in parallel, and the double bound keeps the index inside
// both. The pointer is into values, so it holds only while they are unchanged.
const ReadValue* ReadObject::Member(std::string_view name) const {
    if (kind != Kind::CLASS || layout == nullptr) return nullptr;
    for (std::size_t i = 0; i < layout->memberNames.size() && i < values.size(); ++i) {
        if (layout->memberNames[i] == name) return &values[i];
    }
    return nullptr;
}

// Null for a primitive or a null value, so callers can pass any member without checking its kind.
// In a graph as Run returns it, a reference does find its object.
const ReadObject* Graph::Find(const ReadValue& value) const {
    if (value.kind != ReadValue::Kind::REFERENCE) return nullptr;
    auto it = objects.find(value.reference);
    return it == objects.end() ? nullptr : &it->second;
}

Graph Deserialize(std::string_view bytes, const ReadLimits& limits) { return StreamReader(bytes, limits).Run(); }

}  // namespace Engine::Nrbf
