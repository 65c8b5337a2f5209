/*
 * Exports stored values to a flat JSON object and loads them back, checking what survives the trip
 * and what is refused. Export writes values as strings under their key texts; loading looks up the
 * members among the registered keys, converts them to the key's type and writes them to the store.
 * Members that carry no value are passed over, unfit ones are logged, and text that is no JSON
 * object loads nothing. The last test covers the forgiving readers of JsonUtils, which need no
 * store.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Foundation/Storage/DataParser.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Utils/JsonUtils.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Ondara::Storage {
namespace {

using Engine::Log;

class DataParserTest : public ::testing::Test {
protected:
    DataParserTest() { store = Engine::GameObject::Create("LocalDatabase")->AddComponent<LocalDatabase>(); }

    Testing::TestEngine engine;
    LocalDatabase* store = nullptr;
};

TEST_F(DataParserTest, WritesEachKeyAsAStringMemberWithoutWhiteSpace) {
    EXPECT_EQ(DataParser::StoredKeysToJson({}), "{}");

    // These two keys are not in the catalogue; export works from the descriptors it is handed.
    const StoredKey odd{"test_odd", true, StoredKeyType::STRING};
    const StoredKey level{"test_float", true, StoredKeyType::FLOAT};
    store->Set(LocalData::Colony0, -3);
    store->Set(odd, std::string("a \"quoted\"\\ line\n"));
    store->Set(level, 0.1f);
    EXPECT_EQ(DataParser::StoredKeysToJson({LocalData::Colony0}), R"({"colony0":"-3"})");
    EXPECT_EQ(DataParser::StoredKeysToJson({odd}), R"({"test_odd":"a \"quoted\"\\ line\n"})");
    EXPECT_EQ(DataParser::StoredKeysToJson({level}), R"({"test_float":"0.1"})");
    EXPECT_EQ(DataParser::StoredKeysToJson({LocalData::Language}), R"({"language":""})") << "never written";

    // An infinite float is not written as text; its whole member is left out.
    store->Set(level, std::numeric_limits<float>::infinity());
    EXPECT_EQ(DataParser::StoredKeysToJson({level}), "{}");
}

TEST_F(DataParserTest, EveryRegisteredKeyRoundTripsThroughAnEmptyStore) {
    store->Set(LocalData::Colony0, -3);
    store->SetDouble(LocalData::Money, 1.23456789012345e+20);
    store->Set(LocalData::Language, "de");
    const std::string json = DataParser::StoredKeysToJson(store->RegisteredKeys());
    const auto parsed = DataParser::ParseJson(json);
    // Keys without a value are exported too, as "0" or an empty text, so the counts match.
    EXPECT_EQ(parsed.size(), store->RegisteredKeys().size());

    store->DeleteEverything();
    store->DisableSaving = true;  // a cloud restore loads with saving switched off
    // Loading gets its values past the disabled saving, which would refuse a plain Set.
    DataParser::LoadJsonToStore(json);
    store->DisableSaving = false;
    EXPECT_EQ(store->GetInt(LocalData::Colony0), -3);
    EXPECT_EQ(store->GetString(LocalData::Money), "1.23456789012345E+20");
    EXPECT_EQ(store->GetString(LocalData::Language), "de");
    EXPECT_TRUE(store->HasData(LocalData::Map)) << "an absent int comes back as 0";
    EXPECT_FALSE(store->HasData(LocalData::FirstJoinDate)) << "an empty text stays absent";
    // Absent ints export as "0" just like stored zeros, and absent texts as "", so the second
    // export equals the first although Map is now present.
    EXPECT_EQ(DataParser::StoredKeysToJson(store->RegisteredKeys()), json);
}

TEST_F(DataParserTest, LoadingWritesRegisteredKeysAndReportsTheRest) {
    store->Set(LocalData::Map, 4);
    store->Set(LocalData::Policy, 1);
    Testing::LogCapture log;
    // Null, an empty text and "undefined" count as no value and leave the stored 4 and 1 alone;
    // the member with the empty name is skipped without a log entry, so the single error belongs
    // to nosuchkey.
    DataParser::LoadJsonToStore(
        R"({"money":"125.5","TutorialIndex":"7","nosuchkey":"1","map":null,"policy":"","":"5","colony1":"undefined"})");
    EXPECT_EQ(store->GetString(LocalData::Money), "125.5");
    EXPECT_EQ(store->GetInt(LocalData::TutorialIndex), 7);
    EXPECT_EQ(store->GetInt(LocalData::Map), 4);
    EXPECT_EQ(store->GetInt(LocalData::Policy), 1);
    EXPECT_FALSE(store->HasData(LocalData::Colony1));
    EXPECT_EQ(log.Count(Log::Level::ERROR), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, "\"nosuchkey\" does not exist among the registered keys"));
}

// The text must be a plain int apart from surrounding blanks and a leading plus: " +7 " and a bare
// 7 load, while 7.0 and 1e3 are refused although they are whole numbers.
TEST_F(DataParserTest, ValuesThatDoNotFitTheirKeyAreLoggedAndSkipped) {
    const struct {
        std::string json;
        const char* logged;  // null: loads 7
    } cases[] = {
        {R"({"TutorialIndex":"7.5"})", "Unable to convert '7.5'."},
        {R"({"TutorialIndex":"99999999999"})", "'99999999999' is out of range of the int type"},
        {R"({"TutorialIndex":"-99999999999"})", "out of range of the int type"},
        {R"({"TutorialIndex":"1e3"})", "Unable to convert '1e3'."},
        {R"({"TutorialIndex":"seven"})", "Unable to convert 'seven'."},
        {R"({"TutorialIndex":true})", "is a boolean"},
        {R"({"TutorialIndex":[7]})", "is a array"},
        {R"({"TutorialIndex":{"v":7}})", "is a object"},
        {R"({"TutorialIndex":7})", nullptr},
        {R"({"TutorialIndex":" +7 "})", nullptr},
        {R"({"TutorialIndex":7.0})", "Unable to convert '7.0'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Reset to 2 for each case, so a skipped value (still 2) can be told from a loaded one
        // (7).
        store->Set(LocalData::TutorialIndex, 2);
        Testing::LogCapture log;
        DataParser::LoadJsonToStore(c.json);
        if (c.logged == nullptr) {
            EXPECT_EQ(store->GetInt(LocalData::TutorialIndex), 7);
            EXPECT_EQ(log.Count(Log::Level::ERROR), 0u);
        } else {
            EXPECT_EQ(store->GetInt(LocalData::TutorialIndex), 2);
            EXPECT_TRUE(log.Contains(Log::Level::ERROR, c.logged));
        }
    }
}

TEST_F(DataParserTest, TextThatIsNoObjectParsesEmptyAndLoadsNothing) {
    // Never closed, so it fails to parse, and long enough to show whether the log repeats its
    // input.
    const std::string huge = "{\"money\":\"" + std::string(1'000'000, '9');
    for (const std::string& text : {std::string("{\"money\":"), std::string("[1,2]"), std::string(""), huge}) {
        Testing::LogCapture log;
        EXPECT_TRUE(DataParser::ParseJson(text).empty());
        EXPECT_TRUE(log.Contains(Log::Level::ERROR, "An error occured while parsing json. Error: "));
        DataParser::LoadJsonToStore(text);
        EXPECT_FALSE(store->HasData(LocalData::Money));
        for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 1000u) << "the input is cut in the log";
    }
}

TEST(JsonUtilsTest, ReadersForgiveMissingAndUnreadableMembers) {
    using Utils::JsonUtils;
    const auto json = JsonUtils::Json::parse(
        R"({"comma":"2,5","letters":"abc","spaced":"  12 ","blank":"   ","number":7,"big":"99999999999"})");
    EXPECT_EQ(JsonUtils::GetDoubleFromJson(json, "comma"), 2.5);
    EXPECT_EQ(JsonUtils::GetDoubleFromJson(json, "letters"), 0);
    EXPECT_EQ(JsonUtils::GetDoubleFromJson(json, "missing"), 0);
    EXPECT_EQ(JsonUtils::GetIntFromJson(json, "spaced"), 12);
    EXPECT_EQ(JsonUtils::GetIntFromJson(json, "number"), 7);
    // Nothing is rounded or cut to fit: "2,5" reads as 2.5 for a double but as 0 for an int, and a
    // number beyond the int range gives 0 as well, not the nearest limit.
    EXPECT_EQ(JsonUtils::GetIntFromJson(json, "comma"), 0);
    EXPECT_EQ(JsonUtils::GetIntFromJson(json, "big"), 0);
    EXPECT_EQ(JsonUtils::GetStringFromJson(json, "missing"), "");
    EXPECT_EQ(JsonUtils::GetStringFromJson(json, "blank"), "");
    EXPECT_EQ(JsonUtils::GetStringFromJson(json, "letters"), "abc");
    // A value that is not an object is treated as if the member were missing.
    EXPECT_EQ(JsonUtils::GetStringFromJson(JsonUtils::Json::array(), "letters"), "");
}

}  // namespace
}  // namespace Ondara::Storage
