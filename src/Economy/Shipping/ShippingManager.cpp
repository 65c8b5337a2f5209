/*
 * Keeps a fleet of vehicles in numbered spots, from their saved levels through prices and
 * capacities to the trucks driving on screen. Start registers the spot keys, builds the spots and
 * loads their levels; a refresh 0.3 s later applies research, which can add spots and raise
 * capacities. Level changes go through SpotUpgrader, which recounts the models so that CarPrice
 * reads a current factor, then schedules the building check. Separately, Update turns the garage
 * door and steps the delivery cycle held in situ. Those two talk through OpenPerm, ClosePerm and
 * GarageIsOpen: the cycle asks for a movement and the door reports when it is open.
 */
#include "Economy/Shipping/ShippingManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Economy/EconomyMath.h"
#include "Economy/KeyStore.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingBoxManager.h"
#include "Economy/Views/ShippingPanelView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Platform/Log.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Utils/AsyncTimingUtils.h"

namespace Ondara {

namespace {

using Storage::LocalData;

constexpr float SPAWN_X = -80;
constexpr float DRIVE_OFF_X = 200;
constexpr float CRUISE_SPEED = 10;

// Shortest distance between two angles in degrees, so that the wrap at 360 does not look like a
// long way: 350 against 10 differs by 340, which becomes 20.
float AngleGap(float angle, float target) {
    float gap = std::fmod(std::abs(angle - target), 360.0f);
    return gap > 180 ? 360 - gap : gap;
}

}  // namespace

// Compares addresses, not contents: the reference must be to the shared model in carList, as an
// equal copy throws.
int ShippingManager::FindCarIndex(const CarModel& car) const {
    for (std::size_t i = 0; i < carList.size(); ++i) {
        if (carList[i].get() == &car) return static_cast<int>(i);
    }
    throw std::runtime_error("No car like that.");
}

int ShippingManager::FindSpotIndex(const CarsInGameModel& spot) const {
    for (std::size_t i = 0; i < carSpotList.size(); ++i) {
        if (carSpotList[i].get() == &spot) return static_cast<int>(i);
    }
    throw std::runtime_error("No spot like that.");
}

// eConstant comes from the last NumOfCar run, so the price is right only after a recount. A model
// costing 100 with two already in the fleet and no epic reduction costs 100 * 1.8 * 1.8 = 324.
double ShippingManager::CarPrice(const CarModel& car) const {
    const double factor = EpicResearchManager::Instance != nullptr ? EpicResearchManager::Instance->fCarCostReductionByRate : 1;
    return car.carCost * factor * car.eConstant;
}

int ShippingManager::ResearchSpots() {
    const double k = ResearchManager::Instance != nullptr ? ResearchManager::Instance->kIncreaseFleetSizeByValue : 0;
    return EconomyMath::TruncateToInt(k);
}

// The lower bound of 0 guards against a negative research value, the upper one against running out
// of keys: 4 base spots plus 30 from research still give 22.
int ShippingManager::AllowedSpots() const {
    return std::clamp(maxVehicleSize + ResearchSpots(), 0, MaxPossibleVehicleSize);
}

void ShippingManager::SpotUpgrader(int spotIndex, int newLevel) {
    if (spotIndex < 0 || spotIndex >= static_cast<int>(carSpotList.size())) {
        Engine::Log::Error("[ShippingManager] No vehicle spot " + std::to_string(spotIndex));
        return;
    }
    SpotUpgrader(*carSpotList[static_cast<std::size_t>(spotIndex)], newLevel);
}

// Levels count from 1 and the catalogue from 0, so level 3 takes carList[2]. Level 0 is refused
// too, which means a spot cannot be emptied through here. The spot shares the catalogue's model
// rather than copying it, so later capacity and price changes show in each spot that holds it.
void ShippingManager::SpotUpgrader(CarsInGameModel& spot, int newLevel) {
    if (newLevel < 1 || newLevel > static_cast<int>(carList.size())) {
        Engine::Log::Error("[ShippingManager] No vehicle model " + std::to_string(newLevel));
        return;
    }
    spot.carSpec = carList[static_cast<std::size_t>(newLevel - 1)];
    spot.carLevel = newLevel;
    // The recount has to follow the level change, because NumOfCar reads the levels: the old
    // model's price factor falls while the new one's rises.
    NumOfCar();
    activeVehicleSize = static_cast<int>(
        std::count_if(carSpotList.begin(), carSpotList.end(), [](const auto& each) { return each->carLevel > 0; }));
    // Runs 0.1 s later and reads the wallet's total capacity as it stands then, not as it is
    // during this call.
    Invoke([this] { UpgradeShippingHouses(); }, 0.1f);
}

// Levels are stored under the spot's own index, so they return to the same spot on the next Start.
// The count saved is createdVehicleSize, which OnApplicationQuit may have raised above the number
// of spots in the list.
void ShippingManager::SaveTransportationData() {
    auto& store = KeyStore();
    store.Set(LocalData::VehicleSize, createdVehicleSize);
    for (const auto& spot : carSpotList) {
        store.Set(vehicleStoredKeys[static_cast<std::size_t>(spot->spotIndex)], spot->carLevel);
    }
}

// Rebuilds the counts and factors from nothing, so repeated calls do not add up. Three spots with
// the same model leave it at 1.8 * 1.8 * 1.8 = 5.832, and a model no spot holds returns to 1.
void ShippingManager::NumOfCar() {
    for (std::size_t i = 0; i < carList.size(); ++i) {
        CarModel& model = *carList[i];
        model.numOfThisCar = 0;
        model.eConstant = 1;
        for (const auto& spot : carSpotList) {
            if (spot->carLevel == static_cast<int>(i) + 1) {
                model.numOfThisCar += 1;
                model.eConstant *= PRICE_FACTOR;
            }
        }
    }
}

// Appends one empty spot. Its index is the list size before the push, which keeps spotIndex equal
// to its place in carSpotList and to its key number.
void ShippingManager::ShippingScene1LineCreator() {
    // There is one key per spot; the fleet never grows past them.
    if (static_cast<int>(carSpotList.size()) >= MaxPossibleVehicleSize) return;
    auto spot = std::make_shared<CarsInGameModel>();
    spot->spotIndex = static_cast<int>(carSpotList.size());
    carSpotList.push_back(std::move(spot));
    createdVehicleSize = static_cast<int>(carSpotList.size());
}

// Brings the fleet in line with current research and can be called again after each change. A
// missing research manager counts as a multiplier of 1.
void ShippingManager::ResearchCarCapacity() {
    // The loop ends because AllowedSpots is at most the limit at which the creator stops adding,
    // and each added spot updates createdVehicleSize.
    if (linePerm) {
        while (createdVehicleSize < AllowedSpots()) ShippingScene1LineCreator();
    }
    NumOfCar();
    const ResearchManager* basic = ResearchManager::Instance;
    const EpicResearchManager* epic = EpicResearchManager::Instance;
    const float i = static_cast<float>(basic != nullptr ? basic->iIncreaseVehicleCapacityByRate : 1);
    const float l = static_cast<float>(epic != nullptr ? epic->lIncereaseCarCapacity : 1);
    const float m = static_cast<float>(basic != nullptr ? basic->mIncreaseVehicleCapacityBySpeedRate : 1);
    for (auto& model : carList) {
        // The unmodified capacity is captured once, before the first multiplication, and later
        // calls start from it again. With a base of 100 and a combined rate of 1.5 each call gives
        // 150; starting from carCapacity instead would give 225 the second time. A backup below 1
        // counts as not yet captured.
        if (model->carCapacityBackUp < 1) model->carCapacityBackUp = model->carCapacity;
        const float capacity = static_cast<float>(model->carCapacityBackUp) * i * l * m;
        model->carCapacity = static_cast<double>(EconomyMath::RoundHalfEven(capacity));
    }
    // Panels are left alone until the engine clock passes 1.5 s, and a scroller is reloaded only
    // once it says it is initialized.
    if (Engine::Time::time() > 1.5f) {
        if (ShippingPanelView* view = ShippingPanelView::ViewPanelInstance) {
            view->UpdateViewData();
            if (view->scroller.isInitialized) view->scroller.ReloadData();
        }
        if (ShippingPanelView* buy = ShippingPanelView::BuyPanelInstance) {
            if (buy->scroller.isInitialized) buy->scroller.ReloadData();
        }
    }
}

// Climbs at most one stage per call and does not go back down when capacity falls. The limit must
// be exceeded, not just met: with a limit of 500, a capacity of 500 stays and 501 moves up.
void ShippingManager::UpgradeShippingHouses() {
    const std::size_t next = static_cast<std::size_t>(shippingBuildingIndex) + 1;
    const double capacity = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->totalCarCapacityAsKgPerMin : 0;
    if (next < shippingBuildingList.size() && capacity > shippingBuildingList[next].lowestCapacityLimit) {
        shippingBuildingIndex = static_cast<int>(next);
    }
    // Goes over all stages, not just the changed one, so that exactly the current building is
    // shown whatever was active before. The stage is saved even when it has no building object.
    for (std::size_t stage = 0; stage < shippingBuildingList.size(); ++stage) {
        Engine::GameObject* building = shippingBuildingList[stage].shippingBuilding.Get();
        if (static_cast<int>(stage) == shippingBuildingIndex) {
            if (building != nullptr) building->SetActive(true);
            KeyStore().Set(LocalData::ShippingBuildingLevel, shippingBuildingIndex);
        } else if (building != nullptr) {
            building->SetActive(false);
        }
    }
}

// Cuts a delivery short by jumping to the drive-off state with the car already at its far end.
// DeliveryAnimation then sees the car far enough from the stop and moves on to state 5. The
// conveyor is halted as well, since state 3, which normally waits for it, is skipped.
void ShippingManager::CarReset() {
    if (Engine::GameObject* car = handlingCar.Get()) {
        Engine::Vector3 position = car->transform()->position();
        position.x = DRIVE_OFF_X;
        car->transform()->SetPosition(position);
    }
    carWaitingTime = 0;
    speed = CRUISE_SPEED;
    situ = 4;
    if (ShippingBoxManager* conveyor = ShippingBoxManager::activeInstance) {
        conveyor->isWorking = false;
        conveyor->speedSituation = ShippingBoxManager::SpeedSitu::stable;
        conveyor->speed = 0;
    }
}

// Fills the keys vehicle0 to vehicle21. Start runs this first because loading and saving levels
// both go through vehicleStoredKeys. The names are the save format: renaming them would lose the
// stored levels.
void ShippingManager::InitializeStoredKeys() {
    auto& store = KeyStore();
    for (int i = 0; i < MaxPossibleVehicleSize; ++i) {
        vehicleStoredKeys[static_cast<std::size_t>(i)] = {"vehicle" + std::to_string(i), false, Storage::StoredKeyType::INT};
        store.AddStoredKey(vehicleStoredKeys[static_cast<std::size_t>(i)]);
    }
}

void ShippingManager::Start() {
    InitializeStoredKeys();
    auto& store = KeyStore();
    // Cloud saves and promo patches write these: hold them to what exists.
    const int savedSpots = std::clamp(store.GetInt(LocalData::VehicleSize), 0, MaxPossibleVehicleSize);
    shippingBuildingIndex =
        std::clamp(store.GetInt(LocalData::ShippingBuildingLevel), 0, std::max(0, static_cast<int>(shippingBuildingList.size()) - 1));
    // A saved count of 0 or 1 gives the default maxVehicleSize spots, a saved 7 gives 7, and a
    // saved 30 was already held to 22 above.
    const int spots = savedSpots > 1 ? savedSpots : maxVehicleSize;
    for (int i = 0; i < spots; ++i) ShippingScene1LineCreator();
    NumOfCar();
    // The first spot gets model 1 before the saved levels are read, so a save holding 0 there
    // still leaves one vehicle. A saved level above 0 replaces it in the loop below.
    SpotUpgrader(0, 1);
    Invoke([this] { ResearchCarCapacity(); }, 0.3f);
    for (const auto& spot : carSpotList) {
        const int level = std::clamp(store.GetInt(vehicleStoredKeys[static_cast<std::size_t>(spot->spotIndex)]), 0,
                                     static_cast<int>(carList.size()));
        if (level > 0) SpotUpgrader(*spot, level);
    }
    // Writes the levels back after clamping, so the store agrees with the fleet, including the
    // starting vehicle in the first spot.
    for (const auto& spot : carSpotList) store.Set(vehicleStoredKeys[static_cast<std::size_t>(spot->spotIndex)], spot->carLevel);
    // Set at 0.5 s, later than the research refresh scheduled above for 0.3 s.
    AsyncTimingUtils::WaitAndDo<ShippingManager>(Engine::TimeSpan::FromSeconds(0.5),
                                                 [](ShippingManager& fleet) { fleet.Initialized = true; });
}

// Saves the spot count that research allows even if those spots have not been made yet: 4 base
// spots and 3 from research store 7, and the next Start builds 7.
void ShippingManager::OnApplicationQuit() {
    // Never below the spots made: quitting before the research refresh must not drop bought vehicles.
    createdVehicleSize = std::min(std::max(createdVehicleSize, maxVehicleSize + ResearchSpots()), MaxPossibleVehicleSize);
    SaveTransportationData();
}

void ShippingManager::Update() {
    GarageDoor();
    DeliveryAnimation();
}

// Turns the door a share of the remaining way each frame, which slows as it nears the target and
// would not land on it exactly. Within 1 degree it therefore snaps into place, clears its request
// and sets GarageIsOpen.
void ShippingManager::GarageDoor() {
    Engine::GameObject* door = garageObj.Get();
    if (door == nullptr) return;
    Engine::Transform* place = door->transform();
    const float step = Engine::Time::deltaTime() * 5;
    if (OpenPerm) {
        const Engine::Quaternion open = Engine::Quaternion::Euler(270, 270, 90);
        if (AngleGap(place->localEulerAngles().x, 270) > 1) {
            place->SetLocalRotation(Engine::Quaternion::Slerp(place->localRotation(), open, step));
            place->SetLocalPosition({-35, 0.1f, -1.6f});
            // An opening door drops a pending close request, so the two turns do not pull against
            // each other in one frame.
            ClosePerm = false;
        } else {
            place->SetLocalRotation(open);
            OpenPerm = false;
            GarageIsOpen = true;
        }
    }
    if (ClosePerm) {
        const Engine::Quaternion closed = Engine::Quaternion::Euler(240, 270, 90);
        // The target pitch is 240 but the test uses 300. Both describe the same rotation once
        // pitch is given within 90 degrees of level: 180 - 240 is -60, which is 300, with the
        // other two angles turned by 180.
        if (AngleGap(place->localEulerAngles().x, 300) > 1) {
            place->SetLocalRotation(Engine::Quaternion::Slerp(place->localRotation(), closed, step));
            OpenPerm = false;
        } else {
            place->SetLocalPosition({-35, -0.1f, -1.6f});
            place->SetLocalRotation(closed);
            ClosePerm = false;
            GarageIsOpen = false;
        }
    }
}

void ShippingManager::MoveHandlingCar(float targetX) {
    Engine::GameObject* car = handlingCar.Get();
    if (car == nullptr) return;
    Engine::Vector3 position = car->transform()->position();
    position.x = Engine::Mathf::MoveTowards(position.x, targetX, speed * Engine::Time::deltaTime());
    car->transform()->SetPosition(position);
}

// One step of the delivery cycle per frame: 0 picks a vehicle, 1 drives in, 2 brakes, 3 loads, 4
// drives off, 5 waits for the next trip. The stop is the x of the conveyor's last waypoint, so
// without a conveyor, waypoints or spots nothing moves.
void ShippingManager::DeliveryAnimation() {
    ShippingBoxManager* conveyor = ShippingBoxManager::activeInstance;
    if (conveyor == nullptr || conveyor->WayPoints.empty() || !conveyor->WayPoints.back() || carSpotList.empty()) return;
    const float end = conveyor->WayPoints.back()->transform()->position().x;
    const float dt = Engine::Time::deltaTime();
    const auto carX = [this] { return handlingCar ? handlingCar->transform()->position().x : 0.0f; };
    switch (situ) {
        case 0: {
            if (!newCarPerm) {
                // Checked first because the search below has no other way to end when all spots
                // are empty. It goes round from the spot after the last one used, so vehicles take
                // turns.
                const bool anyVehicle = std::any_of(carSpotList.begin(), carSpotList.end(),
                                                    [](const auto& spot) { return spot->carLevel != 0; });
                if (!anyVehicle) return;
                do {
                    carIndex = (carIndex + 1) % static_cast<int>(carSpotList.size());
                } while (carSpotList[static_cast<std::size_t>(carIndex)]->carLevel == 0);
            } else if (!OpenPerm && !GarageIsOpen) {
                OpenPerm = true;
            }
            carIndex = std::clamp(carIndex, 0, static_cast<int>(carSpotList.size()) - 1);
            const CarsInGameModel& spot = *carSpotList[static_cast<std::size_t>(carIndex)];
            // The cars list follows the catalogue's order, so level 2 drives cars[1].
            if (spot.carLevel >= 1 && spot.carLevel <= static_cast<int>(cars.size())) {
                handlingCar = cars[static_cast<std::size_t>(spot.carLevel - 1)];
            }
            if (noelCar && Engine::Random::Range(0, 100) <= 10) handlingCar = noelCar;
            // A newly bought vehicle waits here, frame after frame, until GarageDoor reports the
            // door open. Older vehicles leave without it.
            if (newCarPerm && !GarageIsOpen) return;
            if (Engine::GameObject* car = handlingCar.Get()) {
                car->SetActive(true);
                Engine::Vector3 position = car->transform()->position();
                position.x = SPAWN_X;
                car->transform()->SetPosition(position);
                // Replaces the usual start at SPAWN_X with the model's own starting place, given
                // in local coordinates.
                if (newCarPerm && spot.carSpec != nullptr) {
                    Engine::Vector3 local = car->transform()->localPosition();
                    local.x = spot.carSpec->startPos;
                    car->transform()->SetLocalPosition(local);
                }
            }
            newCarPerm = false;
            situ = 1;
            break;
        }
        case 1:
            MoveHandlingCar(end);
            if (std::abs(carX() - end) < 20) situ = 2;
            break;
        case 2:
            MoveHandlingCar(end);
            // Braking from 10 at 2.3 per second covers about 100 / 4.6 = 21.7 units. That is
            // enough to reach the stop from the 20 units where this state begins, so changing the
            // speed, the braking or the distance means checking the others.
            speed = speed > 0 ? speed - 2.3f * dt : 0;
            // The car counts as parked between 1.5 and 0.5 short of the waypoint: with end at 10,
            // from 8.5 to 9.5.
            if (std::abs(carX() - end + 1) <= 0.5f) {
                ClosePerm = true;
                situ = 3;
            }
            break;
        case 3:
            carWaitingTime += dt;
            if (carWaitingTime < 2) {
                conveyor->speedSituation = ShippingBoxManager::SpeedSitu::fasting;
            } else if (carWaitingTime < 2.5f) {
                // After 2.5 s the car still waits until the conveyor's speed reads 0, so it does
                // not leave while boxes are moving.
                conveyor->speedSituation = ShippingBoxManager::SpeedSitu::slowing;
            } else if (conveyor->speed == 0) {
                carWaitingTime = 0;
                situ = 4;
            }
            break;
        case 4:
            // Leaving ends 80 units from the stop. The car goes no further than DRIVE_OFF_X, so
            // the stop must lie at least 80 before it or this state would not end.
            if (std::abs(carX() - end) < 80) {
                MoveHandlingCar(DRIVE_OFF_X);
                speed = speed < CRUISE_SPEED ? speed + 4 * dt : CRUISE_SPEED;
            } else {
                situ = 5;
            }
            break;
        case 5:
            // The next trip starts only once the second spot holds a vehicle. Spots queued in
            // newCarList go first, one per trip, and set newCarPerm so that state 0 brings them
            // out through the garage.
            if (carSpotList.size() > 1 && carSpotList[1]->carLevel != 0) {
                situ = 0;
                if (handlingCar) handlingCar->SetActive(false);
                if (!newCarList.empty()) {
                    newCarPerm = true;
                    carIndex = newCarList.front();
                    newCarList.erase(newCarList.begin());
                }
            }
            break;
        default: situ = 0; break;
    }
}

}  // namespace Ondara
