// The shipped string tables: every key the code reads has a text in every
// locale, so a missing translation fails here instead of on a player's screen.
// The failure messages list the missing keys per locale; add them to the
// tables under resources/Ondara/Localization.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Localization/WordIDs.h"
#include "support/SourcePaths.h"

namespace Ondara {
namespace {

namespace fs = std::filesystem;

const fs::path TABLES = Testing::ResourceDir() / LocalizationFacade::TABLES_FOLDER;
const fs::path SOURCES = Testing::SourceTree() / "src";

// The languages the settings list; English is the fallback of all others.
const std::vector<std::string> LOCALES = {"en", "de", "ru", "zh-Hans", "ja", "ko"};

using Table = std::map<std::string, std::string>;

// A file that cannot be opened gives an empty string and no exception. The JSON callers then fail
// to parse it, so a missing table and a broken one look the same to them.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Table LoadTable(const std::string& code) {
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object, so
    // the caller gets an empty table.
    const nlohmann::json object = nlohmann::json::parse(ReadFile(TABLES / (code + ".json")), nullptr, false);
    Table table;
    if (!object.is_object()) return table;
    // A value that is not a string is kept as an empty text: its key still counts as present, but
    // the text counts as blank.
    for (const auto& [key, value] : object.items()) table[key] = value.is_string() ? value.get<std::string>() : "";
    return table;
}

std::string Listed(const std::set<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys) out += "\n    \"" + key + "\"";
    return out;
}

// Key literals handed to the localization layer in the code: GetText("key"),
// the panels' Text("key") shortcuts, the settings cards' Title(card, "key")
// and the labels that follow the language, KeyLabel(name, parent, "key", ...).
std::map<std::string, std::set<std::string>> KeyLiteralsInCode() {
    // The word boundary keeps out longer names that end in Text, such as SetText, while GetText is
    // listed on its own. The key is group 1 and has to be a plain literal without backslashes;
    // keys held in variables are not found.
    static const std::regex call(R"re(\b(?:GetText|Text)\(\s*"([^"\\]+)")re");
    static const std::regex title(R"re(\bTitle\(\s*\w+\s*,\s*"([^"\\]+)")re");
    // The two arguments before the key are skipped as runs without commas, so neither may contain
    // one. Such a run can span lines, which lets wrapped calls match.
    static const std::regex keyLabel(R"re(\bKeyLabel\(\s*[^,]+,\s*[^,]+,\s*"([^"\\]+)")re");
    std::map<std::string, std::set<std::string>> found;  // key -> files naming it
    for (const auto& entry : fs::recursive_directory_iterator(SOURCES)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        // The match iterators point into this string, so it has to stay a named variable for as
        // long as the loops below run.
        const std::string text = ReadFile(entry.path());
        for (const std::regex* pattern : {&call, &title, &keyLabel}) {
            for (auto it = std::sregex_iterator(text.begin(), text.end(), *pattern); it != std::sregex_iterator(); ++it) {
                // The set keeps a file once however often it uses the key. Paths are relative to
                // the source folder to keep the failure messages short.
                found[(*it)[1].str()].insert(fs::relative(entry.path(), SOURCES).string());
            }
        }
    }
    return found;
}

// What a translation must carry over unchanged: rich-text tags, numbered
// arguments and the xxx the code replaces.
std::multiset<std::string> Markup(const std::string& text) {
    // For example, "<b>{0}</b> xxx" gives the four tokens <b>, {0}, </b> and xxx. As a multiset
    // they are compared with their number but without their order, so a translation may move an
    // argument but not drop or double it.
    static const std::regex token(R"re(<[^>]*>|\{\d+\}|xxx)re");
    std::multiset<std::string> tokens;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) tokens.insert(it->str());
    return tokens;
}

TEST(StringTablesTest, TheLocaleListNamesTheSixLanguagesAndEachHasItsTable) {
    const nlohmann::json list = nlohmann::json::parse(ReadFile(TABLES / "locales.json"), nullptr, false);
    ASSERT_TRUE(list.is_array()) << TABLES / "locales.json" << " is not a JSON array";
    std::vector<std::string> codes;
    for (const nlohmann::json& entry : list) {
        // An entry without a code adds an empty string, which makes the comparison below fail
        // instead of ending the test with an exception.
        codes.push_back(entry.value("code", ""));
        EXPECT_FALSE(entry.value("name", "").empty()) << entry.dump() << " has no name to list";
    }
    // Compares the order too, so the list has to name the languages in the same sequence as
    // LOCALES.
    EXPECT_EQ(codes, LOCALES);
    for (const std::string& code : LOCALES) {
        // Reads the raw JSON and does not use LoadTable, which would turn a value of the wrong
        // type into an empty text and hide it from the check below.
        const nlohmann::json table = nlohmann::json::parse(ReadFile(TABLES / (code + ".json")), nullptr, false);
        EXPECT_TRUE(table.is_object()) << code << ".json is missing or not a JSON object";
        if (!table.is_object()) continue;
        for (const auto& [key, value] : table.items()) EXPECT_TRUE(value.is_string()) << code << ".json: \"" << key << "\" is not a text";
    }
}

TEST(StringTablesTest, EveryKeyTheCodeNamesHasAnEnglishText) {
    const Table english = LoadTable("en");
    std::set<std::string> missing;
    for (WordIDs id : AllWordIDs()) {
        if (!english.count(WordIDsName(id))) missing.insert(WordIDsName(id));
    }
    EXPECT_TRUE(missing.empty()) << "WordIDs names without a text in en.json:" << Listed(missing);

    const auto literals = KeyLiteralsInCode();
    // Guards the next check, which would pass with nothing tested if the scan found no files or
    // the patterns no longer fitted the code.
    EXPECT_GT(literals.size(), 20u) << "the scan of " << SOURCES << " found almost no keys";
    std::string unknown;
    for (const auto& [key, files] : literals) {
        if (english.count(key)) continue;
        unknown += "\n    \"" + key + "\" (";
        // Only the first file goes without a comma, so two files come out as "a.cpp, b.h" inside
        // the parentheses.
        for (const std::string& file : files) unknown += (file == *files.begin() ? "" : ", ") + file;
        unknown += ")";
    }
    EXPECT_TRUE(unknown.empty()) << "keys the code reads without a text in en.json:" << unknown;
}

TEST(StringTablesTest, EveryLocaleTranslatesEveryEnglishKeyKeepingItsMarkup) {
    const Table english = LoadTable("en");
    // With an empty English table the first loop below would have nothing to compare, so the test
    // stops here.
    ASSERT_FALSE(english.empty());
    for (const std::string& code : LOCALES) {
        if (code == "en") continue;
        const Table table = LoadTable(code);
        std::set<std::string> missing, empty, extra, markup;
        for (const auto& [key, text] : english) {
            // The checks form a chain, so a key is reported for one reason at most: missing, then
            // blank, then changed markup. A blank translation is accepted only where the English
            // text is empty as well.
            const auto found = table.find(key);
            if (found == table.end()) {
                missing.insert(key);
            } else if (found->second.find_first_not_of(" \t\n") == std::string::npos && !text.empty()) {
                empty.insert(key);
            } else if (Markup(found->second) != Markup(text)) {
                markup.insert(key);
            }
        }
        // The opposite direction: keys that only the translation has, which the loop over the
        // English table cannot see.
        for (const auto& [key, text] : table) {
            if (!english.count(key)) extra.insert(key);
        }
        EXPECT_TRUE(missing.empty()) << code << ".json lacks " << missing.size() << " keys:" << Listed(missing);
        EXPECT_TRUE(empty.empty()) << code << ".json has blank texts for:" << Listed(empty);
        EXPECT_TRUE(markup.empty()) << code << ".json changes the tags, {n} or xxx of:" << Listed(markup);
        EXPECT_TRUE(extra.empty()) << code << ".json has keys en.json lacks (add the English text first):" << Listed(extra);
    }
}

}  // namespace
}  // namespace Ondara
