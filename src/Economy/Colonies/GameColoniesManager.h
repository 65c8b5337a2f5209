#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Transform.h"
#include "Foundation/Localization/WordIDs.h"
#include "Foundation/Storage/StoredKey.h"

namespace Ondara {

class ColonyLineView;
class SliderPercentageBar;
class StatsDisplay;

// The four colony slots with their buildings, the catalogue of building types,
// capacities with research applied, price factors, the occupancy bar and the
// crowding warnings, and the lines of the colony panel.
class GameColoniesManager : public Engine::SceneSingleton<GameColoniesManager> {
public:
    // One building type of the catalogue; its place (from 1) is the level.
    struct ColonyHouseModel {
        std::string colonyName;
        std::string colonyNameStringLocId;
        WordIDs colonyNameLocId = WordIDs::none;
        Engine::Ref<Engine::GameObject> colonyObj;
        std::string colonySprite;
        double colonyCapacity = 0;        // with research applied
        double colonyCapacityBackUp = 0;  // the base, copied once from colonyCapacity
        double colonyCost = 0;
        float colonyMeasure = 6;
        int numOfThisHouse = 0;
        double eConstant = 1;
    };

    // One slot; the index in coloniesHouses is the slot number.
    struct ColoniesInGameModel {
        std::shared_ptr<ColonyHouseModel> colonySpec;
        Engine::Ref<Engine::GameObject> colonySpotObj;
        std::vector<Engine::Ref<Engine::Transform>> colonyWayPoints;
        int colonyLevel = 0;
        double colonyPopulation = 0;
        double colonyOnTheWayPopulation = 0;

        bool IsBuilt() const { return colonySpec != nullptr && colonyLevel > 0 && colonySpec->colonyCapacity > 0; }
    };

    static constexpr int SLOT_COUNT = 4;
    static constexpr double PRICE_FACTOR = 1.8;
    static constexpr float LINE_SPACING = 185;

    std::vector<ColoniesInGameModel> coloniesHouses = std::vector<ColoniesInGameModel>(SLOT_COUNT);
    std::vector<std::shared_ptr<ColonyHouseModel>> coloniesList;
    std::vector<Engine::Ref<ColonyLineView>> sliderLineObjsList;
    int whickHouse = 0;
    Engine::Ref<Engine::GameObject> _sliderObj;
    Engine::Ref<Engine::GameObject> _sliderLinePref;
    Engine::Ref<Engine::Transform> coloniesHousesParent;
    std::string colonyCanUpgSprite;
    std::string colonyCantUpgSprite;
    Engine::Ref<StatsDisplay> statsDisplay;
    Engine::Ref<SliderPercentageBar> colonyTopCapacityBar;
    Engine::Ref<Engine::GameObject> colonyPopBar;  // text object
    Engine::Ref<Engine::GameObject> yellowWarningPref;
    Engine::Ref<Engine::GameObject> redWarningPref;
    std::vector<Engine::Ref<Engine::GameObject>> warningList;
    int warningSitu = 0;
    Engine::Ref<Engine::GameObject> coloniesScene1;
    Engine::Ref<Engine::GameObject> coloniesScene2;
    double a = 0, b = 0, c = 0;

    // The built slots in slot order, as live records.
    std::vector<ColoniesInGameModel*> GetColonyHouses();
    // Slot index 0..3, built or not; an index outside that range throws std::out_of_range.
    ColoniesInGameModel& GetColony(int index);
    // Puts the type of level colonyLevel on the slot (0: the slot counts as empty).
    // An unknown slot or a level beyond the catalogue is refused with a log.
    void UpgradeTheColonyHouse(int colonyIndex, int colonyLevel);
    void ResearchColonyCapacity();
    void ColoniesLineUIFixer();
    void RefreshLanguage();
    void NumOfHouses();
    static int sortByCapacity(const ColonyHouseModel& colony1, const ColonyHouseModel& colony2);
    Engine::Task<void> SetTheColoniesPos();
    void SaveOnTheWayAstronauts();

    // The price of another building of catalogue entry typeIndex (0-based).
    double ColonyPrice(int typeIndex) const;
    // The type's name in the current language.
    static std::string ColonyName(const ColonyHouseModel& type);
    // A level read from the key store, clamped to the catalogue.
    int ClampLevel(int level) const;
    // "colony0".."colony3" and "colony0pop".."colony3pop".
    static const Storage::StoredKey& LevelKey(int slot);
    static const Storage::StoredKey& PopulationKey(int slot);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SliderLineCreator();
    void LineSpriteUpdater();
    void BarFixer();
    void PlaceWarnings(const Engine::Ref<Engine::GameObject>& model);
    void ClearWarnings();
    void ClampPopulations();
};

using GameColoniesManager_ColoniesInGameModel = GameColoniesManager::ColoniesInGameModel;

}  // namespace Ondara
