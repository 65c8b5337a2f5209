/*
 * Runs the start-up sequence that installs default config values, fetches remote ones and hands
 * them to the managers of the game scene, against a fake service and a captured log. A loading
 * scene creates the object under test and a game scene creates the managers that receive values,
 * so a test sets up the fake and the table first, then calls Start and EnterGame in that order.
 * The results are read from the managers' fields, the fake's call counts and the log lines. The
 * last test skips the hand-out and checks how single texts are read as numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Foundation/Config/CrashlyticsInit.h"
#include "support/FakeRemoteConfig.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Engine::Log;
using Ondara::CrashlyticsInit;
using Ondara::RemoteValueRow;

// Two managers of the game scene that take remote values.
struct Drill : Engine::SceneSingleton<Drill> {
    // These differ from the compiled-in defaults, 0.055 and 3, so a test can tell an untouched
    // field from one that was given its default.
    double rate = 1;
    int count = 4;
};
struct Pump : Engine::SceneSingleton<Pump> {
    float speed = 2;
};

// Builds one row of the hand-out table: the manager's name for the log, a check that it exists,
// the key, and the write. The write dereferences the instance without a test of its own, so it may
// only run once the check has returned true. The lambda holds its own copy of the function.
template <typename M>
RemoteValueRow Row(const std::string& manager, const std::string& key, std::function<void(M&, const CrashlyticsInit&)> write) {
    return {manager, [] { return M::Instance != nullptr; }, {key},
            [write](const CrashlyticsInit& remote) { write(*M::Instance, remote); }};
}

std::vector<RemoteValueRow> Table() {
    return {
        Row<Drill>("Drill", "digging_rate", [](Drill& d, const CrashlyticsInit& r) { d.rate = r.FieldValue<double>("digging_rate"); }),
        Row<Drill>("Drill", "halloween_spider_suffering_duration_in_seconds",
                   [](Drill& d, const CrashlyticsInit& r) { d.count = r.FieldValue<int>("halloween_spider_suffering_duration_in_seconds"); }),
        Row<Pump>("Pump", "rocket_speed", [](Pump& p, const CrashlyticsInit& r) { p.speed = r.FieldValue<float>("rocket_speed"); }),
    };
}

// The loading scene holds the start-up object; the game scene the drill, and the pump when asked.
class CrashlyticsInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake has to be in place before a scene creates the object that uses it.
        CrashlyticsInit::UseService(remote);
        // The scene builders run at load time and read the fixture's members then, so a test can
        // still change the table before Start and withPump before EnterGame.
        Engine::SceneManager::RegisterScene(0, "Loading", [this] {
            Engine::GameObject::Create("CrashlyticsInit")->AddComponent<CrashlyticsInit>(table);
        });
        Engine::SceneManager::RegisterScene(1, "Game", [this] {
            Engine::GameObject::Create("Drill")->AddComponent<Drill>();
            if (withPump) Engine::GameObject::Create("Pump")->AddComponent<Pump>();
        });
    }
    void Start() {
        Engine::SceneManager::LoadScene(0);
        engine.StepFrames(3);
    }
    void EnterGame() {
        Engine::SceneManager::LoadScene(1);
        engine.StepFrames(3);
    }
    std::vector<std::string> FirebaseLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) {
            // A prefix test: rfind from position 0 can match only at the start. The prefix is 11
            // characters long with its blank, and it is cut off.
            if (line.text.rfind("[Firebase] ", 0) == 0) lines.push_back(line.text.substr(11));
        }
        return lines;
    }

    // Declared before the engine, so it already captures while the engine is constructed and is
    // destroyed after it.
    LogCapture log;
    TestEngine engine;
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::vector<RemoteValueRow> table = Table();
    bool withPump = true;
};

TEST_F(CrashlyticsInitTest, AFailedFetchLogsOneErrorAndTheManagersKeepTheirOwnValues) {
    remote->fetchFailure = "no network";
    // Three outcomes can be told apart: 9 would be the remote value, 0.055 the compiled-in
    // default, and 1 is what the drill set itself.
    remote->remote = {{"digging_rate", "9"}};
    Start();
    EnterGame();
    engine.RunFor(2);

    const std::vector<std::string> expected{
        "Initializing default remote config values.", "Default remote config values initialized.",
        "Firebase has initialized.", "Fetching Firebase remote config values.",
        "An error occured while fetching Firebase remote config values. Exception: no network"};
    EXPECT_EQ(FirebaseLines(), expected);
    EXPECT_EQ(log.Count(Log::Level::ERROR), 1u);
    EXPECT_EQ(Drill::Instance->rate, 1);
    EXPECT_EQ(Drill::Instance->count, 4);
    EXPECT_TRUE(CrashlyticsInit::Instance->FirebaseInitialized());
    EXPECT_FALSE(CrashlyticsInit::Instance->RemoteConfigFetched());
    // The compiled-in texts stand behind the direct readers.
    EXPECT_EQ(CrashlyticsInit::Instance->GetString("boostsyaml"), Engine::Resources::LoadText("Ondara/Boosts/boosts"));
}

TEST_F(CrashlyticsInitTest, TheValuesWaitForTheGameSceneAndEachManagerThenReachTheirFields) {
    remote->remote = {{"digging_rate", "0,075"}, {"halloween_spider_suffering_duration_in_seconds", "10.9"}, {"rocket_speed", "3.3"}};
    // Without the pump the hand-out stops at the third row, after both drill rows have been
    // written, and the fetch does not yet count as finished.
    withPump = false;
    Start();
    engine.RunFor(1);
    EXPECT_EQ(FirebaseLines().back(), "Waiting for loading scene to end.");

    EnterGame();
    EXPECT_EQ(Drill::Instance->rate, 0.075);
    EXPECT_EQ(Drill::Instance->count, 10) << "truncated toward zero";
    EXPECT_EQ(FirebaseLines().back(), "Waiting for Pump");
    EXPECT_FALSE(CrashlyticsInit::Instance->RemoteConfigFetched());

    engine.RunFor(1);
    auto* pump = Engine::GameObject::Create("Pump")->AddComponent<Pump>();
    // Creating the pump writes nothing by itself; the waiting sequence notices it in the next
    // frame.
    EXPECT_EQ(pump->speed, 2);
    engine.Step();
    // The field is a float, so it is compared with 3.3f; the double 3.3 is a different number.
    EXPECT_EQ(pump->speed, 3.3f);
    EXPECT_TRUE(CrashlyticsInit::Instance->RemoteConfigFetched());
    const std::vector<std::string> lines = FirebaseLines();
    // The drill has two rows but its waiting line appears once in this tail.
    const std::vector<std::string> tail(lines.end() - 5, lines.end());
    const std::vector<std::string> expected{"Firebase remote config values fetched.", "Waiting for loading scene to end.",
                                            "Waiting for Drill", "Waiting for Pump", "Remote config values loaded."};
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(log.Count(Log::Level::ERROR), 0u);
}

TEST_F(CrashlyticsInitTest, ABadValueKeepsItsDefaultWithAWarningAndTheHandOutGoesOn) {
    // The compiled-in defaults: digging_rate 0.055, the suffering duration 3, rocket_speed 2.
    remote->remote = {{"digging_rate", "fast"}, {"halloween_spider_suffering_duration_in_seconds", "-2"}, {"rocket_speed", "1e39"}};
    Start();
    EnterGame();
    EXPECT_EQ(Drill::Instance->rate, 0.055);
    EXPECT_EQ(Drill::Instance->count, 3);
    EXPECT_EQ(Pump::Instance->speed, 2);
    EXPECT_TRUE(CrashlyticsInit::Instance->RemoteConfigFetched());
    for (const char* key : {"\"digging_rate\"", "\"halloween_spider_suffering_duration_in_seconds\"", "\"rocket_speed\""}) {
        EXPECT_TRUE(log.Contains(Log::Level::WARNING, key)) << key;
    }
}

TEST_F(CrashlyticsInitTest, AFailingWriteEndsTheHandOutThereWithOneError) {
    // Placed second, between the two drill rows, so one write comes before the failure and the
    // pump's after it. It is added before Start because the loading scene passes the table on when
    // it is built.
    table.insert(table.begin() + 1, RemoteValueRow{"Drill", [] { return true; }, {"url"},
                                                   [](const CrashlyticsInit&) { throw std::runtime_error("no display"); }});
    remote->remote = {{"digging_rate", "0.5"}, {"rocket_speed", "7"}};
    Start();
    EnterGame();
    engine.RunFor(1);
    EXPECT_EQ(Drill::Instance->rate, 0.5) << "written before the failure";
    EXPECT_EQ(Pump::Instance->speed, 2) << "after it";
    EXPECT_FALSE(CrashlyticsInit::Instance->RemoteConfigFetched());
    EXPECT_EQ(log.Count(Log::Level::ERROR), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, "Exception: handing out url: no display"));
}

TEST_F(CrashlyticsInitTest, WithoutItsDependenciesNothingIsFetchedButTheDefaultsStand) {
    remote->dependencyStatus = "UnavailableMissing";
    Start();
    EnterGame();
    EXPECT_EQ(remote->fetches, 0);
    // The defaults are installed even though the dependencies fail, which is why the direct reader
    // below still returns 0.055 while the drill keeps its 1.
    EXPECT_EQ(remote->defaultsInstalled, 1);
    EXPECT_FALSE(CrashlyticsInit::Instance->FirebaseInitialized());
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, "[Firebase] Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_EQ(CrashlyticsInit::Instance->ConvertDouble("digging_rate"), 0.055);
    EXPECT_EQ(Drill::Instance->rate, 1);
}

TEST_F(CrashlyticsInitTest, ASecondLoadingSceneDoesNotRunTheSequenceAgain) {
    Start();
    EnterGame();
    CrashlyticsInit* first = CrashlyticsInit::Instance;
    // The first run has to be complete, or the unchanged counts below would prove nothing.
    ASSERT_TRUE(first->RemoteConfigFetched());
    // Loading the scene again creates a second start-up object; the first one stays the instance
    // and the service is not called again.
    Start();
    EnterGame();
    EXPECT_EQ(CrashlyticsInit::Instance, first);
    EXPECT_EQ(remote->defaultsInstalled, 1);
    EXPECT_EQ(remote->fetches, 1);
    EXPECT_EQ(Drill::Instance->rate, 1) << "the new scene's manager keeps its own value";
}

TEST_F(CrashlyticsInitTest, NumbersAreReadWithACommaAsPointAndRefusedWhenTheFieldCannotHoldThem) {
    Start();
    const double DEFAULT = 0.055;  // "digging_rate"
    // The direct reader accepts what the typed one refuses: -3 is returned by ConvertDouble but
    // replaced by the default for a field. The range depends on the field's type: 3e9 fits a float
    // but exceeds the int maximum of 2147483647, and 1e39 fits only a double. With a comma read as
    // the point, 1,000.5 has two points and is no number.
    const struct {
        const char* text;
        double asDouble;  // ConvertDouble
        double forDouble;
        int forInt;
        float forFloat;
    } cases[] = {
        {"0,075", 0.075, 0.075, 0, 0.075f},
        {" 12.5 ", 12.5, 12.5, 12, 12.5f},
        {"10.9", 10.9, 10.9, 10, 10.9f},
        {"-3", -3, DEFAULT, 0, static_cast<float>(DEFAULT)},
        {"3e9", 3e9, 3e9, 0, 3e9f},
        {"1e39", 1e39, 1e39, 0, static_cast<float>(DEFAULT)},
        {"fast", DEFAULT, DEFAULT, 0, static_cast<float>(DEFAULT)},
        {"", DEFAULT, DEFAULT, 0, static_cast<float>(DEFAULT)},
        {"1,000.5", DEFAULT, DEFAULT, 0, static_cast<float>(DEFAULT)},
        {"NaN", DEFAULT, DEFAULT, 0, static_cast<float>(DEFAULT)},
        {"Infinity", DEFAULT, DEFAULT, 0, static_cast<float>(DEFAULT)},
    };
    for (const auto& row : cases) {
        // Set directly as the active values, so each text is read without another fetch.
        remote->active = {{"digging_rate", row.text}};
        const CrashlyticsInit& init = *CrashlyticsInit::Instance;
        EXPECT_EQ(init.ConvertDouble("digging_rate"), row.asDouble) << row.text;
        EXPECT_EQ(init.FieldValue<double>("digging_rate"), row.forDouble) << row.text;
        EXPECT_EQ(init.FieldValue<int>("digging_rate"), row.forInt) << row.text << " (its default truncates to 0)";
        EXPECT_EQ(init.FieldValue<float>("digging_rate"), row.forFloat) << row.text;
    }
    // A value read for a key without a numeric default is a fault of the caller.
    EXPECT_THROW(CrashlyticsInit::Instance->ConvertDouble("url"), std::invalid_argument);
}

}  // namespace
}  // namespace Testing
