/*
 * Runs the QuillonAnalytics component in a test engine and checks how it counts game events and
 * keeps them on disk. A fired event raises the count of the entry with the same kind and extra
 * text, or adds a new one, and tells the active special event. The list is read back at start-up
 * and then written every ten seconds of game time, so tests move the engine's clock forward and
 * compare the decoded file with the list in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/GameObject.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Analytics/LocalEvents/QuillonEventsFile.h"
#include "Foundation/Analytics/LocalEvents/SpecialEventSeams.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace {

using namespace Ondara::Analytics;
using Engine::DateTime;
using Engine::DateTimeKind;

class QuillonAnalyticsTest : public ::testing::Test {
protected:
    QuillonAnalytics* Create() {
        auto* log = Engine::GameObject::Create("QuillonAnalytics")->AddComponent<QuillonAnalytics>();
        engine.Step();  // its first frame: the file has been read
        return log;
    }
    std::filesystem::path File() const { return engine.dataPath() / QuillonAnalytics::FileName; }
    // Decodes the file on disk, not the component's list, so a test sees what was really written.
    LocalGameEventList Saved() const { return QuillonEventsFile::Decode(ReadAll(File())); }
    static std::string ReadAll(const std::filesystem::path& path) {
        // Binary mode keeps every byte as stored. A file that cannot be opened gives an empty
        // text.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    Testing::TestEngine engine;
    Testing::LogCapture log;
};

TEST_F(QuillonAnalyticsTest, CountsEachKindAndExtraTextOnceAndAsksTheActiveEventToReevaluate) {
    int reevaluations = 0;
    SpecialEventSeams::SetActiveEventDiscountsUpdater([&] { ++reevaluations; });
    QuillonAnalytics* quillon = Create();
    ASSERT_EQ(QuillonAnalytics::Instance, quillon);

    // The test clock moves only when told to, so this is exactly the time the next fire records.
    // The hours added later would show if a repeat overwrote it.
    const DateTime firstTurret = Engine::Clock::LocalNow();
    quillon->FireLocalEvent(LocalGameEventType::WATCH_AD, "Turret");
    engine.clock().Advance(Engine::TimeSpan(1, 0, 0));
    quillon->FireLocalEvent(LocalGameEventType::WATCH_AD, "Boost");
    engine.clock().Advance(Engine::TimeSpan(1, 0, 0));
    quillon->FireLocalEvent(LocalGameEventType::WATCH_AD, "Turret");
    quillon->FireLocalEvent(LocalGameEventType::SHOOT_METEOR);
    quillon->FireLocalEvent(LocalGameEventType::SHOOT_METEOR, "");
    // One call for each of the five fires, whether it added an entry or only raised a count.
    EXPECT_EQ(reevaluations, 5);

    // Five fires give four entries, because only "Turret" repeats. A missing extra text and an
    // empty one are different entries.
    const struct {
        LocalGameEventType type;
        std::optional<std::string> extra;
        int count;
    } expected[] = {
        {LocalGameEventType::WATCH_AD, "Turret", 2},
        {LocalGameEventType::WATCH_AD, "Boost", 1},
        {LocalGameEventType::SHOOT_METEOR, std::nullopt, 1},
        {LocalGameEventType::SHOOT_METEOR, "", 1},
    };
    ASSERT_EQ(quillon->localGameEvents.entries.size(), 4u);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const LocalGameEvent* entry = quillon->GetEvent(expected[i].type, expected[i].extra);
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_EQ(entry, &quillon->localGameEvents.entries[i]) << "in the order of first occurrence";
        EXPECT_EQ(entry->NumberOfOccurrences, expected[i].count) << i;
    }
    // Asking without a text finds only an entry stored without one; it does not add up the entries
    // of that kind.
    EXPECT_EQ(quillon->GetEvent(LocalGameEventType::WATCH_AD), nullptr);
    EXPECT_EQ(quillon->GetEvent(LocalGameEventType::WATCH_AD, "turret"), nullptr) << "exact text";

    const LocalGameEvent* turret = quillon->GetEvent(LocalGameEventType::WATCH_AD, "Turret");
    EXPECT_EQ(turret->FirstHappened, firstTurret) << "kept from the first occurrence";
    EXPECT_EQ(turret->FirstHappened.Kind(), DateTimeKind::LOCAL);
    // The callback refers to the local counter, which ends with this test, so it must not stay
    // registered.
    SpecialEventSeams::SetActiveEventDiscountsUpdater({});
}

TEST_F(QuillonAnalyticsTest, StartDeletesTheOldFileAndReadsTheLogBeforeTheFirstFrame) {
    for (const bool withLog : {false, true}) {
        Testing::TestEngine fresh;
        const auto folder = fresh.dataPath();
        std::ofstream(folder / QuillonAnalytics::OLD_FILE_NAME) << "old";
        LocalGameEventList saved;
        saved.Add({LocalGameEventType::PASSED_PLANET, std::nullopt, DateTime(2026, 12, 1, 8, 0, 0, DateTimeKind::LOCAL), 3});
        // The file has to be in place before the component is created, because it is read only at
        // the start.
        if (withLog) QuillonEventsFile::Save(folder / QuillonAnalytics::FileName, saved);

        auto* quillon = Engine::GameObject::Create("QuillonAnalytics")->AddComponent<QuillonAnalytics>();
        // Checked before any frame has run: adding the component is enough to delete the old file,
        // whether or not there is a log to read.
        EXPECT_FALSE(std::filesystem::exists(folder / QuillonAnalytics::OLD_FILE_NAME)) << withLog;
        fresh.Step();
        const LocalGameEvent* planet = quillon->GetEvent(LocalGameEventType::PASSED_PLANET);
        if (withLog) {
            ASSERT_NE(planet, nullptr);
            EXPECT_EQ(*planet, saved.entries[0]);
        } else {
            EXPECT_EQ(planet, nullptr);
        }
    }
}

TEST_F(QuillonAnalyticsTest, SavesEveryTenSecondsOfGameTimeAndGoesOnAfterAFailedWrite) {
    QuillonAnalytics* quillon = Create();
    quillon->FireLocalEvent(LocalGameEventType::ACTIVATE_TURRET);
    engine.RunFor(9.5);
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written at once";
    // Takes the game time from 9.5 to 10.5 seconds, past the first save at 10.
    engine.RunFor(1);
    ASSERT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(Saved().entries, quillon->localGameEvents.entries);

    // Game time stopped: no save falls due.
    quillon->FireLocalEvent(LocalGameEventType::ACTIVATE_TURRET);
    engine.SetTimeScale(0);
    engine.RunFor(30);
    // Thirty real seconds would hold three saves, yet the file still says 1 while the list in
    // memory is already at 2.
    EXPECT_EQ(Saved().entries[0].NumberOfOccurrences, 1);
    engine.SetTimeScale(1);

    // A write that fails (the file's place taken by a folder) is logged; the next period writes again.
    std::filesystem::remove(File());
    std::filesystem::create_directory(File());
    // Game time goes from about 10.5 to 20.5 seconds and so passes exactly one save, the one at
    // 20, which meets the folder.
    engine.RunFor(10);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "[QuillonAnalytics] The occurrence log could not be written"));
    std::filesystem::remove(File());
    engine.RunFor(10);
    ASSERT_TRUE(std::filesystem::is_regular_file(File()));
    // The second occurrence, missed by the failed write, was still in memory and reaches the file
    // with the next save.
    EXPECT_EQ(Saved().entries[0].NumberOfOccurrences, 2);
}

TEST_F(QuillonAnalyticsTest, DeleteDataWritesAnEmptyListAtOnce) {
    QuillonAnalytics* quillon = Create();
    quillon->FireLocalEvent(LocalGameEventType::BUILD_SOLAR_PANEL);
    quillon->FireLocalEvent(LocalGameEventType::DO_ADVANCED_UPGRADE, "High-Tech Panels");
    // No game time passes before the file is read below, so it can only come from this call and
    // not from the regular save.
    quillon->DeleteData();
    EXPECT_EQ(quillon->GetEvent(LocalGameEventType::BUILD_SOLAR_PANEL), nullptr);
    EXPECT_EQ(quillon->GetEvent(LocalGameEventType::DO_ADVANCED_UPGRADE, "High-Tech Panels"), nullptr);
    const LocalGameEventList saved = Saved();
    EXPECT_TRUE(saved.entries.empty());
    EXPECT_EQ(saved.capacity, 4) << "the list keeps its backing array when emptied";

    // Needs no component and writes a new list, whose capacity is 0 where the emptied one kept its
    // 4.
    QuillonAnalytics::DeleteDataEditor();
    EXPECT_TRUE(Saved().entries.empty());
    EXPECT_EQ(Saved().capacity, 0);
}

TEST_F(QuillonAnalyticsTest, ALaterCopyRemovesItselfAndTheFirstLogLivesOn) {
    QuillonAnalytics* quillon = Create();
    quillon->FireLocalEvent(LocalGameEventType::CLICK_SOLAR_PANEL_BUILDING);
    Engine::GameObject::Create("QuillonAnalytics")->AddComponent<QuillonAnalytics>();
    // Gives the second component a frame to find the first one in place and remove itself.
    engine.Step();
    EXPECT_EQ(QuillonAnalytics::Instance, quillon);
    EXPECT_NE(quillon->GetEvent(LocalGameEventType::CLICK_SOLAR_PANEL_BUILDING), nullptr);
}

}  // namespace
