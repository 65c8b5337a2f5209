/*
 * Converts the occurrence log to and from a serialized object graph and keeps it in a file. Save
 * encodes the list and replaces the file through a temporary one; Load checks the size, decodes,
 * and falls back to an empty list when anything fails. The graph is a generic list object holding
 * an item array, a size and a change counter, with each entry an object of its own. Decoding
 * checks each class name, member and type it uses, and a mismatch throws, which Load turns into
 * setting the file aside.
 */
#include "Foundation/Analytics/LocalEvents/QuillonEventsFile.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "Engine/Platform/Log.h"
#include "Engine/Serialization/NrbfWriter.h"

namespace Ondara::Analytics {

namespace {

using namespace Engine::Nrbf;

// A stored date is one 64-bit number: the kind in the top two bits, the ticks in the lower 62.
constexpr std::uint64_t KIND_SHIFT = 62;
constexpr std::uint64_t TICKS_MASK = (std::uint64_t{1} << KIND_SHIFT) - 1;
constexpr int MAX_BROKEN_COPIES = 100;

std::string ListClass() {
    return std::string("System.Collections.Generic.List`1[[") + QuillonEventsFile::EVENT_CLASS + ", " +
           QuillonEventsFile::LIBRARY_NAME + "]]";
}

// The generic list's class name with this entry class as its argument, from any library.
bool IsEventListClass(const std::string& name) {
    // The closing comma ends the class name, so a longer name that merely begins the same does not
    // match. What follows it, the library, is left open.
    const std::string prefix = std::string("System.Collections.Generic.List`1[[") + QuillonEventsFile::EVENT_CLASS + ",";
    return name.rfind(prefix, 0) == 0;
}

// Ticks must fit in 62 bits, or they would run into the kind. A local time has kind 2, which sets
// the highest bit; an unspecified one leaves both kind bits clear.
std::uint64_t RawDate(Engine::DateTime time) {
    std::uint64_t kind = 0;
    if (time.Kind() == Engine::DateTimeKind::UTC) kind = 1;
    if (time.Kind() == Engine::DateTimeKind::LOCAL) kind = 2;
    return static_cast<std::uint64_t>(time.Ticks()) | (kind << KIND_SHIFT);
}

Engine::DateTime DateFromRaw(std::uint64_t raw) {
    const auto ticks = static_cast<std::int64_t>(raw & TICKS_MASK);
    // The 62 bits can hold more than the calendar does, so the range is checked before a date is
    // built.
    if (ticks > Engine::DateTime::MAX_TICKS) throw FormatError("a date past the calendar's end");
    const std::uint64_t kind = raw >> KIND_SHIFT;
    // Kind 3 is local time in the hour a clock change repeats.
    return Engine::DateTime(ticks, kind == 0   ? Engine::DateTimeKind::UNSPECIFIED
                                   : kind == 1 ? Engine::DateTimeKind::UTC
                                               : Engine::DateTimeKind::LOCAL);
}

Value EntryObject(const LocalGameEvent& entry) {
    const MemberType int32 = MemberType::Primitive(PrimitiveType::INT32);
    // The enumeration is an object of its own with the single member value__. The number is
    // written as it stands, so a kind without a name here survives a load and a save.
    auto type = std::make_shared<ClassObject>(ClassObject{
        QuillonEventsFile::EVENT_TYPE_CLASS, QuillonEventsFile::LIBRARY_NAME, true,
        {{"value__", int32, PrimitiveValue::Int32(static_cast<std::int32_t>(entry.EventType))}}});
    return std::make_shared<ClassObject>(ClassObject{
        QuillonEventsFile::EVENT_CLASS,
        QuillonEventsFile::LIBRARY_NAME,
        false,
        {{"EventType", MemberType::Class(QuillonEventsFile::EVENT_TYPE_CLASS, QuillonEventsFile::LIBRARY_NAME), type},
         {"ExtraInformation", MemberType::String(), entry.ExtraInformation ? Value(*entry.ExtraInformation) : Value()},
         {"FirstHappened", MemberType::Primitive(PrimitiveType::DATE_TIME), PrimitiveValue::DateTimeRaw(RawDate(entry.FirstHappened))},
         {"NumberOfOccurrences", int32, PrimitiveValue::Int32(entry.NumberOfOccurrences)}}});
}

const ReadValue& RequireMember(const ReadObject& object, const char* name) {
    const ReadValue* value = object.Member(name);
    if (value == nullptr) throw FormatError(std::string("no member ") + name);
    return *value;
}

// Follows the value to its object and insists on the class name; the library name is not compared.
const ReadObject& RequireClass(const Graph& graph, const ReadValue& value, const char* className) {
    const ReadObject* object = graph.Find(value);
    if (object == nullptr || object->kind != ReadObject::Kind::CLASS || object->layout->className != className) {
        throw FormatError(std::string("not an object of ") + className);
    }
    return *object;
}

std::int32_t RequireInt32(const ReadValue& value, const char* what) {
    if (value.kind != ReadValue::Kind::PRIMITIVE || value.primitive.type != PrimitiveType::INT32) {
        throw FormatError(std::string(what) + " is not a 32-bit integer");
    }
    return value.primitive.AsInt32();
}

// Members are found by name, so their order in the file does not matter. The first one missing or
// of the wrong type throws, and no partial entry is returned.
LocalGameEvent EntryFrom(const Graph& graph, const ReadObject& object) {
    LocalGameEvent entry;
    const ReadObject& type = RequireClass(graph, RequireMember(object, "EventType"), QuillonEventsFile::EVENT_TYPE_CLASS);
    entry.EventType = static_cast<LocalGameEventType>(RequireInt32(RequireMember(type, "value__"), "EventType"));

    const ReadValue& extra = RequireMember(object, "ExtraInformation");
    // Null becomes an absent text, while an empty string stays a present one; the two count as
    // different entries.
    if (extra.kind != ReadValue::Kind::NULL_VALUE) {
        const ReadObject* text = graph.Find(extra);
        if (text == nullptr || text->kind != ReadObject::Kind::STRING) throw FormatError("ExtraInformation is not a string");
        entry.ExtraInformation = text->text;
    }

    const ReadValue& first = RequireMember(object, "FirstHappened");
    if (first.kind != ReadValue::Kind::PRIMITIVE || first.primitive.type != PrimitiveType::DATE_TIME) {
        throw FormatError("FirstHappened is not a date");
    }
    entry.FirstHappened = DateFromRaw(first.primitive.bits);
    entry.NumberOfOccurrences = RequireInt32(RequireMember(object, "NumberOfOccurrences"), "NumberOfOccurrences");
    return entry;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// Moves a file that could not be read out of the way, so that it is neither
// read again nor overwritten; a maintainer can look at it later.
void MoveAside(const std::filesystem::path& path, const std::string& reason) {
    std::error_code error;
    for (int n = 1; n <= MAX_BROKEN_COPIES; ++n) {
        const std::filesystem::path target = WithSuffix(path, QuillonEventsFile::BROKEN_SUFFIX + std::to_string(n));
        // A rename can replace an existing file, so numbers already taken are skipped to preserve
        // earlier copies.
        if (std::filesystem::exists(target, error)) continue;
        std::filesystem::rename(path, target, error);
        if (!error) {
            Engine::Log::Error("[QuillonAnalytics] The occurrence log could not be read (" + reason + "); it was moved to " +
                               target.filename().string() + " and the log starts empty.");
            return;
        }
        // A failed rename ends the search at once; the other numbers are not tried.
        break;
    }
    // Reached after a failed rename or when all 100 numbers are taken. Removing the file keeps the
    // next load from meeting it again.
    std::filesystem::remove(path, error);
    Engine::Log::Error("[QuillonAnalytics] The occurrence log could not be read (" + reason +
                       ") nor moved aside; it was removed and the log starts empty.");
}

}  // namespace

// Bounds for reading a file: 1u << 20 is 1,048,576 bytes, and 1 << 15 is 32,768. Load applies the
// byte limit before reading, and Decode passes the whole set to the deserializer.
Engine::Nrbf::ReadLimits QuillonEventsFile::Limits() {
    ReadLimits limits;
    limits.maxBytes = 1u << 20;
    limits.maxObjects = 1 << 15;
    limits.maxItems = 1 << 15;
    limits.maxDepth = 8;
    return limits;
}

std::string QuillonEventsFile::Encode(const LocalGameEventList& list) {
    auto items = std::make_shared<ArrayObject>();
    items->elementType = MemberType::Class(EVENT_CLASS, LIBRARY_NAME);
    for (const LocalGameEvent& entry : list.entries) items->elements.push_back(EntryObject(entry));
    // Pads the array with empty values up to the capacity, so the file carries the capacity as the
    // array's length. Three entries with capacity 4 give four slots and a _size of 3.
    if (static_cast<std::int64_t>(items->elements.size()) < list.capacity) {
        items->elements.resize(static_cast<std::size_t>(list.capacity));
    }
    auto root = std::make_shared<ClassObject>(ClassObject{
        ListClass(),
        "",
        false,
        {{"_items", MemberType::Class(std::string(EVENT_CLASS) + "[]", LIBRARY_NAME), items},
         {"_size", MemberType::Primitive(PrimitiveType::INT32), PrimitiveValue::Int32(static_cast<std::int32_t>(list.entries.size()))},
         {"_version", MemberType::Primitive(PrimitiveType::INT32), PrimitiveValue::Int32(list.version)}}});
    return Serialize(root);
}

LocalGameEventList QuillonEventsFile::Decode(std::string_view bytes) {
    const Graph graph = Deserialize(bytes, Limits());
    const ReadObject& root = graph.Root();
    if (root.kind != ReadObject::Kind::CLASS || !IsEventListClass(root.layout->className)) {
        throw FormatError("the file holds no list of occurrences");
    }
    const std::int32_t size = RequireInt32(RequireMember(root, "_size"), "_size");
    LocalGameEventList list;
    list.version = RequireInt32(RequireMember(root, "_version"), "_version");
    const ReadValue& itemsValue = RequireMember(root, "_items");
    const ReadObject* items = graph.Find(itemsValue);
    if (items == nullptr || items->kind != ReadObject::Kind::ARRAY) throw FormatError("_items is not an array");
    // Guarantees that the loop below stays inside the array: a _size of 5 over four slots is
    // refused.
    if (size < 0 || static_cast<std::size_t>(size) > items->values.size()) throw FormatError("_size does not fit _items");
    // The capacity is the array's full length, the counterpart of the padding in Encode. Slots at
    // or after _size are not read.
    list.capacity = static_cast<std::int32_t>(items->values.size());
    for (std::int32_t i = 0; i < size; ++i) {
        const ReadValue& item = items->values[static_cast<std::size_t>(i)];
        // The game never adds a null entry; one in a file carries nothing to count.
        if (item.kind == ReadValue::Kind::NULL_VALUE) continue;
        // Appended directly rather than through Add, which would advance the version just read and
        // could change the capacity.
        list.entries.push_back(EntryFrom(graph, RequireClass(graph, item, EVENT_CLASS)));
    }
    return list;
}

void QuillonEventsFile::Save(const std::filesystem::path& path, const LocalGameEventList& list) {
    // Encoding comes first, so a failure here leaves the disk untouched.
    const std::string bytes = Encode(list);
    // The temporary file lies beside the target, so the rename stays within one directory. Until
    // then the previous log remains whole, even if writing stops halfway.
    const std::filesystem::path temporary = WithSuffix(path, ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Checked after close, because buffered bytes may fail only when they are flushed. A
        // failed opening shows up here too.
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot replace " + path.string());
    }
}

LocalGameEventList QuillonEventsFile::Load(const std::filesystem::path& path) {
    std::error_code error;
    // A file that does not exist is the normal first start: the list is empty and nothing is
    // logged.
    if (!std::filesystem::exists(path, error)) return {};
    try {
        const std::uintmax_t size = std::filesystem::file_size(path);
        // Tested before the content is read, so an oversized file is not pulled into memory.
        if (size > Limits().maxBytes) throw FormatError("the file is " + std::to_string(size) + " bytes long");
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        // Reading through rdbuf does not change the state of in, so this test detects a failed
        // opening.
        if (!in) throw std::runtime_error("the file cannot be opened");
        return Decode(content.str());
    } catch (const std::exception& failure) {
        // The input stream was local to the try block and is closed by now, which matters on
        // platforms that refuse to rename an open file.
        MoveAside(path, failure.what());
        return {};
    }
}

}  // namespace Ondara::Analytics
