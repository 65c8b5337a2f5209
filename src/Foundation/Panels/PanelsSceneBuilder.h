#pragma once

#include <array>
#include <string_view>

namespace Engine {
class RectTransform;
}

namespace Ondara {

class GameSceneManager;
class GameSettings;
class GameSoundManager;

// Every named panel of the game scene, in list order.
inline constexpr std::array<std::string_view, 49> GAME_PANEL_NAMES = {
    "colonies", "colonies2", "shipping", "shipping2", "research", "boosts", "turret", "turretwelcome",
    "tasksPanel", "ufostore", "ufobank", "settingsmain", "settingsabout", "settingssetting", "settingsstats",
    "settingstimetravel", "set_username", "rateus", "comingsoon", "welcome back", "rewarded", "policy",
    "maxshipping", "lowResPanel", "leaderboard", "fleetsize", "fastForwardInfo", "countdown", "colonyvalue",
    "build silo", "boostInfo", "backup", "backupYES", "backupNO", "astromulti", "transportwarning", "transition",
    "timetravelsure", "silo tutorial", "researchwarning", "promo", "language", "gem tutorial", "gem reward",
    "fastforwardwarning", "doubleearningwarning", "dailyrewardinfo", "colonywarning", "spacerocketpanel"};

// Every sound the game plays by name.
inline constexpr std::array<std::string_view, 39> GAME_SOUND_NAMES = {
    "sceneforward1", "sceneback1", "firstopening", "lowfunds", "news1", "award", "boost", "astrocreate",
    "astrodeny", "santa", "rocketdeparture2", "rocketlandingtrimmed", "rocketslowdown", "rocketdoor", "researchdo",
    "fullscreenactivate", "wheeloffortunetick", "vortex", "silocollect", "silobuy", "rewardopening", "rewardcoming",
    "newconstruct", "meteorfall", "lasershot", "buycar", "bulletastro", "buildhouse", "car1", "car2", "car3", "car4",
    "car5", "car6", "car7", "car8", "car9", "car10", "dailyreward"};

// What AddPanelsToGameScene made, for the builders that fill it in.
struct PanelsScene {
    Engine::RectTransform* panelsCanvas = nullptr;
    Engine::RectTransform* hudCanvas = nullptr;
    Engine::RectTransform* loadingScreenCanvas = nullptr;
    GameSceneManager* navigator = nullptr;
    GameSoundManager* soundManager = nullptr;
    GameSettings* settings = nullptr;
};

// Adds to the game scene being built: the sound manager with every named
// clip and the music, the settings, the panels canvas (blur backdrops, close
// overlay and one empty object per named panel, each a child "Background"
// card to fill), the HUD canvas, the busy overlay and the navigator over them.
PanelsScene AddPanelsToGameScene();

// One empty panel object on the panels canvas, asleep, with its "Background"
// card; for panels that join the list at run time.
Engine::RectTransform* AddPanelObject(std::string_view name, Engine::RectTransform* panelsCanvas);

}  // namespace Ondara
