/*
 * Holds the balance tables of the game scene and turns them into the records the managers work on.
 * Short literal tables or a running multiplier give the numbers, and the helpers Basic and Epic
 * derive text ids and image paths from an item's name. Positions carry meaning: level, tier
 * number, planet index and mineral colour come from the index, so inserting or reordering entries
 * changes them. Apart from the constant tables nothing is shared between calls, as the records are
 * allocated anew.
 */
#include "Economy/EconomySceneData.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace Ondara {

namespace {

using BasicType = ResearchManager::ResearchType;
using EpicType = EpicResearchManager::EpicResearchType;

// The items whose effect takes a word more than their description; only these have an info button.
bool HasInfo(const std::string& name) {
    // The match is by exact name across both research kinds: the first two are basic items, the
    // other six epic ones. Renaming an item in the tables below without changing it here would
    // drop its info text.
    static const std::set<std::string> explained = {"Fleet Size", "Cloning", "Hold Button", "Multiple Upgrades",
                                                    "Astro'clock", "Lunar Communication", "Solar Storage", "Video Boost"};
    return explained.contains(name);
}

// The name is more than a label: it is the tail of the text ids and of the image path. "Cloning"
// gives "research_name_Cloning" and "research/Cloning", so a rename needs matching texts and an
// image.
std::shared_ptr<ResearchManager::ResearchModel> Basic(const std::string& name, BasicType type, float magnitude,
                                                      double cost, double constant, int maxLevel) {
    auto item = std::make_shared<ResearchManager::ResearchModel>();
    item->researchName = name;
    item->researchNameStringLocId = "research_name_" + name;
    item->researchDescriptionStringLocId = "research_desc_" + name;
    // Both info fields get the same id. For other items they keep their defaults.
    if (HasInfo(name)) item->researchInfoDescription = item->researchInfoStringLocId = "research_info_" + name;
    item->researchImage = "research/" + name;
    item->researchType = type;
    item->magnitudePerResearch = magnitude;
    item->researchCost = cost;
    item->researchConstant = constant;
    item->maxResearchNum = maxLevel;
    return item;
}

// Works like Basic with the prefix "epic", plus a second icon for the upgraded state: "Video
// Boost" uses "epic/Video Boost" and "epic/Video Boost_done". The magnitude is a double here but a
// float in Basic.
std::shared_ptr<EpicResearchManager::EpicResearchModel> Epic(const std::string& name, EpicType type, double magnitude,
                                                            double cost, double constant, int maxLevel,
                                                            bool confetti = false) {
    auto item = std::make_shared<EpicResearchManager::EpicResearchModel>();
    item->eResearchName = name;
    item->eResearchNameStringLocId = "epic_name_" + name;
    item->eResearchDescriptionStringLocId = "epic_desc_" + name;
    if (HasInfo(name)) item->researchInfoDescription = item->eResearchInfoStringLocId = "epic_info_" + name;
    item->eResearchImage = "epic/" + name;
    item->researchNormalIcon = "epic/" + name;
    item->researchUpgradedIcon = "epic/" + name + "_done";
    item->eResearchType = type;
    item->magnitudePerResearch = magnitude;
    item->eResearchCost = cost;
    item->eResearchConstant = constant;
    item->maxResearchNum = maxLevel;
    item->playConfetti = confetti;
    return item;
}

}  // namespace

std::vector<std::shared_ptr<GameColoniesManager::ColonyHouseModel>> EconomySceneData::ColonyTypes() {
    static constexpr std::array<double, 20> capacities = {10,   20,   35,   50,   75,   100,  150,  200,  300,   400,
                                                          600,  800,  1000, 1500, 2000, 3000, 4000, 6000, 8000, 10000};
    std::vector<std::shared_ptr<GameColoniesManager::ColonyHouseModel>> types;
    // The price is four times that of the type before: 100, 400, 1600, up to about 2.7e13 for type
    // 20. A type inserted in the middle therefore raises the price of those after it.
    double cost = 100;
    for (std::size_t i = 0; i < capacities.size(); ++i) {
        auto type = std::make_shared<GameColoniesManager::ColonyHouseModel>();
        // Levels count from 1 while the list counts from 0, so the type of level n is at index n -
        // 1.
        const int level = static_cast<int>(i) + 1;
        type->colonyName = "Colony " + std::to_string(level);
        type->colonyNameStringLocId = "colonielist_" + std::to_string(level);
        type->colonyNameLocId = ColonyListId(level);
        type->colonySprite = "colonies/colony" + std::to_string(level);
        type->colonyCapacity = capacities[i];
        type->colonyCost = cost;
        // The size grows evenly from 6 for the first type to 10.75 for the twentieth. The scene
        // builder derives the building's path from it.
        type->colonyMeasure = 6 + static_cast<float>(i) * 0.25f;
        types.push_back(std::move(type));
        cost *= 4;
    }
    return types;
}

std::vector<std::shared_ptr<ShippingManager::CarModel>> EconomySceneData::VehicleModels() {
    // Capacities and costs are paired by index: model 4 carries 12 and costs 15000. Both lengths
    // are fixed at 10, so a new model needs an entry in both.
    static constexpr std::array<double, 10> capacities = {1, 3, 6, 12, 25, 50, 100, 200, 400, 800};
    static constexpr std::array<double, 10> costs = {50, 400, 2500, 15000, 1e5, 7.5e5, 5e6, 4e7, 3e8, 2e9};
    std::vector<std::shared_ptr<ShippingManager::CarModel>> models;
    for (std::size_t i = 0; i < capacities.size(); ++i) {
        auto model = std::make_shared<ShippingManager::CarModel>();
        const std::string number = std::to_string(i + 1);
        model->carName = "Vehicle " + number;
        model->carNameStringLocId = "vehicle_" + number;
        model->carImage = "vehicles/vehicle" + number;
        model->carCapacity = capacities[i];
        model->carCost = costs[i];
        // The offset repeats every three models: 0, -2, -4, then 0 again for model 4.
        model->startPos = -2.0f * static_cast<float>(i % 3);
        models.push_back(std::move(model));
    }
    return models;
}

// The scene builder makes one building per entry, in this order, so the values should stay
// ascending and start at 0.
std::vector<int> EconomySceneData::ShippingStageLimits() { return {0, 30, 300, 3000, 30000}; }

// Each panel costs ten times the one before.
std::vector<double> EconomySceneData::SolarPanelCosts() { return {2500, 25000, 2.5e5, 2.5e6, 2.5e7, 2.5e8, 2.5e9}; }

// An effect type need not be unique to one item: "Mineral Value" in the first tier and "Deep
// Mineral Value" in the third share a type, with magnitudes 10 and 100. Code that looks an item up
// by type must expect more than one match.
std::vector<ResearchManager::TierModel> EconomySceneData::BasicResearchTiers() {
    std::vector<ResearchManager::TierModel> tiers(3);
    tiers[0].tierName = "Tier 1";
    tiers[0].tierSpec = {
        Basic("Mineral Value", BasicType::aIncreaseMineralValueByRate, 10, 100, 1.15, 25),
        Basic("Mining Speed", BasicType::bIncreaseAstronautMiningRate, 5, 150, 1.15, 25),
        Basic("Rocket Seats", BasicType::eIncreaseSpaceRocketCapacityByValue, 5, 120, 1.2, 20),
        Basic("Colony Space", BasicType::hIncreaseAllMiningSitesCapacityByRate, 10, 200, 1.18, 20),
        Basic("Vehicle Load", BasicType::iIncreaseVehicleCapacityByRate, 10, 180, 1.18, 20),
    };
    tiers[1].tierName = "Tier 2";
    tiers[1].tierSpec = {
        Basic("Fleet Size", BasicType::kIncreaseFleetSizeByValue, 1, 5000, 2.5, 10),
        Basic("Cloning", BasicType::fEachMiningSiteAddsAstronautByValue, 1, 2500, 1.3, 20),
        Basic("Rocket Flow", BasicType::cRocketFlowBonusByRate, 0.1f, 3000, 1.25, 10),
        Basic("Rocket Flow Max", BasicType::oMaxRocketFlowBonus, 0.5f, 4000, 1.35, 10),
        Basic("Vehicle Speed", BasicType::mIncreaseVehicleCapacityBySpeedRate, 10, 3500, 1.2, 20),
    };
    tiers[2].tierName = "Tier 3";
    tiers[2].tierSpec = {
        Basic("Mineral Doubler", BasicType::nDoublesMineralValueByValue, 1, 1e6, 10, 5),
        Basic("Rocket Replenish", BasicType::dSpaceRocketReplenishRate, 10, 2e5, 1.3, 10),
        Basic("Deep Mineral Value", BasicType::aIncreaseMineralValueByRate, 100, 5e6, 3, 5),
    };
    // The number is the index and not the one in the title: items of "Tier 1" get 0. It is set
    // after the lists are complete, so an item moved to another tier is numbered correctly by
    // itself.
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        for (auto& item : tiers[tier].tierSpec) item->tierNum = static_cast<int>(tier);
    }
    return tiers;
}

// Eight levels, starting at index 0 with a capacity of 1500; the last value is the bonus of 100.
EconomySceneData::GemCollectorTable EconomySceneData::GemCollectorLevels() {
    return {{1500, 2500, 4000, 6000, 9000, 13000, 18000, 25000}, 0, 100};
}

// One entry for each tier of BasicResearchTiers, in the same order. The first is 0; a new tier
// needs a new entry.
std::vector<int> EconomySceneData::BasicTierLocks() { return {0, 25, 75}; }

// Unlike the basic items, each epic item here has an effect type of its own. The two in "Unique"
// have a single level, a constant of 0 and confetti; the rest have several levels and no confetti.
std::vector<EpicResearchManager::TierModel> EconomySceneData::EpicResearchTiers() {
    std::vector<EpicResearchManager::TierModel> tiers(5);
    tiers[0].tierName = "Unique";
    tiers[0].tierSpec = {
        Epic("Hold Button", EpicType::vDeployAllAstronautOneClick, 1, 500, 0, 1, true),
        Epic("Multiple Upgrades", EpicType::uUnlockMultipleResearch, 1, 300, 0, 1, true),
    };
    tiers[1].tierName = "Super";
    tiers[1].tierSpec = {
        Epic("Astroclicker", EpicType::aAstroCreationSpeedByValueAsPerSec, 0.25, 40, 20, 8),
        Epic("Astro'clock", EpicType::tIncreaseRocketLaunchBonusDuration, 0.5, 60, 30, 4),
        Epic("Payment Technologies", EpicType::mIncreaseColonyValue, 10, 50, 25, 10),
    };
    tiers[2].tierName = "Rare";
    tiers[2].tierSpec = {
        Epic("Mineral Auctions", EpicType::iMineralValueByRate, 10, 30, 10, 20),
        Epic("Cave-Mining Tech", EpicType::nIncreaseMiningRatePerAstronaut, 10, 30, 10, 20),
        Epic("Greenhouse Plants", EpicType::cAstroRefreshByRate, 10, 30, 10, 10),
    };
    tiers[3].tierName = "Uncommon";
    tiers[3].tierSpec = {
        Epic("Space Real Estate", EpicType::eHenHousesCostReductionByRate, 5, 25, 10, 10),
        Epic("Cheaper Vehicles", EpicType::fCarCostReductionByRate, 5, 25, 10, 10),
        Epic("Cheaper Upgrades", EpicType::oResearchValueDecrease, 5, 25, 10, 10),
        Epic("Heavy Trucks", EpicType::lIncereaseCarCapacity, 10, 25, 10, 10),
    };
    tiers[4].tierName = "Common";
    tiers[4].tierSpec = {
        Epic("Lunar Communication", EpicType::kSciencePointBonus, 10, 20, 5, 10),
        Epic("Solar Efficiency", EpicType::dSolarPanelEfficiencyByRate, 10, 20, 5, 10),
        Epic("Solar Storage", EpicType::hSiloSavingTimeIncreaseByValueAsPerSilo, 30, 20, 5, 8),
        Epic("Video Boost", EpicType::bVideoBoostByValueAsSec, 600, 20, 5, 6),
        Epic("Meteor Price", EpicType::gMeteorPriceIncreaseByRate, 10, 15, 5, 10),
        Epic("Meteor Worth", EpicType::qIncreaseMeteorWorth, 10, 15, 5, 10),
        Epic("Portal Worth", EpicType::pIncreasePortalWorth, 10, 15, 5, 10),
        Epic("Rocket Bonus Max", EpicType::rIncreaseMaxRocketBonusByRate, 0.5, 20, 10, 6),
        Epic("Rocket Launch Bonus", EpicType::jRocketLauchBonus, 0.1, 20, 10, 6),
        Epic("Rocket Multiplier", EpicType::sRocketMultiplierBonusForLaunch, 0.1, 20, 10, 6),
        Epic("Meteor Frequency", EpicType::wMeteorsOccurFrequently, 10, 15, 5, 5),
    };
    return tiers;
}

namespace {

// Each planet's mineral a hue of its own, a golden-angle step from the last.
Engine::Color32 MineralColor(std::size_t planet) {
    // The hue lies on a circle of six sectors. Planet 1 gives 0.55 + 0.618, wrapped to 0.168 and
    // times 6 about 1.008, which is sector 1.
    const float hue = std::fmod(0.55f + 0.618034f * static_cast<float>(planet), 1.0f) * 6;
    // The share of the secondary channel, rising and falling between 0 and 1 within each pair of
    // sectors. For a hue of 1.008 it is about 0.992.
    const float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    const float rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    // The whole part of the hue picks the row; the remainder keeps the index inside the table even
    // if the product were rounded up to 6.
    const auto* c = rgb[static_cast<int>(hue) % 6];
    // Maps 0 to 90 and 1 to 255, so the result fits a byte and no channel gets very dark. Planet 1
    // ends up as (254, 255, 90).
    const auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(90 + 165 * v)); };
    return {channel(c[0]), channel(c[1]), channel(c[2]), 255};
}

// The road's light sand, tinted a little towards the planet's mineral.
Engine::Color RoadColor(Engine::Color32 mineral) {
    // Takes bytes and returns a share of 1: a sand red of 236 with a mineral red of 254 gives
    // (188.8 + 50.8) / 255, about 0.94.
    const auto mix = [](std::uint8_t sand, std::uint8_t tint) { return (0.8f * sand + 0.2f * tint) / 255; };
    return {mix(236, mineral.r), mix(222, mineral.g), mix(190, mineral.b), 1};
}

}  // namespace

std::vector<Planets::PlanetData> EconomySceneData::Planets() {
    // Paired by index with the minerals below; both arrays have a fixed length of 20.
    static constexpr std::array<const char*, 20> names = {
        "Terra", "Moon",    "Ambria", "Veltris", "Kharon", "Nysa",   "Orpheon", "Talos",  "Ceyra",  "Drakon",
        "Elyra", "Fenris",  "Gaion",  "Helion",  "Iskar",  "Junara", "Keplos",  "Lumen",  "Myrr",   "Ondara"};
    static constexpr std::array<const char*, 20> minerals = {
        "Iron",    "Helium", "Ambrite", "Velite", "Obsidian", "Nysium",  "Orphite", "Talc",    "Ceyrium", "Drakite",
        "Elyrite", "Fenrite", "Gaiite", "Helite", "Iskarite", "Junite", "Keplite", "Lumite", "Myrrite", "Ondarite"};
    std::vector<Planets::PlanetData> planets;
    // The values run 2, 5, 12.5, 31.25 and so on, by a factor of 2.5. That series steps over 1,
    // which the header's rule asks for.
    double mineralValue = 2;
    double required = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        Planets::PlanetData planet;
        planet.name = names[i];
        planet.icon = std::string("planets/") + names[i];
        planet.mineralName = minerals[i];
        planet.mineralSprite = std::string("minerals/") + minerals[i];
        // The colour depends on the index, so a planet that changes place changes its mineral's
        // hue. The material has to be made before the road colour, which is read from it.
        planet.mineralMaterial = std::make_shared<Engine::Material>(Engine::Material{minerals[i], MineralColor(i)});
        planet.roadColor = RoadColor(planet.mineralMaterial->color);
        planet.mineralValue = mineralValue;
        planet.requiredColonyValue = required;
        planet.planetIndex = static_cast<int>(i);
        // The planet's name is also the name of its stored key, so renaming a planet makes the
        // game look under another key.
        planet.StoredKey = {names[i], true, Storage::StoredKeyType::INT};
        planets.push_back(std::move(planet));
        mineralValue *= 2.5;
        // Zero times 8 would stay 0, so the second planet is set to 1e5 directly. After that the
        // requirement grows eightfold: 8e5, 6.4e6 and so on.
        required = required == 0 ? 1e5 : required * 8;
    }
    return planets;
}

}  // namespace Ondara
