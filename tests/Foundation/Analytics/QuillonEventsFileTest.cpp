#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Foundation/Analytics/LocalEvents/QuillonEventsFile.h"
#include "support/LogCapture.h"
#include "support/SourcePaths.h"
#include "support/StreamBytes.h"
#include "support/TempDir.h"

namespace {

using namespace Ondara::Analytics;
using Engine::DateTime;
using Engine::DateTimeKind;
using Testing::StreamBytes;

const std::filesystem::path kGolden = Testing::TestDataDir() / "Foundation/Analytics/Golden";
const std::string kLibrary = QuillonEventsFile::LIBRARY_NAME;
const std::string kEvent = QuillonEventsFile::EVENT_CLASS;
const std::string kEventType = QuillonEventsFile::EVENT_TYPE_CLASS;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A date as the stream holds it: the ticks with the kind in the top two bits.
std::uint64_t Raw(DateTime time, std::uint64_t kind) { return static_cast<std::uint64_t>(time.Ticks()) | (kind << 62); }

LocalGameEvent Entry(LocalGameEventType type, std::optional<std::string> extra, DateTime first, int count) {
    return LocalGameEvent{type, std::move(extra), first, count};
}

// Two turret videos, one boost video and a planet passed, in local time.
LocalGameEventList SmallLog() {
    LocalGameEventList list;
    list.Add(Entry(LocalGameEventType::WATCH_AD, "Turret", DateTime(2026, 12, 18, 13, 0, 0, DateTimeKind::LOCAL), 2));
    list.Add(Entry(LocalGameEventType::WATCH_AD, "Boost", DateTime(2026, 12, 18, 13, 5, 0, DateTimeKind::LOCAL), 1));
    list.Add(Entry(LocalGameEventType::PASSED_PLANET, std::nullopt, DateTime(2026, 12, 19, 9, 30, 0, DateTimeKind::LOCAL), 1));
    return list;
}

// Golden/small_log.dat, record by record.
std::string SmallLogRecords() {
    StreamBytes b;
    // Stream header: record 0, root object 1, no header objects (-1), format 1.0.
    b.U8(0).I32(1).I32(-1).I32(1).I32(0);
    // Library 2, the game's assembly (record 12). Ids of libraries and objects come from one counter.
    b.U8(12).I32(2).Text(kLibrary);
    // Object 1, the root: the generic list, a core-library class with member types (record 4);
    // three members; their kinds: class (4), primitive (0), primitive (0); then the class
    // "...LocalGameEvent[]" of library 2 and Int32 (8) twice.
    b.U8(4).I32(1).Text("System.Collections.Generic.List`1[[" + kEvent + ", " + kLibrary + "]]").I32(3);
    b.Text("_items").Text("_size").Text("_version").U8(4).U8(0).U8(0).Text(kEvent + "[]").I32(2).U8(8).U8(8);
    //   _items: reference (record 9) to object 3; _size = 3; _version = 3 (three additions).
    b.U8(9).I32(3).I32(3).I32(3);
    // Object 3, the backing array (record 7): single dimension (0), rank 1, length 4 (the
    // capacity), elements of class "...LocalGameEvent" of library 2.
    b.U8(7).I32(3).U8(0).I32(1).I32(4).U8(4).Text(kEvent).I32(2);
    //   References to objects 4, 5 and 6, then one null slot (record 10).
    b.U8(9).I32(4).U8(9).I32(5).U8(9).I32(6).U8(10);
    // Object 4, the first entry: a class of library 2 with member types (record 5); four members:
    // class (4), string (1), primitive (0), primitive (0); "...LocalGameEventType" of library 2,
    // DateTime (13), Int32 (8); library 2.
    b.U8(5).I32(4).Text(kEvent).I32(4).Text("EventType").Text("ExtraInformation").Text("FirstHappened");
    b.Text("NumberOfOccurrences").U8(4).U8(1).U8(0).U8(0).Text(kEventType).I32(2).U8(13).U8(8).I32(2);
    //   EventType, an enumeration value nested under id -7 (record 5): member value__, Int32, library 2; WATCH_AD (3).
    b.U8(5).I32(-7).Text(kEventType).I32(1).Text("value__").U8(0).U8(8).I32(2).I32(3);
    //   ExtraInformation: string object 8 (record 6) "Turret".
    b.U8(6).I32(8).Text("Turret");
    //   FirstHappened: 2026-12-18 13:00:00 local (kind 2); NumberOfOccurrences = 2.
    b.U64(Raw(DateTime(2026, 12, 18, 13, 0, 0), 2)).I32(2);
    // Object 5, the second entry, reusing object 4's layout (record 1).
    b.U8(1).I32(5).I32(4);
    //   EventType: id -9 reusing the layout of -7; WATCH_AD. ExtraInformation: string 10 "Boost".
    b.U8(1).I32(-9).I32(-7).I32(3).U8(6).I32(10).Text("Boost");
    //   2026-12-18 13:05:00 local; 1 occurrence.
    b.U64(Raw(DateTime(2026, 12, 18, 13, 5, 0), 2)).I32(1);
    // Object 6, the third entry: EventType -11, PASSED_PLANET (6); no extra text (null, record 10);
    // 2026-12-19 09:30:00 local; 1 occurrence.
    b.U8(1).I32(6).I32(4).U8(1).I32(-11).I32(-7).I32(6).U8(10).U64(Raw(DateTime(2026, 12, 19, 9, 30, 0), 2)).I32(1);
    // Message end (record 11).
    b.U8(11);
    return b.str();
}

// Golden/shared_records_log.dat, record by record: what our writer never makes but
// the platform may, and the reader must take.
std::string SharedRecordsLogRecords() {
    const std::string library = "Ondara.Game, Version=1.2.0.0, Culture=neutral, PublicKeyToken=null";
    StreamBytes b;
    // Stream header, then library 2 under another assembly name.
    b.U8(0).I32(1).I32(-1).I32(1).I32(0);
    b.U8(12).I32(2).Text(library);
    // Object 1, the list, its class name naming that library; _items -> object 3, _size 3, _version 7.
    b.U8(4).I32(1).Text("System.Collections.Generic.List`1[[" + kEvent + ", " + library + "]]").I32(3);
    b.Text("_items").Text("_size").Text("_version").U8(4).U8(0).U8(0).Text(kEvent + "[]").I32(2).U8(8).U8(8);
    b.U8(9).I32(3).I32(3).I32(7);
    // Object 3, 512 slots: three references, then the 509 nulls as one run (record 14, a 32-bit count).
    b.U8(7).I32(3).U8(0).I32(1).I32(512).U8(4).Text(kEvent).I32(2);
    b.U8(9).I32(4).U8(9).I32(5).U8(9).I32(6).U8(14).I32(509);
    // Object 4 with its layout: SHOOT_METEOR (5) nested under -7, no extra text,
    // 2026-12-18 12:00:00 UTC (kind 1), 14 occurrences.
    b.U8(5).I32(4).Text(kEvent).I32(4).Text("EventType").Text("ExtraInformation").Text("FirstHappened");
    b.Text("NumberOfOccurrences").U8(4).U8(1).U8(0).U8(0).Text(kEventType).I32(2).U8(13).U8(8).I32(2);
    b.U8(5).I32(-7).Text(kEventType).I32(1).Text("value__").U8(0).U8(8).I32(2).I32(5);
    b.U8(10).U64(Raw(DateTime(2026, 12, 18, 12, 0, 0), 1)).I32(14);
    // Object 5 reusing the layout: WATCH_AD under -8, string 9 "Turret", 13:00 local, 3 occurrences.
    b.U8(1).I32(5).I32(4).U8(1).I32(-8).I32(-7).I32(3).U8(6).I32(9).Text("Turret");
    b.U64(Raw(DateTime(2026, 12, 18, 13, 0, 0), 2)).I32(3);
    // Object 6: DO_ADVANCED_UPGRADE (2) under -10; its extra text a reference (record 9) to string 9;
    // 2026-12-20 02:30:00 local in a repeated hour (kind 3); 1 occurrence.
    b.U8(1).I32(6).I32(4).U8(1).I32(-10).I32(-7).I32(2).U8(9).I32(9);
    b.U64(Raw(DateTime(2026, 12, 20, 2, 30, 0), 3)).I32(1);
    b.U8(11);
    return b.str();
}

TEST(QuillonEventsFileTest, WritesTheGoldenFileByteForByte) {
    const std::string kept = ReadFile(kGolden / "small_log.dat");
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(SmallLogRecords(), kept) << "the documented records are the kept file";
    EXPECT_EQ(QuillonEventsFile::Encode(SmallLog()), kept);
    EXPECT_EQ(QuillonEventsFile::Decode(kept).entries, SmallLog().entries);
}

TEST(QuillonEventsFileTest, ReadsAFileWithAnotherLibraryStringReferencesAndLongNullRuns) {
    const std::string kept = ReadFile(kGolden / "shared_records_log.dat");
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(SharedRecordsLogRecords(), kept) << "the documented records are the kept file";
    const LocalGameEventList list = QuillonEventsFile::Decode(kept);
    EXPECT_EQ(list.capacity, 512);
    EXPECT_EQ(list.version, 7);
    const std::vector<LocalGameEvent> expected = {
        Entry(LocalGameEventType::SHOOT_METEOR, std::nullopt, DateTime(2026, 12, 18, 12, 0, 0, DateTimeKind::UTC), 14),
        Entry(LocalGameEventType::WATCH_AD, "Turret", DateTime(2026, 12, 18, 13, 0, 0, DateTimeKind::LOCAL), 3),
        Entry(LocalGameEventType::DO_ADVANCED_UPGRADE, "Turret", DateTime(2026, 12, 20, 2, 30, 0, DateTimeKind::LOCAL), 1),
    };
    EXPECT_EQ(list.entries, expected);

    // Written back, the list keeps its capacity and change counter.
    const LocalGameEventList again = QuillonEventsFile::Decode(QuillonEventsFile::Encode(list));
    EXPECT_EQ(again.entries, expected);
    EXPECT_EQ(again.capacity, 512);
    EXPECT_EQ(again.version, 7);
}

TEST(QuillonEventsFileTest, GrowsLikeTheGenericListAndRoundTripsThroughTheFile) {
    LocalGameEventList list;
    for (int i = 0; i < 5; ++i) list.Add(Entry(LocalGameEventType::DO_ADVANCED_UPGRADE, "item " + std::to_string(i), DateTime(2026, 1, 1), 1));
    EXPECT_EQ(list.capacity, 8);
    EXPECT_EQ(list.version, 5);
    list.Clear();
    EXPECT_EQ(list.capacity, 8);
    EXPECT_EQ(list.version, 6);
    list.Add(Entry(LocalGameEventType::SHOOT_METEOR, std::nullopt, DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::LOCAL), 9));

    Testing::TempDir folder;
    const auto path = folder / "quillon_events.dat";
    QuillonEventsFile::Save(path, list);
    const LocalGameEventList loaded = QuillonEventsFile::Load(path);
    EXPECT_EQ(loaded.entries, list.entries);
    EXPECT_EQ(loaded.capacity, 8);
    EXPECT_EQ(loaded.version, 7);
    EXPECT_FALSE(std::filesystem::exists(folder / "quillon_events.dat.tmp"));
    EXPECT_TRUE(QuillonEventsFile::Load(folder / "missing.dat").entries.empty());
}

TEST(QuillonEventsFileTest, AForeignOrDamagedFileIsLoggedMovedAsideAndGivesAnEmptyLog) {
    const std::string valid = QuillonEventsFile::Encode(SmallLog());
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "not a serialized list"},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"a list of strings", StreamBytes().Header().U8(17).I32(1).I32(1).String(2, "x").End().str()},
        {"a string", StreamBytes().Header().String(1, "x").End().str()},
    };
    Testing::TempDir folder;
    const auto path = folder / "quillon_events.dat";
    int n = 0;
    for (const auto& c : cases) {
        Testing::LogCapture log;
        WriteFile(path, c.bytes);
        EXPECT_TRUE(QuillonEventsFile::Load(path).entries.empty()) << c.what;
        ++n;
        const auto aside = folder / ("quillon_events.dat.broken-" + std::to_string(n));
        EXPECT_TRUE(std::filesystem::exists(aside)) << c.what;
        EXPECT_EQ(ReadFile(aside), c.bytes) << c.what;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
        EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "quillon_events.dat.broken-" + std::to_string(n))) << c.what;
    }
}

}  // namespace
