/*
 * Fills the panel that sets the cloud save beside the device's save, and opens the panels around
 * that choice. SetCloudSaveDisplay works out astronauts, gems, prestige and planet for both sides.
 * It looks the cloud values up in the JSON under the names of the device's own storage keys, and
 * both sides share the same formatting helpers, so the columns compare directly.
 */
#include "Network/CloudSave/CloudSaveManager.h"

#include <cmath>
#include <string>

#include "Economy/Planets/PlanetDataController.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Localization/NumberFormatter.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Utils/JsonUtils.h"

namespace Ondara::Network {

namespace {

using Storage::LocalData;
using Storage::LocalDatabase;
using Utils::JsonUtils;

// The astronaut figure is the sum over these keys; each entry serves both the cloud look-up and
// the device read.
const Storage::StoredKey* const COLONY_POPULATIONS[] = {&LocalData::Colony0Pop, &LocalData::Colony1Pop,
                                                        &LocalData::Colony2Pop, &LocalData::Colony3Pop};

// Falls back on a temporary AmountFormatter when no NumberFormatter instance exists, with the same
// format type.
std::string Figure(double value) {
    if (UI::Helpers::NumberFormatter* formatter = UI::Helpers::NumberFormatter::Instance) {
        return formatter->FormatNumber(value, UI::Helpers::NumberFormatType::TYPE_4);
    }
    return UI::Helpers::AmountFormatter().FormatNumber(value, UI::Helpers::NumberFormatType::TYPE_4);
}

// The device's own save is read as forgivingly as the cloud's: a stored text
// that is not a number shows 0 rather than keeping the panel shut.
double StoredDouble(LocalDatabase& store, const Storage::StoredKey& key) {
    try {
        return store.GetDouble(key);
    } catch (const std::exception&) {
        return 0;
    }
}

// A text field that isn't there is skipped, so the others still get filled.
void Show(const Engine::Ref<Engine::UIText>& field, const std::string& text) {
    if (Engine::UIText* shown = field.Get()) shown->text = text;
}

// Without a navigator the request is dropped, not kept for later.
void Open(const std::string& name) {
    if (GameSceneManager* navigator = GameSceneManager::Instance) navigator->SceneOpener(name, 0, true);
}

}  // namespace

std::string CloudSaveManager::PlanetLine(int mapIndex) {
    const std::string word = LocalizationFacade::GetText("planet");
    const Planets::PlanetDataController* planets = Planets::PlanetDataController::Instance;
    const bool known = planets != nullptr && mapIndex >= 0 && static_cast<std::size_t>(mapIndex) < planets->planets.size();
    const std::string name = known ? planets->planets[static_cast<std::size_t>(mapIndex)].name : "?";
    // A known planet shows its own planetIndex plus one, which need not match its place in the
    // list. With five planets, map index 7 is unknown and shows number 8. Adding 1LL widens the
    // sum, so the largest int doesn't overflow.
    const long long number = known ? planets->planets[static_cast<std::size_t>(mapIndex)].planetIndex + 1LL : mapIndex + 1LL;
    return Engine::Text::Concat({name, " (", word, " ", std::to_string(number), ")"});
}

void CloudSaveManager::SetCloudSaveDisplay(const Json& cloudSave) {
    // Sums in double: four saved populations can pass the int range together.
    double cloudAstronauts = 0;
    double deviceAstronauts = 0;
    LocalDatabase* store = LocalDatabase::Instance;
    for (const Storage::StoredKey* key : COLONY_POPULATIONS) {
        cloudAstronauts += JsonUtils::GetIntFromJson(cloudSave, key->Key);
        if (store != nullptr) deviceAstronauts += store->GetInt(*key);
    }
    Show(cloudAstronautText, Figure(cloudAstronauts));
    Show(cloudGemText, Figure(std::floor(JsonUtils::GetDoubleFromJson(cloudSave, LocalData::Diamond.Key))));
    // The two parts are added before rounding down: 1.6 and 1.6 show as 3, where flooring each
    // first would give 2.
    Show(cloudPrestigeText, Figure(std::floor(JsonUtils::GetDoubleFromJson(cloudSave, LocalData::PrestigeGathered.Key) +
                                              JsonUtils::GetDoubleFromJson(cloudSave, LocalData::PrestigeStable.Key))));
    Show(cloudPlanetText, PlanetLine(JsonUtils::GetIntFromJson(cloudSave, LocalData::Map.Key)));

    Show(deviceAstronautText, Figure(deviceAstronauts));
    // Without a store, the device astronauts already show as 0 and the other device texts keep
    // their earlier content.
    if (store == nullptr) return;
    Show(deviceGemText, Figure(std::floor(StoredDouble(*store, LocalData::Diamond))));
    Show(devicePrestigeText, Figure(std::floor(StoredDouble(*store, LocalData::PrestigeGathered) +
                                               StoredDouble(*store, LocalData::PrestigeStable))));
    Show(devicePlanetText, PlanetLine(store->GetInt(LocalData::Map)));
}

void CloudSaveManager::OpenCloudRestartScene() { Open("backupYES"); }
void CloudSaveManager::OpenDontSaveScene() { Open("backupNO"); }
void CloudSaveManager::OpenBackupPanel() { Open("backup"); }

}  // namespace Ondara::Network
