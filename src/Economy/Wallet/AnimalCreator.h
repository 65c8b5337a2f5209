#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Transform.h"
#include "Foundation/Analytics/ResourceSource.h"
#include "Foundation/Views/WalletView.h"

namespace Ondara {

class RocketView;
class SliderPercentageBar;
class StatsDisplay;
class TextEmphasizeEffect;

// The economy's singleton: the wallet (money and gems), the income loop that
// credits the colony's earnings every frame, and the astronaut spawner and
// cloner. Other subsystems read its public fields directly.
class AnimalCreator : public Engine::SceneSingleton<AnimalCreator, WalletView> {
public:
    using ResourceSource = Analytics::ResourceSource;

    double ShownMoney() const override { return moneyNum; }
    double MoneyPerSecond() const override { return moneyPerSec; }
    double AstronautCount() const override { return astronautNum; }

    // Mined mineral on this planet (kg), astronauts living in the colonies.
    double mineralAsKg = 0;
    double astronautNum = 0;
    // The balances; read and written directly by other subsystems.
    double moneyNum = 0;
    double diamondNum = 0;
    double lastDiamondNum = 0;
    double moneyPerSec = 0;
    double baseMoneyPerSec = 0;
    int warningSitu = 0;
    double frameRate = 60;
    float chicSpeed = 5;
    float chicRotateSpeed = 5;
    int astroCreateNum = 0;
    float timer2 = 0;
    double dolarPerGramForOre = 0;
    double diggingRateAsGramPerSec = 0.055;
    double totalCarCapacityAsKgPerMin = 0;
    double averageCarCapacity = 0;  // kg per minute per spot holding a vehicle
    int specialItemSpawnChance = 1;  // per mille
    bool overrideItemSpawnChance = false;
    int walkingnum = 0;
    // The most astronauts seen walking at once in this scene (a task measures it).
    int maxWalkingAstronaut = 0;
    float cloningRateMultiplier = 1;
    float incomeRateMultiplier = 1;
    float gemAppearsOnAstronautsMultiplier = 1;
    double rocketCapacity = 100;
    double astronautInRocket = 100;
    int houseNum = 1;
    double astroMultiplier = 1;
    double astroMultiplierMax = 2;
    float dangerousPopulationToCapacityRatio = 0.8f;
    int ClubMultiplier = 1;
    double bulletAstronautSpawnChance = 3;  // in 5000
    double idleIncome = 0;
    double increaseTransitionForMoon = 1;
    double increaseTransitionForAmbria = 1;
    bool isPolicyDone = false;
    bool bulletAstronautExist = false;
    bool createBulletAstronauts = true;

    // Scene objects; any of them may be absent.
    Engine::Ref<Engine::GameObject> animalPref;
    Engine::Ref<Engine::GameObject> bulletAstroModel;
    Engine::Ref<Engine::Transform> astronautParent;
    Engine::Ref<Engine::GameObject> moneyNumObj;
    Engine::Ref<Engine::GameObject> warningObj;
    Engine::Ref<Engine::GameObject> astroMultiplierText;
    Engine::Ref<Engine::GameObject> astroMaxMultiplierText;
    Engine::Ref<StatsDisplay> statsDisplay;
    Engine::Ref<SliderPercentageBar> shippingCapacity;
    Engine::Ref<RocketView> rocketAnimation;
    // The ordinary looks of an astronaut's parts, taken from the first one dressed.
    std::string bodyMat;
    std::string armLegsmat;
    std::string BackPackHatMat;
    std::string headMat;
    // The shared start of every colony path; the first point is the spawn point.
    std::vector<Engine::Ref<Engine::Transform>> waypoints;
    std::vector<Engine::Ref<Engine::Transform>> bulletAstronautGoBackWaypoints;
    std::vector<Engine::Ref<Engine::Transform>> bulletAstronautWaypoints;
    bool showYellowWarningOnShippingNoMatterWhat = false;
    double SendTurretNotifXSecondsAfterGemRewardCollect = 15;
    float moneySize = 1;
    float moneyStartSize = 1;
    bool moneyInitialized = false;
    float AstroSoundTimer = 2;
    float cloneFrequency = 0;
    float cloneTimer = 0;
    Engine::Ref<TextEmphasizeEffect> astronautCountEmphasizer;
    Engine::Ref<TextEmphasizeEffect> epsEmphasizer;
    bool shouldEmphasizeAstronauts = false;
    bool shouldEmphasizeEps = false;
    double emptySlotOnPop = 0;
    bool researchCheat = false;

    // Wallet. Money added before the saved balance is loaded is ignored; amounts
    // to remove that are negative or above the balance are refused.
    void AddMoney(double amount, bool save, const std::optional<ResourceSource>& source = std::nullopt);
    bool RemoveMoney(double amount, const std::optional<ResourceSource>& source = std::nullopt);
    void MultiplyMoney(double multiplier, const ResourceSource& source);
    void SetMoney(double amount) { moneyNum = amount; }
    void AddGem(double amount, const std::optional<ResourceSource>& source = std::nullopt);
    bool RemoveGem(double amount, const std::optional<ResourceSource>& source = std::nullopt);
    void SetGem(double amount) { diamondNum = amount; }
    void GetMyDiamonds();
    void SetMyDiamonds();
    // The colony value: the measure of progress towards the next planet.
    double FarmValue();
    void GetFirstGemReward();
    void GemTutorialOk();

    // Income loop and astronauts.
    void SetupMoneyPerSecond();
    bool CanICreateAstronaut();
    bool CanIClone();
    void ChickenCreator();
    void EditAstronaut(Engine::GameObject* astronaut, float itemSpawnChance, const std::string& bodyMaterial,
                       const std::string& armLegMaterial, const std::string& backpackMaterial,
                       const std::string& headMaterial, int specialItemIndex);
    void AstronautCloneInTheHouse();
    void AstroMuliplierPlus();
    void StartAstronauts();
    void policyAgreeButton();
    // One astronaut on the next frame: a tap of the deploy button or the key.
    void RequestAstronaut();
    // One more astronaut for a frame the deploy button is held down.
    void RequestAstronautWhileHeld(float deltaTime);
    void freezeTime();

    // The astronaut object's name that marks a gem carrier for the tap router.
    static constexpr const char* GEM_CARRIER_NAME = "santa";

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;

private:
    struct ColonySums {
        double capacity = 0;
        double population = 0;
        double onTheWay = 0;
    };
    ColonySums SumColonies();
    void PeriodicGemSave();
    void ServeCreationRequests();
    void CountColoniesAndFleet();
    void EaseHudScales();
    void CreditFrameIncome();
    void UpdateShippingLoad();
    void UpdateShippingWarning(int load);
    void PlaceShippingWarning(const Engine::Ref<Engine::GameObject>& model);
    void SaveMoneyAndMineral();
    Engine::Coroutine PolicyRoutine();
    bool RocketAtRest() const;
};

}  // namespace Ondara
