/*
 * Drives the save manager with simulated frames and checks how often a copy reaches the
 * preferences. The fixture installs a session check and one save step that writes a rising
 * counter, so the stored number shows which copy was written last. Tests move time forward and
 * then trigger copies in three ways: by the periodic turn, by an application event or by a direct
 * call. Later tests swap in preferences that refuse writes, wrap a copy in a larger transaction,
 * or register steps that throw, to pin what is logged and what survives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/MemoryPreferencesStore.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Ondara {
namespace {

using Storage::LocalData;
using Storage::LocalDatabase;

// The save cycle with one step that writes a counter, so each copy shows.
class SaveManagerScriptTest : public ::testing::Test {
protected:
    // The session check and the step are set through static functions, so they are in place before
    // the component that uses them is added.
    SaveManagerScriptTest() {
        store = Engine::GameObject::Create("LocalDatabase")->AddComponent<LocalDatabase>();
        // Captures this and not the flag's value, so a test can change sessionExists halfway and
        // the next check sees it.
        SaveManagerScript::SetSessionCheck([this] { return sessionExists; });
        SaveManagerScript::SetStep(SaveStep::METEOR_TAKE_DOWNS, [this](SaveWriter& out) {
            out.Int(LocalData::MeteorTakedowns, ++copies);
        });
        save = Engine::GameObject::Create("SaveManagerScript")->AddComponent<SaveManagerScript>();
    }

    // Game time and the device's monotonic clock pass together, as on a phone.
    void Play(double seconds) {
        // Adding 0.5 rounds to the nearest frame, since a product that lands just under a whole
        // number would otherwise lose one: 9.9 s gives 594 frames and 0.1 s gives 6, together
        // exactly 600.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the step, so the frame already sees the time it stands for.
            engine.clock().Advance(Engine::TimeSpan::FromSeconds(1.0 / 60));
            engine.Step();
        }
    }
    // Reads the preference key directly and not through the store, so a copy counts only once it
    // has been written out. A missing key reads as 0.
    int Stored() { return engine.preferences().GetInt("meteortakedowns").value_or(0); }

    // The constructor body creates game objects, so the engine has to be a member that is already
    // built by then.
    Testing::TestEngine engine;
    LocalDatabase* store = nullptr;
    SaveManagerScript* save = nullptr;
    bool sessionExists = true;
    // Counts the runs of the step, including those whose write is refused, so it can run ahead of
    // Stored().
    int copies = 0;
};

TEST_F(SaveManagerScriptTest, CopiesEveryTenSecondsOfGameTimeTheFirstAfterTen) {
    Play(9.9);
    EXPECT_EQ(Stored(), 0);
    Play(0.2);
    EXPECT_EQ(Stored(), 1);
    Play(10);
    EXPECT_EQ(Stored(), 2);
    engine.SetTimeScale(0);  // game time stopped: no periodic copy
    // The clock still advances by 30 s here, so a periodic turn driven by device time would make
    // further copies.
    Play(30);
    EXPECT_EQ(Stored(), 2);
}

// The game may end after a pause, a focus loss or a quit: their copy always
// runs. A return (resume, focus gained) is held back like the periodic copy.
TEST_F(SaveManagerScriptTest, AppEventsCopyOnceTheSceneHasRunThreeSecondsLeavingOnesAlways) {
    using Send = void (*)(Engine::Runtime&);
    // The always flag lifts only the ten-second spacing. The three-second start applies to all
    // five events, which is why each of them leaves the count at 0 at 2 s.
    const struct {
        const char* name;
        Send send;
        bool always;
    } events[] = {
        {"pause", [](Engine::Runtime& r) { r.SendApplicationPause(true); }, true},
        {"resume", [](Engine::Runtime& r) { r.SendApplicationPause(false); }, false},
        {"focus lost", [](Engine::Runtime& r) { r.SendApplicationFocus(false); }, true},
        {"focus gained", [](Engine::Runtime& r) { r.SendApplicationFocus(true); }, false},
        {"quit", [](Engine::Runtime& r) { r.SendApplicationQuit(); }, true},
    };
    for (const auto& event : events) {
        SCOPED_TRACE(event.name);
        // A separate engine for each event lets scene time and the count start from zero, so every
        // row follows the same timeline.
        Testing::TestEngine fresh;
        auto* freshStore = Engine::GameObject::Create("LocalDatabase")->AddComponent<LocalDatabase>();
        (void)freshStore;
        int count = 0;
        SaveManagerScript::SetSessionCheck([] { return true; });
        // The step holds a reference to this pass's count, so the next pass has to register its
        // own step before its engine runs.
        SaveManagerScript::SetStep(SaveStep::MAP, [&count](SaveWriter& out) { out.Int(LocalData::Map, ++count); });
        Engine::GameObject::Create("SaveManagerScript")->AddComponent<SaveManagerScript>();
        auto play = [&fresh](double seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
                fresh.clock().Advance(Engine::TimeSpan::FromSeconds(1.0 / 60));
                fresh.Step();
            }
        };
        play(2);
        event.send(fresh.runtime());
        EXPECT_EQ(count, 0) << "at 2 s";
        play(1);
        event.send(fresh.runtime());
        EXPECT_EQ(count, 1) << "at 3 s";
        play(5);
        event.send(fresh.runtime());
        EXPECT_EQ(count, event.always ? 2 : 1) << "5 s after the last copy";
        // The periodic turn at 10 s falls in this stretch and adds nothing, because the last copy
        // was at 8 s for the leaving events and at 3 s for the others. At 13 s even a held-back
        // event is due again, ten seconds after 3 s.
        play(5);
        event.send(fresh.runtime());
        EXPECT_EQ(count, event.always ? 3 : 2) << "10 s after the first";
        const int afterEvents = count;
        play(9);
        EXPECT_EQ(count, afterEvents) << "the periodic copy at 20 s is within 10 s of the event's copy at 13 s";
        // This reaches 32 s. The turn at 30 s is 17 s after the copy at 13 s, so it goes through.
        play(10);
        EXPECT_EQ(count, afterEvents + 1);
    }
}

// A direct call has no three-second start: the first one copies before any frame has run. At
// exactly 600 frames the spacing is over. Whether the periodic turn or the call makes that second
// copy, the other is held back and the count is 2.
TEST_F(SaveManagerScriptTest, ADirectCallWithinTenSecondsOfACopyIsHeldBack) {
    save->SetSceneToSave();
    EXPECT_EQ(Stored(), 1);
    Play(9.9);
    save->SetSceneToSave();  // the cloud upload asks too
    EXPECT_EQ(Stored(), 1);
    Play(0.1);
    save->SetSceneToSave();
    EXPECT_EQ(Stored(), 2);
}

// The device clock set back (by hand, or at the end of daylight saving) must not stop saving.
TEST_F(SaveManagerScriptTest, AClockSetBackDoesNotStopPeriodicSaving) {
    Play(10.1);
    ASSERT_EQ(Stored(), 1);
    // Both UTC and the local offset go back an hour. Spacing measured by either wall clock would
    // see the last copy in the future and hold back the next ones.
    engine.clock().SetUtcNow(engine.clock().UtcNow() - Engine::TimeSpan::FromHours(1));
    engine.clock().SetLocalOffset(engine.clock().LocalOffset() - Engine::TimeSpan::FromHours(1));
    Play(10);
    EXPECT_EQ(Stored(), 2);
    Play(10);
    EXPECT_EQ(Stored(), 3);
}

TEST_F(SaveManagerScriptTest, NoCopyDuringAPlanetChangeOrWithoutASession) {
    save->IsPlanetChanging = true;
    Play(10.1);
    // The direct call is tried as well as the periodic turn, since both must respect the planet
    // change and the session.
    save->SetSceneToSave();
    EXPECT_EQ(Stored(), 0);

    save->IsPlanetChanging = false;
    sessionExists = false;
    Play(10.1);
    save->SetSceneToSave();
    EXPECT_EQ(Stored(), 0);

    sessionExists = true;
    save->SetSceneToSave();
    EXPECT_EQ(Stored(), 1) << "a held-back copy does not count for the 10 s";
}

// A full disk: every refused copy is an error, and the first copy the store
// takes again holds everything that waited, also values that did not change.
TEST_F(SaveManagerScriptTest, ARefusedCopyIsAnErrorEveryTimeAndTheNextOneSavesWhatWaited) {
    auto memory = std::make_unique<Engine::MemoryPreferencesStore>();
    // The reference is taken before ownership moves to the engine. It stays valid because the move
    // hands over the pointer and leaves the object where it is.
    Engine::MemoryPreferencesStore& disk = *memory;
    engine.SetPreferences(std::move(memory));
    // The amount is the same on every copy, so a store that took a refused value as saved would
    // find no change later and never write it.
    SaveManagerScript::SetStep(SaveStep::MONEY, [](SaveWriter& out) { out.Amount(LocalData::Money, 75); });
    constexpr const char* REFUSED = "[SaveManagerScript] Game data could not be saved";
    constexpr const char* SAVED = "[SaveManagerScript] Game data saved.";
    auto count = [](const Testing::LogCapture& log, Engine::Log::Level level, const std::string& text) {
        int n = 0;
        // The conditional binds more loosely than the && chain, so a line adds 1 only when both
        // its level and its text match.
        for (const auto& line : log.Lines()) n += line.level == level && line.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    };

    disk.refuseWrites = true;
    {
        Testing::LogCapture log;
        Play(10.1);
        Play(10);
        EXPECT_EQ(count(log, Engine::Log::Level::ERROR, REFUSED), 2);
        EXPECT_EQ(count(log, Engine::Log::Level::INFO, SAVED), 0);
        EXPECT_FALSE(disk.HasKey("money"));
    }
    {
        // A copy inside a larger commit (a claim) is told that commit's fate.
        Testing::LogCapture log;
        {
            // The transaction ends with the inner block, while the log capture lives on in the
            // outer one and so receives the message that the commit causes.
            LocalDatabase::Transaction claim(*store);
            save->SaveNow();
            EXPECT_EQ(log.Lines().size(), 0u) << "nothing is known before the claim commits";
        }
        EXPECT_EQ(count(log, Engine::Log::Level::ERROR, REFUSED), 1);
    }

    disk.refuseWrites = false;
    Testing::LogCapture log;
    Play(20);
    EXPECT_GE(count(log, Engine::Log::Level::INFO, SAVED), 1);
    EXPECT_EQ(count(log, Engine::Log::Level::ERROR, REFUSED), 0);
    EXPECT_EQ(disk.GetString("money"), "75") << "unchanged since the refused copies, and still written";
    // The number on disk equals all runs of the step, refused ones included, so the last value was
    // written and not merely a count of successes.
    EXPECT_EQ(Stored(), copies);
    EXPECT_EQ(store->GetInt(LocalData::MeteorTakedowns), copies);
}

TEST_F(SaveManagerScriptTest, StepsRunInTheirOrderInOneCommitAndAFaultyOneCostsNothingElse) {
    std::vector<std::string> order;
    // Registered as vehicles, money, map but expected to run as money, map, vehicles: the SaveStep
    // value sets the order, not the registration.
    SaveManagerScript::SetStep(SaveStep::VEHICLE_LEVELS, [&](SaveWriter& out) {
        order.push_back("vehicles");
        out.Int(LocalData::Colony3, 9);
    });
    SaveManagerScript::SetStep(SaveStep::MONEY, [&](SaveWriter& out) {
        order.push_back("money");
        out.Amount(LocalData::Money, 0);  // a zero amount is left out
        // The third argument makes a zero count as a value to write. Diamond therefore becomes
        // "0", while the zero for Money leaves the earlier 50 in place.
        out.Amount(LocalData::Diamond, 0, true);
    });
    SaveManagerScript::SetStep(SaveStep::MAP, [&](SaveWriter& out) {
        order.push_back("map");
        // Fractions are cut toward zero, so 12.9 gives 12 and -3.7 gives -3. A value beyond the
        // int range, such as 1e300, ends at the largest int.
        out.TruncatedInt(LocalData::Colony0Pop, 12.9);
        out.TruncatedInt(LocalData::Colony1Pop, -3.7);
        out.TruncatedInt(LocalData::Colony2Pop, 1e300);
        // Thrown after three writes, to show that those writes are kept and that the vehicle step
        // still runs.
        throw std::runtime_error("broken manager");
    });
    store->SetDouble(LocalData::Money, 50);
    Testing::LogCapture log;
    save->SetSceneToSave();

    EXPECT_EQ(order, (std::vector<std::string>{"money", "map", "vehicles"}));
    EXPECT_EQ(store->GetString(LocalData::Money), "50");
    EXPECT_EQ(store->GetString(LocalData::Diamond), "0");
    EXPECT_EQ(store->GetInt(LocalData::Colony0Pop), 12);
    EXPECT_EQ(store->GetInt(LocalData::Colony1Pop), -3);
    EXPECT_EQ(store->GetInt(LocalData::Colony2Pop), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetInt(LocalData::Colony3), 9);
    EXPECT_EQ(engine.preferences().GetString(LocalDatabase::LAST_KEY), "colony3");
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "broken manager"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::INFO, "[SaveManagerScript] Game data saved."));
}

}  // namespace
}  // namespace Ondara
