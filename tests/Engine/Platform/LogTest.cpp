/*
 * Checks the basic behaviour of the process-wide Log: line format, appending, a folder that cannot
 * be used, writes from several threads and nested captures. A logged line goes two ways, to the
 * open file with time stamp and level in front, and to the current LogCapture as a level and the
 * bare text. Tests that read the file close the log first, and the fixture closes it again in case
 * a test ended early.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "Engine/Platform/Log.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Engine::Log;

// Gives the lines without their line breaks; a file that cannot be opened gives an empty list,
// which the callers' counts then catch.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogTest : public ::testing::Test {
protected:
    Testing::TempDir dir;
    std::filesystem::path File() const { return dir / Log::FILE_NAME; }
    void TearDown() override { Log::CloseFile(); }
};

TEST_F(LogTest, LinesCarryTimeAndLevelAndAreAppendedAcrossRuns) {
    // Text from before the log is opened must stay the first line, which shows that OpenFile
    // appends and does not truncate.
    std::ofstream(File()) << "earlier run\n";
    Log::OpenFile(dir.path());
    Testing::LogCapture capture;
    Log::Info("[A] one");
    Log::Warning("[B] two");
    Log::Error("[C] three");
    Log::CloseFile();

    const std::vector<std::string> lines = ReadLines(File());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "earlier run");
    // The stamp is an ISO 8601 time with milliseconds, and the Z marks it as UTC.
    const std::regex stamp(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[(INFO|WARNING|ERROR)\] .*)");
    const char* expected[] = {" [INFO] [A] one", " [WARNING] [B] two", " [ERROR] [C] three"};
    // The earlier run's line takes index 0, so the new ones are compared one place further on.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::regex_match(lines[i + 1], stamp)) << lines[i + 1];
        EXPECT_TRUE(lines[i + 1].ends_with(expected[i])) << lines[i + 1];
    }
    const auto captured = capture.Lines();
    ASSERT_EQ(captured.size(), 3u);
    EXPECT_EQ(captured[1].level, Log::Level::WARNING);
    // The capture gets the text without stamp or level, unlike the file.
    EXPECT_EQ(captured[1].text, "[B] two");
}

// Opening may fail, but it must not throw, and lines must still reach the capture.
TEST_F(LogTest, UnwritableFolderLeavesLoggingWorking) {
    std::ofstream(dir / "plain") << "x";
    Log::OpenFile(dir / "plain");  // game.log would be below a regular file
    Testing::LogCapture capture;
    Log::Error("[A] still here");
    EXPECT_TRUE(capture.Contains(Log::Level::ERROR, "[A] still here"));
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
    constexpr int THREADS = 8;
    constexpr int LINES = 250;
    Log::OpenFile(dir.path());
    Testing::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        // The thread number is captured by value, since the loop goes on changing its own copy
        // while the thread runs.
        threads.emplace_back([t] {
            for (int i = 0; i < LINES; ++i) {
                // Thread and line number make each of the 2000 texts unique, so none is held back
                // as a repeat. The 100 letters give two mixed lines a good chance to show, and the
                // total stays far below the size at which the file rolls.
                Log::Info("[T" + std::to_string(t) + "] " + std::to_string(i) + " " + std::string(100, 'x'));
            }
        });
    }
    // All writers must be finished before the file is closed and counted.
    for (auto& thread : threads) thread.join();
    Log::CloseFile();

    const std::regex shape(R"(.* \[INFO\] \[T(\d)\] (\d+) x{100})");
    std::set<std::pair<int, int>> seen;
    for (const std::string& line : ReadLines(File())) {
        std::smatch match;
        // Two lines run together or a line broken in two would fail to match the whole pattern.
        ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
        seen.insert({std::stoi(match[1]), std::stoi(match[2])});
    }
    // The set of pairs shows that no line was lost from the file: 8 threads times 250 lines.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(THREADS * LINES));
    EXPECT_EQ(capture.Lines().size(), static_cast<std::size_t>(THREADS * LINES));
}

TEST_F(LogTest, NestedCaptureRestoresTheOuterOne) {
    Testing::LogCapture outer;
    {
        // The newest capture takes the lines alone, and its destruction puts the outer one back.
        // The outer capture therefore ends with one line, not two.
        Testing::LogCapture inner;
        Log::Info("inner");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    Log::Info("outer");
    ASSERT_EQ(outer.Lines().size(), 1u);
    EXPECT_EQ(outer.Lines()[0].text, "outer");
}

}  // namespace
