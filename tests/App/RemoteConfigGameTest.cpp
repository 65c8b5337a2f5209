/*
 * Checks the way of remote configuration values from a JSON file in the data folder to the manager
 * fields and on to the economy. Game writes the file, starts the app on a manual clock and plants
 * a small colony; the tests then play until CrashlyticsInit reports the values as fetched and read
 * the fields. One table of keys and field readers is compared with the game's own table, so
 * neither can grow alone. Other tests cover a start without a file, a second loading scene, the
 * choice of the backend address and the effect on a minute of income.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "App/RemoteValueTable.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Platform/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Config/ABTestsManager.h"
#include "Foundation/Config/CrashlyticsInit.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Boosts/DoubleEarningBoostManager.h"
#include "LiveOps/Snowman/SnowmanManager.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "LiveOps/Wheel/WheelOfFortuneManager.h"
#include "Network/NetworkManager.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/Seasonal/HalloweenSpiderManager.h"
#include "World/Turret/BoostManagement.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace Ondara::App {
namespace {

using Engine::Log;
using Storage::LocalData;
using Storage::LocalDatabase;

// A headless game on its own data folder, its device clock passing with game
// time, with remote_config.json holding `remoteConfig` (none when empty) and a
// colony of ten astronauts.
class Game {
public:
    // The comma operator writes the file before GameApp is constructed, so the configuration is in
    // place when the app starts. The first frame creates the key store, and the policy and colony
    // keys are set before the game scene is built and reads them.
    explicit Game(const Testing::TempDir& data, const std::string& remoteConfig = "", std::string backendUrl = "")
        : app((WriteConfig(data, remoteConfig), AppOptions{true, 0, data.path().string(), std::move(backendUrl)})) {
        app.runtime().SetClockSource(&clock);
        Step();
        LocalDatabase& store = *LocalDatabase::Instance;
        store.Set(LocalData::Policy, 1);
        store.Set(LocalData::Colony0, 1);
        store.Set(LocalData::Colony0Pop, 10);
    }
    // Shuts the app down while the clock still exists, then closes the log. The tests declare the
    // data folder before the game, so the folder is removed last.
    ~Game() {
        app.Shutdown();
        Log::CloseFile();
    }

    void Step() {
        clock.Advance(Engine::TimeSpan::FromSeconds(GameApp::FRAME_SECONDS));
        app.runtime().Step(GameApp::FRAME_SECONDS);
    }
    void Play(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }
    // Tests the condition before each frame and once more after the last, so a condition met by
    // the final frame still counts. The result is false when the time runs out, and a condition
    // that already holds costs no frame.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The game scene runs and the remote values have been handed out.
    bool PlayUntilHandedOut() {
        // The pointer is tested first because the condition is already asked before the loading
        // scene has created its managers. False after 20 s means that nothing was handed out.
        return PlayUntil([] { return CrashlyticsInit::Instance != nullptr && CrashlyticsInit::Instance->RemoteConfigFetched(); }, 20);
    }

    // Declared before the app, so it is built first and destroyed last; the runtime keeps a
    // pointer to it.
    Engine::ManualClockSource clock{Engine::DateTime(2026, 12, 18, 12, 0, 0, Engine::DateTimeKind::UTC)};
    GameApp app;

private:
    // Returns a value only so that the call can stand in the constructor's initializer. An empty
    // string writes no file at all, which is a different case from "{}", a file without values.
    // The temporary stream is closed at the end of the statement, so the text is complete on disk
    // before the app reads it.
    static int WriteConfig(const Testing::TempDir& data, const std::string& remoteConfig) {
        if (!remoteConfig.empty()) std::ofstream(data / REMOTE_CONFIG_FILE_NAME) << remoteConfig;
        return 0;
    }
};

std::size_t CountLines(const Testing::LogCapture& log, Log::Level level, const std::string& part) {
    std::size_t count = 0;
    // Adds 1 for a line that has exactly this level and contains the part, and 0 for any other.
    for (const auto& line : log.Lines()) count += line.level == level && line.text.find(part) != std::string::npos;
    return count;
}

TEST(RemoteConfigGameTest, AnOfflineFirstStartPlaysOnTheManagersOwnValues) {
    Testing::LogCapture log;
    Testing::TempDir data;
    Game game(data);
    // Waits for the spider manager as well, since its field is read below and the scene check
    // alone does not prove that it exists.
    ASSERT_TRUE(game.PlayUntil([] { return SceneHelper::IsGameScene() && HalloweenSpiderManager::Instance != nullptr; }, 10));
    game.Play(3);

    EXPECT_EQ(CountLines(log, Log::Level::ERROR, "[Firebase] An error occured while fetching Firebase remote config values."), 1u);
    // Together with the line above, this shows that the failed fetch is the one error reported
    // under this tag.
    EXPECT_EQ(CountLines(log, Log::Level::ERROR, "[Firebase]"), 1u);
    EXPECT_EQ(CountLines(log, Log::Level::INFO, "[Firebase] Waiting for"), 0u);
    EXPECT_FALSE(CrashlyticsInit::Instance->RemoteConfigFetched());
    EXPECT_EQ(HalloweenSpiderManager::Instance->SufferingDurationInSeconds, 4) << "not the remote default 3";
    EXPECT_EQ(Network::NetworkManager::Instance->NetworkRootUrl(), "") << "no backend: the game plays offline";
}

// Every numeric key the hand-out reads, with the field it reaches.
struct Reach {
    const char* key;
    // The type of the field in the game, which decides how the sent number is narrowed before it
    // is compared.
    enum Kind { DOUBLE, FLOAT, INT } kind;
    // A function and not a pointer, because the table is built before the game exists; the manager
    // is looked up when the value is read.
    std::function<double()> field;
};

std::vector<Reach> Reaches() {
    // These two helpers are captured by copy in the rows below, because the list outlives this
    // function.
    auto wheel = [] { return WheelOfFortuneManager::Instance; };
    // The Christmas values sit on an object that the event manager refers to, so the reader goes
    // through that reference when it is called.
    auto christmas = [] { return SpecialEventManager::Instance->christmasBadgeDisplay.Get(); };
    return {
        {"digging_rate", Reach::DOUBLE, [] { return AnimalCreator::Instance->diggingRateAsGramPerSec; }},
        {"increase_transition_to_moon", Reach::DOUBLE, [] { return AnimalCreator::Instance->increaseTransitionForMoon; }},
        {"increase_transition_to_ambria", Reach::DOUBLE, [] { return AnimalCreator::Instance->increaseTransitionForAmbria; }},
        {"send_turret_notif_x_seconds_after_gem_reward_collect", Reach::DOUBLE,
         [] { return AnimalCreator::Instance->SendTurretNotifXSecondsAfterGemRewardCollect; }},
        {"bullet_astronaut_spawn_chance", Reach::DOUBLE, [] { return AnimalCreator::Instance->bulletAstronautSpawnChance; }},
        {"boost_notif_timer_in_seconds", Reach::DOUBLE, [] { return StoryManager::Instance->boostNotifTimer; }},
        {"fastforward_notif_timer_in_seconds", Reach::DOUBLE, [] { return StoryManager::Instance->fastforwardNotifTimer; }},
        {"rocket_speed", Reach::FLOAT, [] { return RocketAnimation::Instance->rocketSpeed; }},
        {"double_earning_boost_cooldown_in_hours", Reach::DOUBLE, [] { return Boosts::DoubleEarningBoostManager::Instance->CooldownInHours; }},
        {"turret_active_cooldown_in_minutes", Reach::DOUBLE, [] { return BoostManagement::Instance->TurretActiveCooldownInMinutes; }},
        {"turret_cooldown_in_hours", Reach::DOUBLE, [] { return BoostManagement::Instance->TurretDailyCooldownInHours; }},
        {"turret_alert_cooldown_in_seconds", Reach::DOUBLE, [] { return BoostManagement::Instance->turretAlertCooldown; }},
        {"solar_panel_cooldown_in_seconds", Reach::DOUBLE, [] { return GameSiloManager::Instance->SolarPanelCooldownInSeconds; }},
        {"halloween_spider_death_cooldown_in_seconds", Reach::INT, [] { return HalloweenSpiderManager::Instance->DeathCooldownInSeconds; }},
        {"halloween_spider_suffering_duration_in_seconds", Reach::INT,
         [] { return HalloweenSpiderManager::Instance->SufferingDurationInSeconds; }},
        {"christmas_packs_day0_cooldown_in_hours", Reach::DOUBLE, [=] { return christmas()->ChristmasPackDay0CooldownInHours; }},
        {"christmas_packs_day1_cooldown_in_hours", Reach::DOUBLE, [=] { return christmas()->ChristmasPackDay1CooldownInHours; }},
        {"christmas_packs_day2_cooldown_in_hours", Reach::DOUBLE, [=] { return christmas()->ChristmasPackDay2CooldownInHours; }},
        {"christmas_packs_day3_cooldown_in_hours", Reach::DOUBLE, [=] { return christmas()->ChristmasPackDay3CooldownInHours; }},
        {"wheel_daily_cooldown_in_hours", Reach::DOUBLE, [=] { return wheel()->FreeDailyCooldownInHours; }},
        {"wheel_daily_extra_spin_cooldown_in_hours", Reach::DOUBLE, [=] { return wheel()->FreeDailyExtraSpinCooldownInHours; }},
        {"wheel_daily_spin_amount", Reach::DOUBLE, [=] { return wheel()->freeDailySpinAmount; }},
        {"wheel_daily_extra_spin_amount", Reach::DOUBLE, [=] { return wheel()->freeDailyExtraSpinAmount; }},
        {"wheel_piggy_amount_low", Reach::DOUBLE, [=] { return wheel()->lowPiggyAmount; }},
        {"wheel_piggy_amount_mid", Reach::DOUBLE, [=] { return wheel()->midPiggyAmount; }},
        {"wheel_piggy_amount_high", Reach::DOUBLE, [=] { return wheel()->highPiggyAmount; }},
        {"wheel_gem_amount_low", Reach::DOUBLE, [=] { return wheel()->lowGemAmount; }},
        {"wheel_gem_amount_mid", Reach::DOUBLE, [=] { return wheel()->midGemAmount; }},
        {"wheel_gem_amount_high", Reach::DOUBLE, [=] { return wheel()->highGemAmount; }},
        {"wheel_spin_amount", Reach::DOUBLE, [=] { return wheel()->spinAmount; }},
        {"wheel_piggy_gem_chance_low", Reach::DOUBLE, [=] { return wheel()->lowPiggyChance; }},
        {"wheel_piggy_gem_chance_mid", Reach::DOUBLE, [=] { return wheel()->midPiggyChance; }},
        {"wheel_piggy_gem_chance_high", Reach::DOUBLE, [=] { return wheel()->highPiggyChance; }},
        {"wheel_gem_chance_low", Reach::DOUBLE, [=] { return wheel()->lowGemChance; }},
        {"wheel_gem_chance_mid", Reach::DOUBLE, [=] { return wheel()->midGemChance; }},
        {"wheel_gem_chance_high", Reach::DOUBLE, [=] { return wheel()->highGemChance; }},
        {"wheel_extra_spin_chance", Reach::DOUBLE, [=] { return wheel()->extraSpinChance; }},
        {"wheel_astro_clicker_chance", Reach::DOUBLE, [=] { return wheel()->astroClickerChance; }},
        {"snowman_mini_game_gem_reward_amount", Reach::DOUBLE, [] { return SnowmanManager::Instance->step4GemAmount; }},
        {"tutorial_boost_cooldown_in_seconds", Reach::DOUBLE, [] { return Tasks::Tutorial::TutorialManager::Instance->tutorialBoostCooldown; }},
    };
}

TEST(RemoteConfigGameTest, EveryKeyHandedOutReachesItsFieldNarrowedToItsType) {
    const std::vector<Reach> reaches = Reaches();
    // The keys of the two A/B tests go to one call.
    const char* AB75 = "ab_turret_ad_gem75_randomad_double_triple";
    const char* AB125 = "ab_turret_ad_gem125_randomad_double_triple";
    // The two test flags have no row in the list, so they are added by hand to make the sets
    // comparable.
    std::set<std::string> covered{AB75, AB125};
    for (const Reach& reach : reaches) covered.insert(reach.key);
    std::set<std::string> handedOut;
    // The comparison works both ways: a key that is handed out without a reader here fails, and so
    // does a reader whose key is no longer handed out.
    for (const RemoteValueRow& row : RemoteValueTable()) handedOut.insert(row.keys.begin(), row.keys.end());
    EXPECT_EQ(covered, handedOut);

    // Each key its own value, 100.3 and up; every other one written with a comma.
    std::string file = "{";
    for (std::size_t i = 0; i < reaches.size(); ++i) {
        // Index 0 gives "100,3" and index 1 gives "101.3". Distinct numbers reveal two keys that
        // were swapped, and the alternation tries both decimal signs.
        std::string value = std::to_string(100 + i) + (i % 2 == 0 ? ",3" : ".3");
        file += Engine::Text::Concat({"\"", reaches[i].key, "\": \"", value, "\", "});
    }
    // Closes the object that the loop left open after a comma. One flag is off and the other is
    // written in capitals, so the reading of flags must ignore case.
    file += Engine::Text::Concat({"\"", AB75, "\": \"false\", \"", AB125, "\": \"TRUE\", \"url\": \"https://old.example.org\"}"});

    Testing::TempDir data;
    Game game(data, file);
    ASSERT_TRUE(game.PlayUntilHandedOut());
    for (std::size_t i = 0; i < reaches.size(); ++i) {
        // 100 + i is exact in a double, so adding 0.3 rounds once, to the same number that reading
        // the text gives; the comparison can be exact.
        const double sent = 100 + static_cast<double>(i) + 0.3;
        // The spider's death cooldown has index 13: 113.3 is sent and 113 is expected, as an int
        // drops the fraction. The rocket speed has index 7, so 107.3 is expected as the nearest
        // float, widened back to double.
        const double expected = reaches[i].kind == Reach::INT     ? static_cast<double>(100 + i)
                                : reaches[i].kind == Reach::FLOAT ? static_cast<double>(static_cast<float>(sent))
                                                                  : sent;
        EXPECT_EQ(reaches[i].field(), expected) << reaches[i].key;
    }
    // With the 75 flag off and the 125 flag on the multiplier is 3; the next test shows 2 when
    // neither flag is sent.
    EXPECT_EQ(ABTestsManager::Instance->randomAdMultiplier, 3);
    EXPECT_FALSE(ABTestsManager::Instance->seventyfive);
    EXPECT_TRUE(ABTestsManager::Instance->hundredtwentyfive);
    EXPECT_EQ(CrashlyticsInit::Instance->GetString("url"), "https://old.example.org") << "kept, though nobody reads it";
}

TEST(RemoteConfigGameTest, ACommaDecimalReachesTheIncomeLoopAndAbsentFlagsKeepTheirDefaults) {
    Testing::TempDir data;
    Game game(data, R"({"digging_rate": "0,075"})");
    ASSERT_TRUE(game.PlayUntilHandedOut());
    // One more frame lets the income loop work with the new rate, as the mining rate below is
    // computed from it.
    game.Step();
    EXPECT_EQ(AnimalCreator::Instance->diggingRateAsGramPerSec, 0.075);
    // The field holds grams and the statistic kilograms: 0.075 g per second are 0.000075 kg.
    EXPECT_DOUBLE_EQ(StatsManager::Instance->miningRate, 0.075 / 1000) << "a new game's research factors are 1";
    EXPECT_FALSE(CrashlyticsInit::Instance->GetBool("ab_turret_ad_gem75_randomad_double_triple"));
    EXPECT_FALSE(CrashlyticsInit::Instance->GetBool("ab_turret_ad_gem125_randomad_double_triple"));
    EXPECT_EQ(ABTestsManager::Instance->randomAdMultiplier, 2);
}

TEST(RemoteConfigGameTest, ASecondLoadingSceneKeepsTheFirstRunAndTheNewManagersTheirOwnValues) {
    // Capturing starts before the game does, so the counts below cover both loads.
    Testing::LogCapture log;
    Testing::TempDir data;
    Game game(data, R"({"halloween_spider_suffering_duration_in_seconds": "7"})");
    ASSERT_TRUE(game.PlayUntilHandedOut());
    EXPECT_EQ(HalloweenSpiderManager::Instance->SufferingDurationInSeconds, 7);
    const CrashlyticsInit* first = CrashlyticsInit::Instance;
    // The game scene already stands, so its handle is needed to tell the reloaded scene from this
    // one.
    const int before = Engine::SceneManager::GetActiveScene().handle;

    Engine::SceneManager::LoadScene(SceneHelper::LOADING_SCENE);
    ASSERT_TRUE(game.PlayUntil([&] { return SceneHelper::IsGameScene() && Engine::SceneManager::GetActiveScene().handle != before; }, 20));
    // Leaves time for a second hand-out to show itself, if there were one.
    game.Play(1);
    EXPECT_EQ(CrashlyticsInit::Instance, first);
    EXPECT_TRUE(first->RemoteConfigFetched());
    EXPECT_EQ(CountLines(log, Log::Level::INFO, "[Firebase] Initializing default remote config values."), 1u);
    EXPECT_EQ(CountLines(log, Log::Level::INFO, "[Firebase] Remote config values loaded."), 1u);
    // The file says 7, but the manager of the new scene has its own 4, because the values were
    // handed out once, to the first scene's managers.
    EXPECT_EQ(HalloweenSpiderManager::Instance->SufferingDurationInSeconds, 4);
}

TEST(RemoteConfigGameTest, ARemoteBackendAddressPassesTheHttpsCheckAndAGivenOneWins) {
    // Plain http to a remote host leaves the address empty, while the loopback address is accepted
    // over http. In the last row both are given, and the command-line option is the one used.
    const struct {
        const char* remoteUrl;
        const char* backendOption;
        const char* used;
    } cases[] = {
        {"http://backend.example.org", "", ""},
        {"http://127.0.0.1:9", "", "http://127.0.0.1:9"},
        {"http://127.0.0.1:9", "http://127.0.0.1:1", "http://127.0.0.1:1"},
    };
    for (const auto& row : cases) {
        Testing::TempDir data;
        Game game(data, Engine::Text::Concat({R"({"url_v3": ")", row.remoteUrl, "\"}"}), row.backendOption);
        ASSERT_TRUE(game.PlayUntil([] { return Network::NetworkManager::Instance != nullptr; }, 1));
        // The manager exists at this point; the extra frame lets the address reach it.
        game.Step();
        EXPECT_EQ(Network::NetworkManager::Instance->NetworkRootUrl(), row.used) << row.remoteUrl << " / " << row.backendOption;
    }
}

// Sixty seconds of a colony of ten after its rocket has emptied: the money
// earned, the mineral mined and the frame in which the rocket is back.
struct Minute {
    // Money and mineral are gains over the minute, while astronauts and multiplier are the values
    // at its end.
    double money = 0;
    double mineral = 0;
    double astronauts = 0;
    double multiplier = 0;
    // Stays at -1 if the rocket does not come back within the minute, which the test rejects
    // before it calculates with it.
    int tripFrames = -1;
};

Minute PlayAMinute(const std::string& remoteConfig) {
    Testing::TempDir data;
    Game game(data, remoteConfig);
    // A non-fatal check, because a fatal one can stand only in a function that returns void.
    EXPECT_TRUE(game.PlayUntilHandedOut());
    game.Play(2);
    AnimalCreator& wallet = *AnimalCreator::Instance;
    // Emptied by hand so that both runs begin their minute from the same rocket load, whatever
    // happened while loading. The starting amounts are read right after it, before another frame
    // can add to them.
    wallet.astronautInRocket = 0;
    const double money = wallet.moneyNum;
    const double mineral = wallet.mineralAsKg;
    Minute minute;
    for (int frame = 1; frame <= 60 * 60; ++frame) {
        game.Step();
        // Frames are counted from 1, and the first one that shows a multiplier above 1 is kept;
        // later frames leave it alone.
        if (minute.tripFrames < 0 && wallet.astroMultiplier > 1) minute.tripFrames = frame;
    }
    minute.money = wallet.moneyNum - money;
    minute.mineral = wallet.mineralAsKg - mineral;
    minute.astronauts = wallet.astronautNum;
    minute.multiplier = wallet.astroMultiplier;
    return minute;
}

TEST(RemoteConfigGameTest, AFasterRocketAndARicherSoilShowInAMinuteOfTheEconomy) {
    // An object without values still counts as a fetched configuration, so this run plays on the
    // remote defaults, with a digging rate of 0.055.
    const Minute defaults = PlayAMinute("{}");
    // 0.11 is twice the default rate, so the mineral should double. The speed comes as a JSON
    // number and the rate as text with a comma.
    const Minute tuned = PlayAMinute(R"({"rocket_speed": 4, "digging_rate": "0,11"})");
    ASSERT_GT(defaults.tripFrames, 0);
    ASSERT_GT(tuned.tripFrames, 0);
    // The ratios below hold only if both runs have the same population and the same multiplier, so
    // a difference here ends the test.
    ASSERT_EQ(defaults.astronauts, tuned.astronauts);
    ASSERT_EQ(defaults.multiplier, tuned.multiplier);

    // Mined mineral follows the digging rate alone.
    EXPECT_NEAR(tuned.mineral / defaults.mineral, 0.11 / 0.055, 1e-9);
    // The faster rocket is back sooner, and the multiplier it brings pays for longer:
    // money = rate x (frames before the trip + multiplier x frames after it).
    EXPECT_LT(tuned.tripFrames, defaults.tripFrames);
    const double frames = 60 * 60;
    // Counts the frame of the return as already multiplied. With a return in frame 600 and a
    // multiplier of 2, 599 frames count once and 3001 count twice, which makes 6601.
    auto weight = [&](const Minute& run) { return (run.tripFrames - 1) + run.multiplier * (frames - run.tripFrames + 1); };
    // The rate per frame cancels out, leaving the doubled digging rate times the ratio of the two
    // weights.
    EXPECT_NEAR(tuned.money / defaults.money, 0.11 / 0.055 * weight(tuned) / weight(defaults), 1e-9);
}

}  // namespace
}  // namespace Ondara::App
