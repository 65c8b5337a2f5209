/*
 * Damages a small encoded event log in thousands of ways, loads each result and checks that the
 * loader either reads it or gives it up in one consistent manner. A refused file has to end as an
 * empty list, one logged error and a renamed file, while an accepted one stays in place with no
 * error logged. The test builds its whole list of damaged byte strings first, then reuses one path
 * for them in turn, so each round has to leave the folder ready for the next. The replaced
 * allocation functions feed a per-thread counter that is read after each load.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <unistd.h>

#include "Foundation/Analytics/LocalEvents/QuillonEventsFile.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

// Every allocation of this test program goes through here (each plain form of
// new and delete, so that all of them pair up); the fuzz test switches counting
// on around each load to bound what one damaged file costs.
namespace {
// Per thread, so only what the loading thread itself allocates is counted. It starts off, which
// keeps the program's start-up and the building of the cases out of the sum.
thread_local bool countAllocations = false;
thread_local std::size_t allocatedBytes = 0;

void* CountedAllocation(std::size_t size) noexcept {
    // Frees are not subtracted, so this is the total requested and not the peak: two blocks of 1
    // MiB, one freed before the other is taken, count as 2 MiB.
    if (countAllocations) allocatedBytes += size;
    // malloc(0) may return null, which the throwing form would take for a lack of memory, so an
    // empty request gets one byte.
    return std::malloc(size == 0 ? 1 : size);
}
void* CountedAllocationOrThrow(std::size_t size) {
    if (void* block = CountedAllocation(size)) return block;
    throw std::bad_alloc();
}
}  // namespace

// Replacements of the global operators must have external linkage, so they stand outside the
// unnamed namespace and call into it.
void* operator new(std::size_t size) { return CountedAllocationOrThrow(size); }
void* operator new[](std::size_t size) { return CountedAllocationOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace {

using namespace Ondara::Analytics;

// Standard error is muted while thousands of damaged files are logged.
class MutedStandardError {
public:
    MutedStandardError() {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        // After dup2 the descriptor of standard error refers to /dev/null by itself, so the extra
        // stream can be closed at once. If /dev/null cannot be opened, the output simply stays
        // visible.
        if (std::FILE* null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), STDERR_FILENO);
            std::fclose(null);
        }
    }
    ~MutedStandardError() {
        // Flushed before the descriptor is switched back, or text buffered while muted would still
        // come out.
        std::fflush(stderr);
        if (saved >= 0) {
            dup2(saved, STDERR_FILENO);
            close(saved);
        }
    }

private:
    int saved = -1;
};

// The last entry has no name, so the encoder is given both a present and an absent optional.
LocalGameEventList SampleLog() {
    LocalGameEventList list;
    const Engine::DateTime first(2026, 12, 18, 13, 0, 0, Engine::DateTimeKind::LOCAL);
    list.Add({LocalGameEventType::WATCH_AD, "Turret", first, 2});
    list.Add({LocalGameEventType::DO_ADVANCED_UPGRADE, "Better Ammunition", first, 1});
    list.Add({LocalGameEventType::SHOOT_METEOR, std::nullopt, first, 40});
    return list;
}

TEST(QuillonEventsFuzzTest, DamagedFilesNeverCrashStayBoundedAndAreMovedAside) {
    const std::string valid = QuillonEventsFile::Encode(SampleLog());
    std::vector<std::string> damaged;
    std::vector<bool> mustFail;
    auto add = [&](std::string bytes, bool fails) {
        damaged.push_back(std::move(bytes));
        mustFail.push_back(fails);
    };
    // These cases come first, so a failure reported as case n, with n below the encoded size, is
    // the log cut to n bytes.
    for (std::size_t length = 0; length < valid.size(); ++length) add(valid.substr(0, length), true);
    for (std::size_t i = 0; i < valid.size(); ++i) {
        // One bit of each byte, a different one from byte to byte.
        std::string flipped = valid;
        // Byte 9, for example, has bit 1 flipped, an XOR with 0x02. Such a file may still decode,
        // so only consistent handling is demanded of it.
        flipped[i] = static_cast<char>(flipped[i] ^ (1 << (i % 8)));
        add(std::move(flipped), false);
    }
    // Every 4 bytes read as a length or a count, and every byte as the start of a string's length.
    const std::uint32_t overflows[] = {0x7FFFFFFF, 0xFFFFFFFF};
    for (std::size_t i = 0; i + 4 <= valid.size(); ++i) {
        for (std::uint32_t value : overflows) {
            std::string patched = valid;
            // Lowest byte first: 0x7FFFFFFF is written as FF FF FF 7F.
            for (int k = 0; k < 4; ++k) patched[i + static_cast<std::size_t>(k)] = static_cast<char>((value >> (8 * k)) & 0xFF);
            add(std::move(patched), false);
        }
    }
    for (std::size_t i = 0; i < valid.size(); ++i) {
        std::string patched = valid;
        patched[i] = static_cast<char>(0xFF);
        add(std::move(patched), false);
    }
    // An encoded log of s bytes gives 5s - 6 cases, so this needs at least 602 bytes; 601 would
    // give 2999.
    ASSERT_GT(damaged.size(), 3000u);

    constexpr std::size_t kAllocationBound = 4u << 20;
    Testing::TempDir folder;
    const auto path = folder / "quillon_events.dat";
    const auto aside = folder / "quillon_events.dat.broken-1";
    std::size_t refused = 0;
    std::size_t mostAllocated = 0;
    // Each file in a minute of its own: the log counts an error repeated within one.
    Testing::TestEngine engine;
    {
        MutedStandardError muted;
        for (std::size_t n = 0; n < damaged.size(); ++n) {
            engine.clock().Advance(Engine::TimeSpan::FromMinutes(1));
            const std::string& bytes = damaged[n];
            std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            Testing::LogCapture log;
            allocatedBytes = 0;
            countAllocations = true;
            const LocalGameEventList list = QuillonEventsFile::Load(path);
            // Switched off before the checks below, whose own strings would otherwise be counted.
            countAllocations = false;
            mostAllocated = std::max(mostAllocated, allocatedBytes);
            ASSERT_LE(allocatedBytes, kAllocationBound) << "case " << n;

            const bool movedAside = std::filesystem::exists(aside);
            const bool logged = log.Count(Engine::Log::Level::ERROR) == 1;
            ASSERT_EQ(movedAside, logged) << "case " << n;
            ASSERT_EQ(movedAside, !std::filesystem::exists(path)) << "case " << n;
            if (mustFail[n]) {
                ASSERT_TRUE(movedAside) << "a truncated file is never read as a log, case " << n;
            }
            if (movedAside) {
                ASSERT_TRUE(list.entries.empty());
                ++refused;
                // Left in place, it would make the next case look moved aside even if its file had
                // been accepted.
                std::filesystem::remove(aside);
            }
        }
    }
    // The truncations are only about a fifth of the cases, so a good part of the other damage has
    // to be noticed too.
    EXPECT_GT(refused, damaged.size() / 2);
    RecordProperty("refused", static_cast<int>(refused));
    RecordProperty("mostAllocatedBytes", static_cast<int>(mostAllocated));
}

}  // namespace
