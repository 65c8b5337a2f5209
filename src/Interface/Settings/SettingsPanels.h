#pragma once

namespace Ondara {

class GameSettings;
class SettingsMain;

// Fills the settings menu's panels ("settingsmain" and its switch page
// "settingssetting") and hands the switches to the settings code. Returns
// the menu's handlers, null without the panels.
SettingsMain* AddSettingsPanels(GameSettings* settings);

}  // namespace Ondara
