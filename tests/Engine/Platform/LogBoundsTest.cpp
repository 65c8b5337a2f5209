/*
 * Pins the bounds that Log puts on its output: line length, file size, repeated texts and home
 * folder paths. Lines are written through the static Log functions and mostly read back through a
 * LogCapture, while the roll test looks at the files themselves. Repeats are counted against the
 * clock of the fixture's TestEngine, so a test moves time by hand instead of waiting. Closing the
 * file also writes repeat counts still held back, so it is part of the behaviour under test as
 * well as the cleanup.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Platform/Log.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

using Engine::Log;

// What the sink got: the text of each line as written.
std::vector<std::string> Texts(const Testing::LogCapture& capture) {
    std::vector<std::string> texts;
    for (const auto& line : capture.Lines()) texts.push_back(line.text);
    return texts;
}

class LogBoundsTest : public ::testing::Test {
protected:
    void TearDown() override { Log::CloseFile(); }
    Testing::TestEngine engine;  // the clock the repeats are counted by
    Testing::TempDir dir;
};

// The bound is 4096 bytes of text, and the note counts what was dropped: 100000 - 4096 = 95904. In
// the last row 4095 letters and a two-byte character make 4097 bytes; a cut at 4096 would split
// the character, so it falls at 4095 and the note says 2.
TEST_F(LogBoundsTest, ALongLineIsCutWithANoteOfTheCut) {
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {std::string(4096, 'a'), std::string(4096, 'a')},
        {std::string(4097, 'a'), std::string(4096, 'a') + " [cut: 1 more bytes]"},
        {std::string(100'000, 'b'), std::string(4096, 'b') + " [cut: 95904 more bytes]"},
        // Not inside a character: the two bytes of the letter go together.
        {std::string(4095, 'c') + "\xC3\xB6", std::string(4095, 'c') + " [cut: 2 more bytes]"},
    };
    Testing::LogCapture capture;
    // The texts all differ, so the limit on repeats does not come into play.
    for (const auto& c : cases) Log::Error(c.text);
    const std::vector<std::string> texts = Texts(capture);
    // Stops here on a wrong count, because the loop below uses the same index for both lists.
    ASSERT_EQ(texts.size(), std::size(cases));
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], cases[i].written) << i;
}

TEST_F(LogBoundsTest, TheFileRollsToTheEarlierFileAtFiveMegabytes) {
    const std::filesystem::path file = dir / Log::FILE_NAME;
    const std::filesystem::path rolled = dir / "game.log.1";
    // An earlier roll is already there, so rolling has to replace it and not fail on the existing
    // name.
    std::ofstream(rolled) << "a roll before\n";
    // With its line break this is MAX_FILE_BYTES - 99 bytes. The next line, about 41 bytes with
    // stamp and level, still fits; the one with 200 letters does not.
    std::ofstream(file) << std::string(Log::MAX_FILE_BYTES - 100, 'x') << '\n';
    Log::OpenFile(dir.path());
    // The current file comes first, then the rolled one.
    ASSERT_EQ(Log::Files(), std::vector<std::filesystem::path>({file, rolled}));
    Log::Info("[A] fits");
    EXPECT_LE(std::filesystem::file_size(file), Log::MAX_FILE_BYTES);
    Log::Info("[A] " + std::string(200, 'y'));  // over the bound: the file so far becomes the earlier one
    Log::Info("[A] after the roll");
    Log::CloseFile();
    // The old roll held a few bytes, so this size shows that the nearly full log took its place.
    EXPECT_GT(std::filesystem::file_size(rolled), Log::MAX_FILE_BYTES - 100);
    // The size is checked before a line is written, not after: the line that would pass the bound
    // goes to the new file.
    EXPECT_LE(std::filesystem::file_size(rolled), Log::MAX_FILE_BYTES);
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with(std::string(200, 'y')));
    EXPECT_TRUE(lines[1].ends_with("[A] after the roll"));
}

// Files reports what exists for the open log: no rolled file is listed before there is one, and
// closing empties the list.
TEST_F(LogBoundsTest, WithoutAnEarlierFileOnlyTheCurrentOneIsListed) {
    Log::OpenFile(dir.path());
    EXPECT_EQ(Log::Files(), std::vector<std::filesystem::path>({dir / Log::FILE_NAME}));
    Log::CloseFile();
    EXPECT_TRUE(Log::Files().empty());
}

TEST_F(LogBoundsTest, ATextRepeatedMoreThanTwentyTimesAMinuteIsCounted) {
    Testing::LogCapture capture;
    for (int i = 0; i < 25; ++i) Log::Error("[A] same");
    Log::Info("[B] other");  // another line: the count of what was held back first
    std::vector<std::string> texts = Texts(capture);
    // Twenty of the 25 lines pass and 5 are held back. The other line then brings out the count
    // before itself: 20 + 1 + 1 = 22.
    ASSERT_EQ(texts.size(), 22u);
    EXPECT_EQ(texts[19], "[A] same");
    EXPECT_EQ(texts[20], "[Log] Repeated 5 more times: [A] same");
    EXPECT_EQ(texts[21], "[B] other");
    // The count line takes the level of the text it counts, not that of the Info line that brought
    // it out.
    EXPECT_EQ(capture.Lines()[20].level, Log::Level::ERROR);

    // Still the same minute: held back again; the minute's end writes the count.
    for (int i = 0; i < 3; ++i) Log::Error("[A] same");
    // Just over a minute, so the old count is closed and the same text may pass again. The total
    // grows by two: the count of 3, then the new line.
    engine.clock().Advance(Engine::TimeSpan::FromSeconds(61));
    Log::Error("[A] same");
    texts = Texts(capture);
    ASSERT_EQ(texts.size(), 24u);
    EXPECT_EQ(texts[22], "[Log] Repeated 3 more times: [A] same");
    EXPECT_EQ(texts[23], "[A] same");
}

// Each text has its own count, so alternating two of them does not get round the limit: 20 of each
// 30 pass, 40 lines in all. A held back line does not bring out the other text's count, which is
// why both are still pending at the close.
TEST_F(LogBoundsTest, InterleavedStormsAreCountedEachAndClosingWritesTheCounts) {
    Testing::LogCapture capture;
    for (int i = 0; i < 30; ++i) {
        Log::Error("[A] storm");
        Log::Error("[B] storm");
    }
    EXPECT_EQ(capture.Lines().size(), 40u);
    // No further line is logged, so closing is the only thing that can write the two counts of 10.
    // They come in the order the texts first appeared.
    Log::CloseFile();
    const std::vector<std::string> texts = Texts(capture);
    ASSERT_EQ(texts.size(), 42u);
    EXPECT_EQ(texts[40], "[Log] Repeated 10 more times: [A] storm");
    EXPECT_EQ(texts[41], "[Log] Repeated 10 more times: [B] storm");
}

TEST_F(LogBoundsTest, PathsUnderTheHomeFolderAreWrittenWithATilde) {
    // Log is given no lookup here, so the test has to build its texts from the real HOME.
    const char* variable = std::getenv("HOME");
    // A home of "/" is too short to be shortened, so there would be nothing to check.
    if (variable == nullptr || std::string(variable).size() < 2) GTEST_SKIP() << "no home folder set";
    std::string home = variable;
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    // The home folder is replaced wherever it stands in the text, more than once if need be, but
    // only as the start of a path and up to a component's end. With /home/p, both /home/p2/x and
    // /mnt/home/p/x stay as they are.
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"[S] Cannot open " + home + "/.local/share/ondara/store.db", "[S] Cannot open ~/.local/share/ondara/store.db"},
        {"[S] folder '" + home + "', then " + home + "/a", "[S] folder '~', then ~/a"},
        {"[S] " + home + "2/x", "[S] " + home + "2/x"},
        {"[S] /mnt" + home + "/x", "[S] /mnt" + home + "/x"},
    };
    Testing::LogCapture capture;
    for (const auto& c : cases) Log::Warning(c.text);
    const std::vector<std::string> texts = Texts(capture);
    ASSERT_EQ(texts.size(), std::size(cases));
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], cases[i].written) << i;
}

}  // namespace
