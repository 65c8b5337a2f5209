/*
 * Builds the table that ties remote configuration keys to the manager fields they set. The Manager
 * template turns a member pointer into a row: a name, a test that the manager exists, the keys and
 * a write function. Building the table reads no value and touches no manager; the loading scene
 * hands the rows to CrashlyticsInit, and their functions do the work when they are called. A write
 * goes straight through the manager's Instance, so it may run only while the row's test holds.
 */
#include "App/RemoteValueTable.h"

#include <stdexcept>
#include <string>

#include "Economy/Planets/StoryManager.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/Ref.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/InvariantNumber.h"
#include "Foundation/Config/ABTestsManager.h"
#include "Foundation/Config/CrashlyticsInit.h"
#include "LiveOps/Boosts/DoubleEarningBoostManager.h"
#include "LiveOps/Snowman/SnowmanManager.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "LiveOps/Wheel/WheelOfFortuneManager.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/Seasonal/HalloweenSpiderManager.h"
#include "World/Turret/BoostManagement.h"

namespace Ondara::App {

namespace {

// Rows for one manager class, waited for through its Instance. A field's C++
// type decides how its value is narrowed (int, float or double).
template <typename M>
struct Manager {
    // A bare pointer, which is enough because the names given below are string literals.
    const char* name;

    // The other helpers all build their rows here. Both functions look Instance up when called and
    // do not store the manager, so a row made before its manager exists, or kept while the manager
    // is replaced, still reaches the current one.
    RemoteValueRow Row(std::vector<std::string> keys, std::function<void(M&, const CrashlyticsInit&)> write) const {
        // Tests only that Instance is set. The write function dereferences it without a second
        // look, so the test has to come first.
        return {name, [] { return M::Instance != nullptr; }, std::move(keys),
                [write = std::move(write)](const CrashlyticsInit& remote) { write(*M::Instance, remote); }};
    }

    // F is deduced from the member pointer, so an int field asks for FieldValue<int> and a double
    // field for FieldValue<double>. Changing a field's type in its class therefore changes the
    // conversion here with no edit to the table.
    template <typename F>
    RemoteValueRow Field(const std::string& key, F M::*field) const {
        // The key and the member pointer are captured by value, because the row outlives this call
        // and its arguments.
        return Row({key}, [key, field](M& manager, const CrashlyticsInit& remote) {
            manager.*field = remote.FieldValue<F>(key);
        });
    }

    // A field of a component the manager holds; the manager must hold it.
    template <typename D, typename F>
    RemoteValueRow Field(const std::string& key, Engine::Ref<D> M::*holder, F D::*field) const {
        // The holder is followed at write time, from the manager to its Ref to the held component,
        // so the component may be assigned after the table is built. The name is copied into the
        // closure for the error message.
        return Row({key}, [managerName = std::string(name), key, holder, field](M& manager, const CrashlyticsInit& remote) {
            D* held = (manager.*holder).Get();
            // An empty holder is an error and not a skipped row. The text names both sides, as in
            // "SpecialEventManager holds no display for christmas_packs_day0_cooldown_in_hours".
            if (held == nullptr) throw std::runtime_error(managerName + " holds no display for " + key);
            held->*field = remote.FieldValue<F>(key);
        });
    }

    // Two truth values passed, in this order, to one of the manager's methods.
    RemoteValueRow Flags(const std::string& first, const std::string& second, void (M::*take)(bool, bool)) const {
        // Both keys share one row so that the method is called once with the pair. Two bools can
        // be swapped without a compiler error, so the order of the keys has to match the method's
        // parameters.
        return Row({first, second}, [first, second, take](M& manager, const CrashlyticsInit& remote) {
            (manager.*take)(remote.GetBool(first), remote.GetBool(second));
        });
    }

    // A closing step of the manager's part, reading no key.
    RemoteValueRow Then(void (*step)(M&)) const {
        // The key list is empty, but the row still carries the test for the manager, as the step
        // needs a live one.
        return Row({}, [step](M& manager, const CrashlyticsInit&) { step(manager); });
    }
};

// Reports what the two fields hold when it runs, so it shows the remote values only if the rows
// that write them have run before.
void LogTransitionValues(AnimalCreator& wallet) {
    Engine::Log::Info("Transition Moon Value: " + Engine::Text::ToInvariantString(wallet.increaseTransitionForMoon));
    Engine::Log::Info("Transition Ambria Value: " + Engine::Text::ToInvariantString(wallet.increaseTransitionForAmbria));
}

}  // namespace

std::vector<RemoteValueRow> RemoteValueTable() {
    // These helpers are locals and are gone when the table is returned. That is allowed because
    // the closures copy the names, keys and member pointers and do not capture the helper itself.
    // Each name is typed apart from its class, so a renamed class needs its string changed by
    // hand.
    const Manager<AnimalCreator> wallet{"AnimalCreator"};
    const Manager<StoryManager> story{"StoryManager"};
    const Manager<RocketAnimation> rocket{"RocketAnimation"};
    const Manager<Boosts::DoubleEarningBoostManager> doubleEarning{"DoubleEarningBoostManager"};
    const Manager<BoostManagement> turret{"BoostManagement"};
    const Manager<GameSiloManager> silo{"GameSiloManager"};
    const Manager<HalloweenSpiderManager> spiders{"HalloweenSpiderManager"};
    // Sets no field by itself: its one row passes two flags to a method.
    const Manager<ABTestsManager> abTests{"ABTestsManager"};
    // Its four rows write to the component held in christmasBadgeDisplay, so that reference must
    // be filled before they run, or the write throws.
    const Manager<SpecialEventManager> events{"SpecialEventManager"};
    const Manager<WheelOfFortuneManager> wheel{"WheelOfFortuneManager"};
    const Manager<SnowmanManager> snowman{"SnowmanManager"};
    const Manager<Tasks::Tutorial::TutorialManager> tutorial{"TutorialManager"};
    using Christmas = ChristmasBadgeDisplay;
    using Wheel = WheelOfFortuneManager;
    // The compiler checks the fields but not the keys, so a mistyped key still builds. No row
    // scales its value: the unit in a key such as turret_cooldown_in_hours has to be the unit the
    // field is kept in. The wallet's logging step stands after the wallet's fields, and moving it
    // up would put it ahead of the values it prints.
    return {
        wallet.Field("digging_rate", &AnimalCreator::diggingRateAsGramPerSec),
        wallet.Field("increase_transition_to_moon", &AnimalCreator::increaseTransitionForMoon),
        wallet.Field("increase_transition_to_ambria", &AnimalCreator::increaseTransitionForAmbria),
        wallet.Field("send_turret_notif_x_seconds_after_gem_reward_collect", &AnimalCreator::SendTurretNotifXSecondsAfterGemRewardCollect),
        wallet.Field("bullet_astronaut_spawn_chance", &AnimalCreator::bulletAstronautSpawnChance),
        wallet.Then(LogTransitionValues),
        story.Field("boost_notif_timer_in_seconds", &StoryManager::boostNotifTimer),
        story.Field("fastforward_notif_timer_in_seconds", &StoryManager::fastforwardNotifTimer),
        rocket.Field("rocket_speed", &RocketAnimation::rocketSpeed),
        doubleEarning.Field("double_earning_boost_cooldown_in_hours", &Boosts::DoubleEarningBoostManager::CooldownInHours),
        turret.Field("turret_active_cooldown_in_minutes", &BoostManagement::TurretActiveCooldownInMinutes),
        turret.Field("turret_cooldown_in_hours", &BoostManagement::TurretDailyCooldownInHours),
        turret.Field("turret_alert_cooldown_in_seconds", &BoostManagement::turretAlertCooldown),
        silo.Field("solar_panel_cooldown_in_seconds", &GameSiloManager::SolarPanelCooldownInSeconds),
        spiders.Field("halloween_spider_death_cooldown_in_seconds", &HalloweenSpiderManager::DeathCooldownInSeconds),
        spiders.Field("halloween_spider_suffering_duration_in_seconds", &HalloweenSpiderManager::SufferingDurationInSeconds),
        abTests.Flags("ab_turret_ad_gem75_randomad_double_triple", "ab_turret_ad_gem125_randomad_double_triple", &ABTestsManager::TurretAdGemRandomAdDoubleTriple),
        events.Field("christmas_packs_day0_cooldown_in_hours", &SpecialEventManager::christmasBadgeDisplay, &Christmas::ChristmasPackDay0CooldownInHours),
        events.Field("christmas_packs_day1_cooldown_in_hours", &SpecialEventManager::christmasBadgeDisplay, &Christmas::ChristmasPackDay1CooldownInHours),
        events.Field("christmas_packs_day2_cooldown_in_hours", &SpecialEventManager::christmasBadgeDisplay, &Christmas::ChristmasPackDay2CooldownInHours),
        events.Field("christmas_packs_day3_cooldown_in_hours", &SpecialEventManager::christmasBadgeDisplay, &Christmas::ChristmasPackDay3CooldownInHours),
        wheel.Field("wheel_daily_cooldown_in_hours", &Wheel::FreeDailyCooldownInHours),
        wheel.Field("wheel_daily_extra_spin_cooldown_in_hours", &Wheel::FreeDailyExtraSpinCooldownInHours),
        wheel.Field("wheel_daily_spin_amount", &Wheel::freeDailySpinAmount),
        wheel.Field("wheel_daily_extra_spin_amount", &Wheel::freeDailyExtraSpinAmount),
        wheel.Field("wheel_piggy_amount_low", &Wheel::lowPiggyAmount),
        wheel.Field("wheel_piggy_amount_mid", &Wheel::midPiggyAmount),
        wheel.Field("wheel_piggy_amount_high", &Wheel::highPiggyAmount),
        wheel.Field("wheel_gem_amount_low", &Wheel::lowGemAmount),
        wheel.Field("wheel_gem_amount_mid", &Wheel::midGemAmount),
        wheel.Field("wheel_gem_amount_high", &Wheel::highGemAmount),
        wheel.Field("wheel_spin_amount", &Wheel::spinAmount),
        wheel.Field("wheel_piggy_gem_chance_low", &Wheel::lowPiggyChance),
        wheel.Field("wheel_piggy_gem_chance_mid", &Wheel::midPiggyChance),
        wheel.Field("wheel_piggy_gem_chance_high", &Wheel::highPiggyChance),
        wheel.Field("wheel_gem_chance_low", &Wheel::lowGemChance),
        wheel.Field("wheel_gem_chance_mid", &Wheel::midGemChance),
        wheel.Field("wheel_gem_chance_high", &Wheel::highGemChance),
        wheel.Field("wheel_extra_spin_chance", &Wheel::extraSpinChance),
        wheel.Field("wheel_astro_clicker_chance", &Wheel::astroClickerChance),
        snowman.Field("snowman_mini_game_gem_reward_amount", &SnowmanManager::step4GemAmount),
        tutorial.Field("tutorial_boost_cooldown_in_seconds", &Tasks::Tutorial::TutorialManager::tutorialBoostCooldown),
    };
}

}  // namespace Ondara::App
