/*
 * Tests the binary object format from both sides. A graph built from ClassObject and ArrayObject
 * goes through Serialize and Deserialize, and is then walked by taking a member or element as a
 * ReadValue and resolving its reference with Graph::Find. The other tests skip the writer and
 * assemble records by hand with StreamBytes, to reach valid input the writer does not produce and
 * damaged input that must end in FormatError.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfWriter.h"
#include "support/StreamBytes.h"

namespace {

using namespace Engine::Nrbf;

using Bytes = Testing::StreamBytes;

// Passes true where Shape passes false. The round trip relies on this: it expects the point to
// come back as a value type under a negative id, while shapes are shared by reference.
std::shared_ptr<const ClassObject> Point(int x) {
    return std::make_shared<ClassObject>(ClassObject{
        "Geo.Point", "Geo, Version=1.0.0.0", true, {{"x", MemberType::Primitive(PrimitiveType::INT32), PrimitiveValue::Int32(x)}}});
}

// An empty name or a null next is stored as a default Value, which stands for null. A shape made
// with "" therefore has no name string at all, not an empty one.
std::shared_ptr<const ClassObject> Shape(const std::string& name, int x, std::shared_ptr<const ClassObject> next) {
    const MemberType pointType = MemberType::Class("Geo.Point", "Geo, Version=1.0.0.0");
    return std::make_shared<ClassObject>(ClassObject{"Geo.Shape",
                                                     "Geo, Version=1.0.0.0",
                                                     false,
                                                     {{"name", MemberType::String(), name.empty() ? Value() : Value(name)},
                                                      {"origin", pointType, Point(x)},
                                                      {"next", MemberType::Class("Geo.Shape", "Geo, Version=1.0.0.0"),
                                                       next ? Value(next) : Value()}}});
}

TEST(NrbfTest, RoundTripKeepsValuesLayoutsAndSharedObjects) {
    // This one object is reachable three ways: as next of the first shape and as the first and
    // last array elements. All three must read back with the same reference id.
    auto shared = Shape("shared", 7, nullptr);
    auto objects = std::make_shared<ArrayObject>();
    objects->elementType = MemberType::Object();
    objects->elements = {Value(shared), Value(), Value(PrimitiveValue::Boolean(true)), Value(std::string("text"))};
    // Grows the array from 4 to 304 elements with default Values, so the shared shape added next
    // lands at index 304 of 305. A run of 300 also exceeds 255, more than a null record with a
    // one-byte count can hold.
    objects->elements.resize(objects->elements.size() + 300);  // a long run of nulls
    objects->elements.push_back(Value(shared));

    auto numbers = std::make_shared<ArrayObject>();
    numbers->elementType = MemberType::Primitive(PrimitiveType::INT32);
    numbers->elements = {Value(PrimitiveValue::Int32(-1)), Value(PrimitiveValue::Int32(5))};

    // The values are picked to expose lossy storage: a raw date with the top bit set, a number too
    // large for 32 bits, a character that takes two bytes in UTF-8, and a decimal kept as text so
    // that 0.99 is not rounded to a binary fraction.
    auto root = std::make_shared<ClassObject>(ClassObject{
        "Geo.Scene",
        "Geo, Version=1.0.0.0",
        false,
        {{"first", MemberType::Class("Geo.Shape", "Geo, Version=1.0.0.0"), Shape("a", 1, shared)},
         {"objects", MemberType::Object(), objects},
         {"numbers", {BinaryType::PRIMITIVE_ARRAY, PrimitiveType::INT32, {}, {}}, numbers},
         {"when", MemberType::Primitive(PrimitiveType::DATE_TIME), PrimitiveValue::DateTimeRaw(0x8000000000000001ull)},
         {"big", MemberType::Primitive(PrimitiveType::INT64), PrimitiveValue::Int64(-(std::int64_t{1} << 40))},
         {"letter", MemberType::Primitive(PrimitiveType::CHAR), PrimitiveValue{PrimitiveType::CHAR, 0, "\xC3\xA9"}},
         {"price", MemberType::Primitive(PrimitiveType::DECIMAL), PrimitiveValue{PrimitiveType::DECIMAL, 0, "0.99"}}}});

    const std::string bytes = Serialize(Value(root));
    const Graph graph = Deserialize(bytes);

    const ReadObject& scene = graph.Root();
    ASSERT_EQ(scene.kind, ReadObject::Kind::CLASS);
    EXPECT_EQ(scene.layout->className, "Geo.Scene");
    EXPECT_EQ(scene.layout->libraryName, "Geo, Version=1.0.0.0");
    EXPECT_EQ(scene.Member("when")->primitive.bits, 0x8000000000000001ull);
    EXPECT_EQ(scene.Member("big")->primitive.AsInt64(), -(std::int64_t{1} << 40));
    EXPECT_EQ(scene.Member("letter")->primitive.text, "\xC3\xA9");
    EXPECT_EQ(scene.Member("price")->primitive.text, "0.99");

    // Strings are objects too, so a name needs Find before its text can be read, whereas
    // primitives such as "when" sit directly in the member value.
    const ReadObject* first = graph.Find(*scene.Member("first"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(graph.Find(*first->Member("name"))->text, "a");
    const ReadObject* origin = graph.Find(*first->Member("origin"));
    ASSERT_NE(origin, nullptr);
    EXPECT_LT(first->Member("origin")->reference, 0) << "a value type is nested under a negative id";
    EXPECT_EQ(origin->Member("x")->primitive.AsInt32(), 1);

    const ReadObject* array = graph.Find(*scene.Member("objects"));
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->values.size(), 305u);
    EXPECT_EQ(array->values[0].reference, first->Member("next")->reference) << "one object, referenced twice";
    EXPECT_EQ(array->values[304].reference, array->values[0].reference);
    EXPECT_EQ(array->values[1].kind, ReadValue::Kind::NULL_VALUE);
    EXPECT_EQ(array->values[2].primitive, PrimitiveValue::Boolean(true));
    EXPECT_EQ(graph.Find(array->values[3])->text, "text");
    EXPECT_EQ(array->values[303].kind, ReadValue::Kind::NULL_VALUE);
    const ReadObject* sharedRead = graph.Find(array->values[0]);
    EXPECT_EQ(sharedRead->layout, first->layout) << "the second shape reuses the first one's layout";
    EXPECT_EQ(sharedRead->Member("next")->kind, ReadValue::Kind::NULL_VALUE);

    const ReadObject* ints = graph.Find(*scene.Member("numbers"));
    ASSERT_EQ(ints->values.size(), 2u);
    EXPECT_EQ(ints->values[0].primitive.AsInt32(), -1);

    // The library and the shape layout are written once each.
    EXPECT_EQ(bytes.find("Geo, Version"), bytes.rfind("Geo, Version"));
    // In a layout the class name is followed by the member count, whose first byte is 3 here for
    // name, origin and next. Including that byte tells the layout apart from places that only name
    // Geo.Shape as a member's type.
    EXPECT_EQ(bytes.find("Geo.Shape\x03"), bytes.rfind("Geo.Shape\x03"));
}

// The array has four slots: the string with id 2, a reference back to it, the typed integer 42,
// and a reference to id 4. That string comes only after the array is full and a library record has
// passed, so references cannot be checked as they are read.
TEST(NrbfTest, AcceptsWhatThePlatformMayWriteBeyondOurWriter) {
    // A library before a later record, a back reference to a string, a typed
    // primitive in an object array, and a forward reference resolved at the end.
    const std::string stream = Bytes()
                                   .Header()
                                   .ObjectArray(1, 4)
                                   .String(2, "same")
                                   .U8(9).I32(2)
                                   .U8(8).U8(8).I32(42)
                                   .U8(9).I32(4)
                                   .U8(12).I32(3).Text("Other, Version=2.0")
                                   .String(4, "later")
                                   .End()
                                   .str();
    const Graph graph = Deserialize(stream);
    const ReadObject& root = graph.Root();
    ASSERT_EQ(root.values.size(), 4u);
    EXPECT_EQ(graph.Find(root.values[1])->text, "same");
    EXPECT_EQ(root.values[2].primitive.AsInt32(), 42);
    EXPECT_EQ(graph.Find(root.values[3])->text, "later");
}

TEST(NrbfTest, RefusesDamagedForeignAndOversizedStreams) {
    // An array of two, filled by one string and one null record. Several cases below damage or
    // restrict exactly this stream, so it must first be shown to load; otherwise their failures
    // would prove nothing.
    const std::string valid = Bytes().Header().ObjectArray(1, 2).String(2, "a").U8(10).End().str();
    ASSERT_NO_THROW(Deserialize(valid));

    // Each array has a single element, which is the next array, and the null record fills the
    // innermost. nested(3) is thus three arrays inside one another, with ids 1 to 3.
    auto nested = [](int depth) {
        Bytes bytes;
        bytes.Header();
        for (int i = 1; i <= depth; ++i) bytes.ObjectArray(i, 1);
        return bytes.U8(10).End().str();
    };
    // Empty limits in a case mean the reader's defaults; what only labels the failure message.
    struct Case {
        const char* what;
        std::string stream;
        ReadLimits limits;
    };
    // The format's 17-byte header and the 9-byte array record already exceed 20 bytes, so the
    // otherwise valid stream fails on size alone.
    ReadLimits small;
    small.maxBytes = 20;
    // The valid stream holds two objects, the array and its string, one more than this allows.
    ReadLimits fewObjects;
    fewObjects.maxObjects = 1;
    // Sizes claimed by the stream must be checked before memory is reserved for them. A five-byte
    // null record can claim 1 << 20 elements, so stream length alone does not bound an array.
    // String lengths use seven bits per byte: FF FF FF FF 07 gives 0x7FFFFFFF, far past the end,
    // while a last byte of 0F gives 0xFFFFFFFF, which no signed 32-bit length can hold. The
    // trailing zero byte is built with std::string(1, '\0') because a "\0" literal would append
    // nothing.
    const Case cases[] = {
        {"empty", "", {}},
        {"truncated", valid.substr(0, valid.size() - 1), {}},
        {"cut in a string", valid.substr(0, 30), {}},
        {"bytes after the end", valid + std::string(1, '\0'), {}},
        {"no header", valid.substr(1), {}},
        {"another version", Bytes().Header(1, 2).ObjectArray(1, 0).End().str(), {}},
        {"missing root", Bytes().Header(7).String(1, "x").End().str(), {}},
        {"missing reference", Bytes().Header().ObjectArray(1, 1).U8(9).I32(5).End().str(), {}},
        {"id used twice", Bytes().Header().ObjectArray(1, 2).String(2, "a").String(2, "b").End().str(), {}},
        {"id zero", Bytes().Header(0).String(0, "a").End().str(), {}},
        {"nulls past the end", Bytes().Header().ObjectArray(1, 2).U8(13).U8(3).End().str(), {}},
        {"empty null run", Bytes().Header().ObjectArray(1, 2).U8(14).I32(0).U8(10).End().str(), {}},
        {"unknown record", Bytes().Header().U8(0x20).End().str(), {}},
        {"method call", Bytes().Header().U8(21).End().str(), {}},
        {"class without member types", Bytes().Header().U8(3).I32(1).Text("C").I32(0).I32(2).End().str(), {}},
        {"unknown library", Bytes().Header().U8(5).I32(1).Text("C").I32(0).I32(9).End().str(), {}},
        {"reused unknown layout", Bytes().Header().U8(1).I32(1).I32(4).End().str(), {}},
        {"member count past the end", Bytes().Header().U8(4).I32(1).Text("C").I32(0x7FFFFFFF).End().str(), {}},
        {"negative array length", Bytes().Header().ObjectArray(1, -1).End().str(), {}},
        {"array past the item limit", Bytes().Header().ObjectArray(1, 1 << 20).U8(14).I32(1 << 20).End().str(), {}},
        {"primitive array past the end", Bytes().Header().U8(15).I32(1).I32(1000).U8(8).End().str(), {}},
        {"string length past the end", Bytes().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).End().str(), {}},
        {"string length too long", Bytes().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x0F).End().str(), {}},
        {"string not UTF-8", Bytes().Header().String(1, "\xC3\x28").End().str(), {}},
        {"nested too deep", nested(40), {}},
        {"larger than allowed", valid, small},
        {"more objects than allowed", valid, fewObjects},
    };
    for (const Case& c : cases) {
        // Damage and exceeded limits must both arrive as FormatError, so a caller needs one
        // handler. Any other exception, such as a failed allocation, fails the case.
        EXPECT_THROW(Deserialize(c.stream, c.limits), FormatError) << c.what;
    }
    // Counterpart of the case with depth 40: it shows that the refusal there comes from depth and
    // not from the way nested builds its stream.
    EXPECT_NO_THROW(Deserialize(nested(20))) << "nesting within the limit";
}

}  // namespace
