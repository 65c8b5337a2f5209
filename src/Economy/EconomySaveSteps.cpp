/*
 * Registers the economy's write callbacks with SaveManagerScript, filed under their SaveStep
 * values. AddEconomySaveSteps copies no game value itself: a callback reads its manager's fields
 * when it runs, and With supplies the manager and the writer as arguments. Balances, counters and
 * per-slot values go through different writer calls, and the solar step leaves the work to its
 * manager. The scene builder calls this last, once the managers have been created.
 */
#include "Economy/EconomySaveSteps.h"

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/SaveManagerScript.h"

namespace Ondara {

namespace {

using Storage::LocalData;

// Sizes the two key tables below and bounds the loops that walk them.
constexpr int COLONY_SLOTS = GameColoniesManager::SLOT_COUNT;

// Short for SaveManagerScript::WhileExists, to keep the table below one line a part.
template <typename T, typename Write>
SaveManagerScript::Step With(Write write) {
    // T cannot be deduced from the callback, so each entry names its manager type, while Write is
    // taken from the lambda passed in.
    return SaveManagerScript::WhileExists<T>(write);
}

}  // namespace

// The callbacks capture nothing and get the manager as an argument, so they stay valid after this
// function has returned.
void AddEconomySaveSteps() {
    using S = SaveStep;
    using W = SaveWriter;
    auto set = SaveManagerScript::SetStep;

    set(S::DIAMOND, With<AnimalCreator>([](W& w, AnimalCreator& m) { w.Amount(LocalData::Diamond, m.diamondNum); }));
    set(S::MINERAL, With<AnimalCreator>([](W& w, AnimalCreator& m) { w.Amount(LocalData::MineralKg, m.mineralAsKg); }));
    // Once the wallet holds its stored balance, a zero is a real balance (a
    // purchase spent it all) and must replace the old one.
    set(S::MONEY, With<AnimalCreator>([](W& w, AnimalCreator& m) { w.Amount(LocalData::Money, m.moneyNum, m.moneyInitialized); }));
    set(S::PRESTIGE_GATHERED, With<PrestigeManager>([](W& w, PrestigeManager& m) { w.Amount(LocalData::PrestigeGathered, m.prestigeGathered); }));
    set(S::PRESTIGE_STABLE, With<PrestigeManager>([](W& w, PrestigeManager& m) { w.Amount(LocalData::PrestigeStable, m.prestigeStable); }));
    set(S::LIFETIME_EARNINGS, With<StatsManager>([](W& w, StatsManager& m) { w.Amount(LocalData::LifetimeEarnings, m.lifetimeEarnings); }));
    set(S::LIFETIME_GEM_EARNINGS, With<StatsManager>([](W& w, StatsManager& m) { w.Amount(LocalData::LifeTimeGemEarnings, m.lifetimeGemEarnings); }));
    set(S::METEOR_TAKE_DOWNS, With<StatsManager>([](W& w, StatsManager& m) { w.Int(LocalData::MeteorTakedowns, m.meteorTakeDowns); }));
    set(S::TIME_TRAVEL_NUM, With<StatsManager>([](W& w, StatsManager& m) { w.Int(LocalData::TimeTravelNum, m.timeTravelNum); }));
    set(S::EPIC_RESEARCH_LEVELS, With<EpicResearchManager>([](W& w, EpicResearchManager& m) {
        // Every research item carries its own key, so a saved level follows the item even when it
        // moves to another tier or position.
        for (const auto& tier : m.tierList) {
            for (const auto& item : tier.tierSpec) {
                // Null entries and items without a key name are passed over, as there is no key to
                // store their level under.
                if (item != nullptr && !item->StoredKey.Key.empty()) w.Int(item->StoredKey, item->currentResearchNum);
            }
        }
    }));
    set(S::SILO_TUTORIAL, With<StoryManager>([](W& w, StoryManager& m) { w.Int(LocalData::SiloTutorialSitu, m.siloTutorialSitu); }));
    set(S::GEM_TUTORIAL, With<StoryManager>([](W& w, StoryManager& m) { w.Int(LocalData::GemTutorialSitu, m.gemTutorialSitu); }));
    set(S::GEM_REWARD, With<StoryManager>([](W& w, StoryManager& m) { w.Int(LocalData::GemRewardSitu, m.gemRewardSitu); }));
    set(S::ROCKET_TUTORIAL, With<StoryManager>([](W& w, StoryManager& m) { w.Int(LocalData::RocketTutorial, m.rocketTutorialSitu); }));
    set(S::COLONIES_TUTORIAL, With<StoryManager>([](W& w, StoryManager& m) { w.Int(LocalData::ColoniesTutorial, m.coloniesTutorialSitu); }));
    set(S::SHIPPING_TUTORIAL, With<StoryManager>([](W& w, StoryManager& m) { w.Int(LocalData::ShippingTutorial, m.shippingTutorialSitu); }));
    set(S::RESEARCH_TUTORIAL, With<StoryManager>([](W& w, StoryManager& m) { w.Int(LocalData::ResearchTutorial, m.researchTutorialSitu); }));
    set(S::TUTORIAL_PERM, With<StoryManager>([](W& w, StoryManager& m) { w.Int(LocalData::TutorialPerm, m.tutorialPerm); }));
    set(S::MAP, With<StoryManager>([](W& w, StoryManager& m) { w.Int(LocalData::Map, m.mapIndex); }));
    set(S::COLONY_POPULATIONS, With<GameColoniesManager>([](W& w, GameColoniesManager& m) {
        // The order ties keys to slots: index 2 is Colony2Pop and gets the population of
        // GetColony(2). With a larger SLOT_COUNT the extra entries would be null and the loop
        // below would dereference them, so add a key here together with a slot.
        const Storage::StoredKey* keys[COLONY_SLOTS] = {&LocalData::Colony0Pop, &LocalData::Colony1Pop, &LocalData::Colony2Pop, &LocalData::Colony3Pop};
        // Populations go through TruncatedInt, unlike the levels further down, which are handed to
        // Int as they are.
        for (int i = 0; i < COLONY_SLOTS; ++i) w.TruncatedInt(*keys[i], m.GetColony(i).colonyPopulation);
    }));
    set(S::VEHICLE_SIZE, With<ShippingManager>([](W& w, ShippingManager& m) { w.Int(LocalData::VehicleSize, m.createdVehicleSize); }));
    set(S::COLONY_LEVELS, With<GameColoniesManager>([](W& w, GameColoniesManager& m) {
        // The same pairing as for the populations: Colony3 gets the level of GetColony(3), and a
        // new slot needs a key here too.
        const Storage::StoredKey* keys[COLONY_SLOTS] = {&LocalData::Colony0, &LocalData::Colony1, &LocalData::Colony2, &LocalData::Colony3};
        for (int i = 0; i < COLONY_SLOTS; ++i) w.Int(*keys[i], m.GetColony(i).colonyLevel);
    }));
    set(S::VEHICLE_LEVELS, With<ShippingManager>([](W& w, ShippingManager& m) {
        for (const auto& spot : m.carSpotList) {
            // The key is chosen by spotIndex and not by the place in carSpotList, so the list may
            // have gaps or another order. The check has to come before the cast below, since -1 as
            // a size_t would be a huge index.
            if (spot == nullptr || spot->spotIndex < 0 || spot->spotIndex >= ShippingManager::MaxPossibleVehicleSize) continue;
            const Storage::StoredKey& key = m.vehicleStoredKeys[static_cast<std::size_t>(spot->spotIndex)];
            if (!key.Key.empty()) w.Int(key, spot->carLevel);
        }
    }));
    set(S::SOLAR_SNAPSHOT, With<GameSiloManager>([](W&, GameSiloManager& m) { m.SiloSaveValuesIfSettled(); }));
}

}  // namespace Ondara
