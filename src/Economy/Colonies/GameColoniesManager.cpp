/*
 * Keeps the colony slots and the catalogue of building types in step with the store, the scene and
 * the panel. OnEnable loads levels and populations and puts up the buildings through
 * UpgradeTheColonyHouse; Start sorts the catalogue, builds the panel lines and schedules the
 * research factor for the capacities. Update then refreshes prices, the occupancy bar and the
 * warnings. A level is a place in coloniesList counted from 1, so the order of that list gives
 * levels, prices and lines their meaning. Pause and quit write the populations back.
 */
#include "Economy/Colonies/GameColoniesManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Economy/EconomyMath.h"
#include "Economy/KeyStore.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Views/BuildingPathView.h"
#include "Economy/Views/ColonyDecorationsView.h"
#include "Economy/Views/ColonyLineView.h"
#include "Economy/Views/WarningBadges.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Economy/Widgets/StatsDisplay.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/InvariantNumber.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"

namespace Ondara {

namespace {

using Storage::LocalData;

// Without the research manager the factor is 1, which leaves costs at their catalogue value;
// CapacityFactor does the same for capacities.
double HouseCostFactor() {
    return EpicResearchManager::Instance != nullptr ? EpicResearchManager::Instance->eHenHousesCostReductionByRate : 1;
}

double CapacityFactor() {
    return ResearchManager::Instance != nullptr ? ResearchManager::Instance->hIncreaseAllMiningSitesCapacityByRate : 1;
}

std::string MoneyText(double amount) { return MoneyString::Instance().MoneyJustString(amount, 2); }

}  // namespace

// The place in the array ties a slot to its stored key, so reordering the entries would hand one
// colony's saved level to another. PopulationKey must keep the same slot order.
const Storage::StoredKey& GameColoniesManager::LevelKey(int slot) {
    static const Storage::StoredKey* const keys[SLOT_COUNT] = {&LocalData::Colony0, &LocalData::Colony1,
                                                               &LocalData::Colony2, &LocalData::Colony3};
    if (slot < 0 || slot >= SLOT_COUNT) throw std::out_of_range("No colony slot " + std::to_string(slot));
    return *keys[slot];
}

const Storage::StoredKey& GameColoniesManager::PopulationKey(int slot) {
    static const Storage::StoredKey* const keys[SLOT_COUNT] = {&LocalData::Colony0Pop, &LocalData::Colony1Pop,
                                                               &LocalData::Colony2Pop, &LocalData::Colony3Pop};
    if (slot < 0 || slot >= SLOT_COUNT) throw std::out_of_range("No colony slot " + std::to_string(slot));
    return *keys[slot];
}

// The pointers lead into coloniesHouses itself, so changes through them are lasting, and they go
// stale if that vector is resized. A slot whose type has no capacity is left out as well.
std::vector<GameColoniesManager::ColoniesInGameModel*> GameColoniesManager::GetColonyHouses() {
    std::vector<ColoniesInGameModel*> built;
    built.reserve(coloniesHouses.size());
    for (auto& slot : coloniesHouses) {
        if (slot.IsBuilt()) built.push_back(&slot);
    }
    return built;
}

GameColoniesManager::ColoniesInGameModel& GameColoniesManager::GetColony(int index) {
    if (index < 0 || index >= static_cast<int>(coloniesHouses.size())) {
        throw std::out_of_range("No colony slot " + std::to_string(index));
    }
    return coloniesHouses[static_cast<std::size_t>(index)];
}

// With 20 types in the catalogue a stored 25 becomes 20 and a stored -3 becomes 0. An empty
// catalogue turns every level into 0.
int GameColoniesManager::ClampLevel(int level) const {
    return std::clamp(level, 0, static_cast<int>(coloniesList.size()));
}

double GameColoniesManager::ColonyPrice(int typeIndex) const {
    if (typeIndex < 0 || typeIndex >= static_cast<int>(coloniesList.size())) return 0;
    const auto& type = *coloniesList[static_cast<std::size_t>(typeIndex)];
    // The eConstant part comes from the last NumOfHouses run. A cost of 1000 with a research
    // factor of 0.9 and two such buildings standing gives 1000 * 0.9 * 3.24 = 2916.
    return type.colonyCost * HouseCostFactor() * type.eConstant;
}

std::string GameColoniesManager::ColonyName(const ColonyHouseModel& type) {
    return LocalizationFacade::GetText(type.colonyNameLocId);
}

int GameColoniesManager::sortByCapacity(const ColonyHouseModel& colony1, const ColonyHouseModel& colony2) {
    if (colony1.colonyCapacity < colony2.colonyCapacity) return -1;
    if (colony1.colonyCapacity > colony2.colonyCapacity) return 1;
    return 0;
}

// Changes the slot in memory and in the scene but does not write the level key. The population is
// left alone, so astronauts stay in the slot when its building is replaced.
void GameColoniesManager::UpgradeTheColonyHouse(int colonyIndex, int colonyLevel) {
    // A level equal to the catalogue size is still valid, because levels count from 1 and 0 stands
    // for an empty slot.
    if (colonyIndex < 0 || colonyIndex >= static_cast<int>(coloniesHouses.size()) || colonyLevel < 0 ||
        colonyLevel > static_cast<int>(coloniesList.size())) {
        Engine::Log::Error("[GameColoniesManager] No colony type " + std::to_string(colonyLevel) + " for slot " +
                           std::to_string(colonyIndex));
        return;
    }
    ColoniesInGameModel& slot = coloniesHouses[static_cast<std::size_t>(colonyIndex)];
    if (colonyLevel != 0) {
        Engine::Destroy(slot.colonySpotObj);
        // Cleared at once, so a type without a model leaves the slot with no building instead of a
        // reference to the destroyed one.
        slot.colonySpotObj.Reset();
        // The slot shares the catalogue entry rather than copying it, so a capacity changed by
        // research shows up in every slot of that type.
        slot.colonySpec = coloniesList[static_cast<std::size_t>(colonyLevel - 1)];
        slot.colonyLevel = colonyLevel;
        if (Engine::GameObject* model = slot.colonySpec->colonyObj.Get()) {
            Engine::Transform* parent = coloniesHousesParent.Get();
            Engine::GameObject* building = Engine::Instantiate(model, parent);
            building->SetActive(true);
            building->transform()->SetLocalPosition(Engine::Vector3::zero());
            building->transform()->SetLocalEulerAngles({0, 180, 0});
            slot.colonySpotObj = building;
        }
        slot.colonyWayPoints.clear();
        if (const AnimalCreator* wallet = AnimalCreator::Instance) {
            // The wallet's points come first and the building's own are appended after them.
            // Assigning the wallet's list starts the route afresh, so points of the previous
            // building do not linger.
            slot.colonyWayPoints = wallet->waypoints;
        }
        if (Engine::GameObject* building = slot.colonySpotObj.Get()) {
            if (const auto* path = building->GetComponent<BuildingPathView>()) {
                slot.colonyWayPoints.insert(slot.colonyWayPoints.end(), path->houseWaypoints.begin(),
                                            path->houseWaypoints.end());
            }
        }
    } else {
        // Level 0 is enough to make IsBuilt false, which takes the slot out of the price counts,
        // the occupancy totals and the warnings.
        slot.colonyLevel = 0;
    }
    // These steps read the slots, so they come after the new level and building are in place.
    // SetTheColoniesPos may have to wait for the decorations and is therefore started without
    // waiting for its end.
    NumOfHouses();
    ColoniesLineUIFixer();
    SetTheColoniesPos().Forget();
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->houseNum = static_cast<int>(GetColonyHouses().size());
}

// Counts afresh from the slots, so repeated calls give the same result. Each building of a type
// multiplies its next price by 1.8: three of them make eConstant 1.8 * 1.8 * 1.8 = 5.832.
void GameColoniesManager::NumOfHouses() {
    for (std::size_t k = 0; k < coloniesList.size(); ++k) {
        auto& type = *coloniesList[k];
        type.numOfThisHouse = 0;
        type.eConstant = 1;
        for (const auto& slot : coloniesHouses) {
            if (slot.IsBuilt() && slot.colonyLevel == static_cast<int>(k) + 1) {
                type.numOfThisHouse += 1;
                type.eConstant *= PRICE_FACTOR;
            }
        }
    }
}

// Works from the saved base capacity, so repeated calls do not compound. A base of 250 becomes 275
// at a factor of 1.1, and a later call at 1.2 gives 300, not 330.
void GameColoniesManager::ResearchColonyCapacity() {
    const float factor = static_cast<float>(CapacityFactor());
    for (auto& type : coloniesList) {
        // A backup below 1 means that no base has been taken yet, so this must happen before
        // colonyCapacity is overwritten below.
        if (type->colonyCapacityBackUp < 1) type->colonyCapacityBackUp = type->colonyCapacity;
        const float product = static_cast<float>(type->colonyCapacityBackUp) * factor;
        type->colonyCapacity = static_cast<double>(EconomyMath::RoundHalfEven(product));
    }
    // Has to follow the loop, since it compares each population with the new capacity. The lines
    // are updated last for the same reason.
    ClampPopulations();
    for (auto& line : sliderLineObjsList) {
        if (line) line->UpdateTheLine();
    }
}

// A stored population is outside input (a damaged store, a cloud save): no
// colony holds more than it has room for, once its room is known.
void GameColoniesManager::ClampPopulations() {
    for (std::size_t i = 0; i < coloniesHouses.size(); ++i) {
        auto& slot = coloniesHouses[i];
        if (!slot.IsBuilt() || !(slot.colonyPopulation > slot.colonySpec->colonyCapacity)) continue;
        Engine::Log::Warning("[GameColoniesManager] Colony " + std::to_string(i) + " held " +
                             Engine::Text::ToInvariantString(slot.colonyPopulation) + " astronauts with room for " +
                             Engine::Text::ToInvariantString(slot.colonySpec->colonyCapacity) + "; it keeps as many as it has room for");
        slot.colonyPopulation = slot.colonySpec->colonyCapacity;
    }
}

void GameColoniesManager::ColoniesLineUIFixer() {
    if (sliderLineObjsList.empty()) return;
    // Keeps the index inside the slots even when whickHouse is out of range.
    const int shownSlot = std::clamp(whickHouse, 0, static_cast<int>(coloniesHouses.size()) - 1);
    const int level = coloniesHouses[static_cast<std::size_t>(shownSlot)].colonyLevel;
    for (auto& line : sliderLineObjsList) {
        if (line) line->gameObject()->SetActive(line->LineNum() > level);
    }
}

void GameColoniesManager::RefreshLanguage() {
    for (auto& line : sliderLineObjsList) {
        if (!line) continue;
        // Line numbers count from 1 and the catalogue from 0.
        const int index = line->LineNum() - 1;
        if (index >= 0 && index < static_cast<int>(coloniesList.size())) {
            UiWrite::SetText(line->colonyName, ColonyName(*coloniesList[static_cast<std::size_t>(index)]));
        }
        line->UpdateTheLine();
    }
}

// Lines the built colonies up along x in slot order, each centre a gap of 2 beyond the two half
// widths. Measures of 6, 6 and 10 put the centres at 0, 8 and 18.
Engine::Task<void> GameColoniesManager::SetTheColoniesPos() {
    double x = 0;
    float halfWidth = 0;
    for (ColoniesInGameModel* slot : GetColonyHouses()) {
        Engine::GameObject* building = slot->colonySpotObj.Get();
        const float measure = slot->colonySpec->colonyMeasure;
        // The half width is still 0 at the first building, which therefore goes to the origin.
        if (EconomyMath::RoundHalfEven(halfWidth) == 0) {
            if (building != nullptr) building->transform()->SetLocalPosition(Engine::Vector3::zero());
        } else {
            x += halfWidth + measure * 0.5 + 2;
            if (building != nullptr) building->transform()->SetLocalPosition({static_cast<float>(x), 0, 0});
        }
        halfWidth = measure * 0.5f;
    }
    if (Engine::Transform* parent = coloniesHousesParent.Get()) {
        // Shifts the parent back by half the row, so that the row is centred around x = 10. With
        // the last centre at 18 the parent goes to 10 - 9 = 1, and the centres run from 1 to 19.
        parent->SetLocalPosition({static_cast<float>(10 - std::abs(x * 0.5)), 0, 26.7f});
    }
    // The decorations come with the colony world; they may appear later than the colonies.
    co_await Engine::Async::WaitUntil([] { return ColonyDecorationsView::Instance != nullptr; }, GetCancellationTokenOnDestroy());
    // Looked up after the wait, so the decorations get the research levels of the moment they
    // appear. Without the manager both levels count as 0.
    const EpicResearchManager* epic = EpicResearchManager::Instance;
    const int realEstate = epic != nullptr ? epic->GetResearchLevel(EpicResearchManager::EpicResearchType::eHenHousesCostReductionByRate) : 0;
    const int paymentTech = epic != nullptr ? epic->GetResearchLevel(EpicResearchManager::EpicResearchType::mIncreaseColonyValue) : 0;
    ColonyDecorationsView::Instance->SetSpaceRealEstate(realEstate);
    ColonyDecorationsView::Instance->SetPaymentTech(paymentTech);
}

void GameColoniesManager::SaveOnTheWayAstronauts() {
    auto& store = KeyStore();
    for (int i = 0; i < SLOT_COUNT; ++i) {
        store.Set(PopulationKey(i), EconomyMath::TruncateToInt(coloniesHouses[static_cast<std::size_t>(i)].colonyPopulation));
    }
    // Reading the values back leaves memory and store with the same whole number: a population of
    // 12.7 goes on as 12 in both.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        coloniesHouses[static_cast<std::size_t>(i)].colonyPopulation = std::max(0, store.GetInt(PopulationKey(i)));
    }
}

void GameColoniesManager::OnEnable() {
    auto& store = KeyStore();
    int levels[SLOT_COUNT];
    // The levels are all read and clamped first, so the minimum for slot 0 is settled before a
    // building is made.
    for (int i = 0; i < SLOT_COUNT; ++i) levels[i] = ClampLevel(store.GetInt(LevelKey(i)));
    // Slot 0 is always built; a new planet starts there at level 1.
    if (levels[0] == 0) levels[0] = ClampLevel(1);
    for (int i = 0; i < SLOT_COUNT; ++i) UpgradeTheColonyHouse(i, levels[i]);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // Negative values become 0, but there is no upper limit yet. The capacities may still lack
        // their research factor, and clamping to the base would drop astronauts who do have room;
        // ClampPopulations does it later.
        coloniesHouses[static_cast<std::size_t>(i)].colonyPopulation = std::max(0, store.GetInt(PopulationKey(i)));
    }
}

void GameColoniesManager::Start() {
    SliderLineCreator();
    // Until this call, or an earlier one from elsewhere, the capacities are those of the catalogue
    // without research.
    Invoke([this] { ResearchColonyCapacity(); }, 1.0f);
}

void GameColoniesManager::SliderLineCreator() {
    // The sorted place becomes the level and the line number. The stable sort keeps types of equal
    // capacity in their given order, and slots hold on to their type through the shared pointer
    // while the list moves.
    std::stable_sort(coloniesList.begin(), coloniesList.end(),
                     [](const auto& left, const auto& right) { return sortByCapacity(*left, *right) < 0; });
    Engine::GameObject* container = _sliderObj.Get();
    Engine::GameObject* model = _sliderLinePref.Get();
    // Comes after the sort, so the catalogue is in order even when there is no panel to fill.
    if (container == nullptr || model == nullptr) return;
    for (Engine::Transform* child : container->transform()->GetChildren()) Engine::Destroy(child->gameObject());
    sliderLineObjsList.clear();
    for (std::size_t k = 0; k < coloniesList.size(); ++k) {
        const auto& type = *coloniesList[k];
        Engine::GameObject* copy = Engine::Instantiate(model, container->transform());
        copy->SetActive(true);
        // Lines hang downward from the container's origin: the first at 0, the third at -370.
        copy->transform()->SetLocalPosition({0, -LINE_SPACING * static_cast<float>(k), 0});
        copy->transform()->SetLocalScale(Engine::Vector3::one());
        copy->transform()->SetLocalRotation(Engine::Quaternion::identity());
        auto* line = copy->GetComponent<ColonyLineView>();
        if (line == nullptr) continue;
        UiWrite::SetSprite(line->colonyImage, type.colonySprite);
        UiWrite::SetText(line->colonyName, ColonyName(type));
        UiWrite::SetText(line->colonyCapacity, MoneyText(type.colonyCapacity));
        UiWrite::SetText(line->colonyPrice, MoneyText(type.colonyCost * HouseCostFactor() * type.eConstant));
        // The number is the level the line stands for; other methods subtract 1 to get back to the
        // catalogue entry.
        if (line->colonyButton) line->colonyButton->lineNum = static_cast<int>(k) + 1;
        sliderLineObjsList.emplace_back(line);
    }
}

void GameColoniesManager::Update() {
    const auto shown = [](const Engine::Ref<Engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); };
    // Prices are rewritten just while one of the two panels is visible. The bar and the warnings
    // do not depend on the panels, so they run every frame.
    if (shown(coloniesScene1) || shown(coloniesScene2)) LineSpriteUpdater();
    BarFixer();
}

void GameColoniesManager::LineSpriteUpdater() {
    const double money = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->moneyNum : 0;
    for (auto& line : sliderLineObjsList) {
        if (!line || !line->colonyButton) continue;
        const int typeIndex = line->LineNum() - 1;
        if (typeIndex < 0 || typeIndex >= static_cast<int>(coloniesList.size())) continue;
        const double price = ColonyPrice(typeIndex);
        ColonyLineButtonView& button = *line->colonyButton;
        button.price = price;
        UiWrite::SetText(line->colonyPrice, MoneyText(price));
        // The money must exceed the price: 500 is not enough for a price of 500. Without a wallet
        // the money counts as 0.
        button.canBuy = money > price;
        UiWrite::SetSprite(Engine::Ref<Engine::GameObject>(button.gameObject()),
                           button.canBuy ? colonyCanUpgSprite : colonyCantUpgSprite);
    }
}

// Sums capacity, residents and astronauts on the way over the built colonies and turns them into a
// percentage. Those on the way count as present: 400 residents and 30 on the way with room for 500
// read as 86 percent, which is in the yellow range.
void GameColoniesManager::BarFixer() {
    for (const ColoniesInGameModel* slot : GetColonyHouses()) {
        a += slot->colonySpec->colonyCapacity;
        b += slot->colonyPopulation;
        c += slot->colonyOnTheWayPopulation;
    }
    b += c;
    UiWrite::SetText(colonyPopBar, MoneyText(a));
    // No room at all reads as empty rather than dividing by zero.
    const int percent = a > 0 ? EconomyMath::RoundHalfEvenToInt(static_cast<float>(b) / static_cast<float>(a) * 100.0f) : 0;
    if (colonyTopCapacityBar) colonyTopCapacityBar->percentage = static_cast<float>(percent);
    if (statsDisplay) statsDisplay->percentageColony = percent;

    // warningSitu holds the range last acted on: 1 yellow, 2 red, 3 no warning. A branch runs only
    // when the range changes, otherwise markers would be destroyed and created again every frame.
    // The initial 0 matches none of them, so the first frame always acts. The percentage is a
    // whole number, so the ranges meet without a gap.
    if (warningSitu != 1 && percent >= 85 && percent <= 99) {
        PlaceWarnings(yellowWarningPref);
        warningSitu = 1;
        ManagerCalls::Notify("colonywarning", false);
    } else if (warningSitu != 2 && percent >= 100) {
        PlaceWarnings(redWarningPref);
        warningSitu = 2;
        WarningBadges::ColonyWarningNotificationOpen();
    } else if (warningSitu != 3 && percent <= 84) {
        ClearWarnings();
        warningSitu = 3;
        ManagerCalls::Notify("colonywarning", false);
    }
    // The sums live in fields and are added to, so they must be back at zero before the next
    // frame.
    a = b = c = 0;
}

void GameColoniesManager::ClearWarnings() {
    for (auto& marker : warningList) Engine::Destroy(marker);
    warningList.clear();
}

void GameColoniesManager::PlaceWarnings(const Engine::Ref<Engine::GameObject>& model) {
    // Clearing first makes red markers replace yellow ones, and it happens even when there is no
    // model to place.
    ClearWarnings();
    Engine::GameObject* original = model.Get();
    if (original == nullptr) return;
    for (const ColoniesInGameModel* slot : GetColonyHouses()) {
        const Engine::GameObject* building = slot->colonySpotObj.Get();
        if (building == nullptr) continue;
        // Added to the world position, so the building's half turn does not flip it. Two types
        // have an offset of their own.
        Engine::Vector3 offset{0, 0, -1.2f};
        if (slot->colonySpec->colonyNameLocId == WordIDs::colonielist_17) offset = {0, 0, -3};
        if (slot->colonySpec->colonyNameLocId == WordIDs::colonielist_20) offset = {0, -0.5f, -1.2f};
        Engine::GameObject* marker = Engine::Instantiate(original);
        marker->SetActive(true);
        marker->transform()->SetPosition(building->transform()->position() + offset);
        marker->transform()->SetRotation(Engine::Quaternion::identity());
        warningList.emplace_back(marker);
    }
}

// The flag plays no part: populations are stored on each call, whether it reports a pause or a
// return.
void GameColoniesManager::OnApplicationPause(bool paused) {
    (void)paused;
    SaveOnTheWayAstronauts();
}

void GameColoniesManager::OnApplicationQuit() { SaveOnTheWayAstronauts(); }

}  // namespace Ondara
