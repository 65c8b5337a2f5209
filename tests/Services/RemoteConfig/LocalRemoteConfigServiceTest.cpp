/*
 * Checks a remote config service that takes its values from a JSON file in the engine's data
 * folder and lays them over defaults set in code. Write puts a text in that file, Fetch asks the
 * service to read it and steps one frame for the answer, and the getters then show which value is
 * active. The service outlives the fetches within a test, so a later fetch can be checked against
 * what an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Services/RemoteConfig/LocalRemoteConfigService.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Services::LocalRemoteConfigService;

class LocalRemoteConfigServiceTest : public ::testing::Test {
protected:
    // The defaults mix a double, a long, a bool and a text, so the string getter has to turn
    // numbers into text as well.
    void SetUp() override { service.SetDefaults({{"digging_rate", 0.055}, {"rocket_speed", 2L}, {"flag", true}, {"url", std::string("")}}); }

    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before a fetch reads it.
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // The fetch's answer, which comes in a later frame.
    std::optional<std::string> Fetch() {
        std::optional<std::string> error;
        bool answered = false;
        service.FetchAndActivate([&](bool ok, const std::string& reason) {
            answered = true;
            if (!ok) error = reason;
        });
        // The answer must not come inside the call itself. The callback holds references to the
        // two locals above, so it has to run before Fetch returns, and the single Step makes it do
        // so.
        EXPECT_FALSE(answered);
        engine.Step();
        EXPECT_TRUE(answered);
        return error;
    }

    // The order of these members matters: the path is built from the engine's data folder and the
    // service from the path.
    TestEngine engine;
    std::filesystem::path file = engine.dataPath() / "remote_config.json";
    LocalRemoteConfigService service{file};
};

TEST_F(LocalRemoteConfigServiceTest, AFetchedObjectOverridesTheDefaultsAsTexts) {
    EXPECT_EQ(service.GetString("digging_rate"), "0.055");
    EXPECT_EQ(service.GetString("rocket_speed"), "2");
    EXPECT_TRUE(service.GetBool("flag"));
    EXPECT_EQ(service.GetString("unknown"), "");

    // The comma in "0,075" must survive unchanged, while the nested object comes back as compact
    // JSON without the space.
    Write(R"({"digging_rate": "0,075", "rocket_speed": 4.5, "flag": false, "dates": {"a": 1}, "extra": null})");
    EXPECT_EQ(Fetch(), std::nullopt);
    EXPECT_EQ(service.GetString("digging_rate"), "0,075");
    EXPECT_EQ(service.GetString("rocket_speed"), "4.5");
    EXPECT_FALSE(service.GetBool("flag"));
    EXPECT_EQ(service.GetString("dates"), R"({"a":1})");
    EXPECT_EQ(service.GetString("extra"), "null");
    EXPECT_EQ(service.GetString("url"), "") << "a key the file leaves out keeps its default";
}

TEST_F(LocalRemoteConfigServiceTest, AFileThatIsMissingOrNoObjectIsAFailedFetchThatKeepsTheActiveValues) {
    // A fetched 3 differs from the default 2, so the check at the end of each row tells kept
    // values from a fall back to the defaults.
    Write(R"({"rocket_speed": 3})");
    ASSERT_EQ(Fetch(), std::nullopt);
    const struct {
        const char* content;  // nullptr: no file; "/": a folder in its place
        const char* reason;
    } cases[] = {
        {nullptr, "No remote configuration file at "},
        {"/", "No remote configuration file at "},
        {"{\"rocket_speed\": ", "does not hold a JSON object"},
        {"[1, 2]", "does not hold a JSON object"},
        {"\"text\"", "does not hold a JSON object"},
        {"", "does not hold a JSON object"},
    };
    for (const auto& row : cases) {
        // Clears what the row before left, be it a file or a folder, which remove_all deletes
        // alike.
        std::filesystem::remove_all(file);
        if (row.content != nullptr && std::string(row.content) == "/") {
            std::filesystem::create_directory(file);
        } else if (row.content != nullptr) {
            Write(row.content);
        }
        const std::optional<std::string> error = Fetch();
        ASSERT_TRUE(error.has_value()) << (row.content ? row.content : "no file");
        EXPECT_NE(error->find(row.reason), std::string::npos) << *error;
        EXPECT_EQ(service.GetString("rocket_speed"), "3") << "the last fetched values stay active";
    }
}

TEST_F(LocalRemoteConfigServiceTest, OnlyTrueAndOneInAnyCaseReadAsTrue) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"true", true}, {"TRUE", true}, {"True", true}, {"1", true},  {"false", false},
                 {"0", false},   {"yes", false}, {"", false},    {"01", false}, {" true", false}};
    for (const auto& row : cases) {
        // Each text is sent as a JSON string, such as {"flag": "TRUE"}. The rows "01" and " true"
        // show that the text is neither read as a number nor trimmed.
        Write(std::string(R"({"flag": ")") + row.text + "\"}");
        ASSERT_EQ(Fetch(), std::nullopt);
        EXPECT_EQ(service.GetBool("flag"), row.value) << '"' << row.text << '"';
    }
}

}  // namespace
}  // namespace Testing
