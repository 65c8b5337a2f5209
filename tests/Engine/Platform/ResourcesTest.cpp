/*
 * Checks how Resources turns a path without extension into text. It looks through a list of root
 * folders in order and gives nullopt when nothing fits. The tests build small trees in temporary
 * folders and pass them as roots; the last one uses the overload without roots to reach the
 * program's own resources.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Platform/Resources.h"
#include "support/TempDir.h"

namespace {

using Engine::Resources;

// Creates the parent folders first, as a stream does not, and writes in binary so that bytes such
// as a byte-order mark arrive unchanged.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(ResourcesTest, FindsTheFileByPathWithoutExtensionInRootOrder) {
    Testing::TempDir beside;
    Testing::TempDir source;
    Write(source / "Ondara/Boosts/boosts.yaml", "source yaml");
    Write(source / "Ondara/Tasks/tasks.txt", "tasks");
    Write(source / "Ondara/Localization/en.json", "\xEF\xBB\xBF{}");
    Write(beside / "Ondara/Boosts/boosts.yaml", "beside yaml");
    Write(beside / "Ondara/Boosts/boosts.txt", "beside txt");
    // The root order decides before anything else: boosts exists in both folders and the first one
    // wins. Within that folder boosts.yaml is taken before boosts.txt. Tasks exists only in the
    // second folder, so the search has to go on past the first.
    const std::vector<std::filesystem::path> roots = {beside.path(), source.path()};

    EXPECT_EQ(Resources::LoadText(roots, "Ondara/Boosts/boosts"), "beside yaml");
    EXPECT_EQ(Resources::LoadText(roots, "Ondara/Tasks/tasks"), "tasks");
    EXPECT_EQ(Resources::LoadText(roots, "Ondara/Localization/en"), "{}");  // byte-order mark dropped
    EXPECT_EQ(Resources::LoadText(roots, "Ondara/Boosts/missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText(roots, "Ondara/Boosts"), std::nullopt);  // a folder is no resource
}

TEST(ResourcesTest, RejectsPathsThatLeaveTheResourceFolders) {
    Testing::TempDir root;
    Write(root / "inside/secret.txt", "no");
    Write(root / "ok.txt", "fine");
    // The root is the inner folder, so ok.txt really exists one level above it. "../ok" would find
    // it if the path were not refused.
    const std::vector<std::filesystem::path> roots = {root / "inside"};
    // The length 8 keeps the null byte inside the last path. Cut at that byte it would read
    // "secret", a file that exists, so it has to be refused as a whole.
    const std::string paths[] = {"../ok", "a/../../ok", "..", "/etc/hostname", "", "..\\ok", std::string("secret\0x", 8)};
    for (const std::string& path : paths) {
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        EXPECT_EQ(Resources::LoadText(roots, path), std::nullopt) << path;
    }
    // Shows that the root itself works, so the empty results above come from the paths.
    EXPECT_EQ(Resources::LoadText(roots, "secret"), "no");
}

TEST(ResourcesTest, BuiltInResourcesAreFound) {
    const auto english = Resources::LoadText("Ondara/Localization/en");
    ASSERT_TRUE(english.has_value());
    // Looks for a known key, because an empty or wrong file would also have a value.
    EXPECT_NE(english->find("numbers_million"), std::string::npos);
}

}  // namespace
