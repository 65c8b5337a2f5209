#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Foundation/Localization/WordIDs.h"
#include "Foundation/Storage/StoredKey.h"

namespace Ondara {

class ShippingBoxManager;

// The shipping fleet: the vehicle catalogue, the spots (each empty or holding
// one model), their saved levels, capacities with research applied, price
// factors, the shipping building's stage and the delivery animation.
class ShippingManager : public Engine::SceneSingleton<ShippingManager> {
public:
    // One vehicle model; its level is its catalogue index + 1.
    struct CarModel {
        std::string carName;
        std::string carNameStringLocId;
        WordIDs carNameLocId = WordIDs::none;
        std::string carImage;
        double carCapacity = 0;  // kg per minute, with research applied
        double carCost = 0;
        double carCapacityBackUp = 0;
        int numOfThisCar = 0;
        double eConstant = 1;
        float startPos = 0;
    };

    struct CarsInGameModel {
        std::shared_ptr<CarModel> carSpec;  // none: an empty spot
        int carLevel = 0;
        int spotIndex = 0;
        Engine::Ref<Engine::GameObject> lineObj;
    };

    struct ShippingBuildingModel {
        Engine::Ref<Engine::GameObject> shippingBuilding;
        int lowestCapacityLimit = 0;  // kg per minute to exceed for this stage
    };

    static constexpr int MaxPossibleVehicleSize = 22;
    static constexpr double PRICE_FACTOR = 1.8;
    static constexpr double COLLECTOR_GEMS = 25;

    std::vector<Engine::Ref<Engine::GameObject>> cars;
    std::vector<std::shared_ptr<CarModel>> carList;
    std::vector<std::shared_ptr<CarsInGameModel>> carSpotList;
    std::vector<Engine::Ref<Engine::GameObject>> carScene2ObjList;
    std::vector<ShippingBuildingModel> shippingBuildingList;
    std::vector<int> newCarList;
    Engine::Ref<Engine::GameObject> handlingCar;
    Engine::Ref<Engine::GameObject> noelCar;
    Engine::Ref<Engine::GameObject> garageObj;
    int carIndex = 0;
    float speed = 10;
    int situ = 0;
    int maxVehicleSize = 4;
    int createdVehicleSize = 0;
    int activeVehicleSize = 0;
    int handledSpot = 0;
    int shippingBuildingIndex = 0;
    float carWaitingTime = 0;
    bool linePerm = true;
    bool OpenPerm = false;
    bool ClosePerm = false;
    bool GarageIsOpen = false;
    bool newCarPerm = false;
    Engine::Ref<Engine::GameObject> MaxShippingRateUIObj;  // text objects
    Engine::Ref<Engine::GameObject> FleetSizeUIObj;
    std::vector<Engine::Ref<ShippingBoxManager>> shippingBoxManagers;
    std::array<Storage::StoredKey, MaxPossibleVehicleSize> vehicleStoredKeys{};
    bool Initialized = false;

    // Catalogue index by identity; std::runtime_error("No car like that.") otherwise.
    int FindCarIndex(const CarModel& car) const;
    // Spot index by identity; std::runtime_error("No spot like that.") otherwise.
    int FindSpotIndex(const CarsInGameModel& spot) const;
    // Puts model newLevel on the spot. An unknown spot or a level beyond the
    // catalogue is refused with a log.
    void SpotUpgrader(int spotIndex, int newLevel);
    void SpotUpgrader(CarsInGameModel& spot, int newLevel);
    void SaveTransportationData();
    void ResearchCarCapacity();
    void NumOfCar();
    void ShippingScene1LineCreator();
    void UpgradeShippingHouses();
    void CarReset();
    void InitializeStoredKeys();

    // The price of another vehicle of this model.
    double CarPrice(const CarModel& car) const;
    // The research spots: basic k truncated toward zero.
    static int ResearchSpots();
    // The spots the research allows, held to the number of spot keys.
    int AllowedSpots() const;

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void GarageDoor();
    void DeliveryAnimation();
    void MoveHandlingCar(float targetX);
};

}  // namespace Ondara
