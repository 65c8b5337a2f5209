#pragma once

#include <string>

namespace Engine {
class RectTransform;
}

namespace Ondara {

class DeployAstronautButton;
class MinimizeMaximize;
class MiniMaxiButton;
class MenuButtons;
class WarningNotif;

namespace UI::Display {
class GeneralHudDisplay;
class GemDisplay;
}  // namespace UI::Display

// What the HUD builders made, for the scene contributor and for tests.
struct HudScene {
    Engine::RectTransform* hudCanvas = nullptr;
    Engine::RectTransform* topHud = nullptr;
    Engine::RectTransform* rail = nullptr;
    Engine::RectTransform* bottomHud = nullptr;
    Engine::RectTransform* bottomBar = nullptr;
    UI::Display::GeneralHudDisplay* general = nullptr;
    UI::Display::GemDisplay* gems = nullptr;
    DeployAstronautButton* deploy = nullptr;
    MinimizeMaximize* frame = nullptr;
    MiniMaxiButton* switcher = nullptr;
    MenuButtons* menu = nullptr;
};

// The HUD's top: money and income, astronauts, gems, science points, the
// galaxy progress and the colony and shipping loads.
void BuildTopHud(HudScene& hud);
// The warning badges' rail, one badge per warning, each leading to its closer.
void BuildNotificationRail(HudScene& hud, WarningNotif& warnings);
// The picture of a rail badge, for the owner of a warning with one of its own
// (the rail's default is the closest HUD icon); nothing without that badge.
void SetRailBadgeIcon(const std::string& badge, const std::string& sprite);
// The bottom: the menu bar with its small deploy button, the two big deploy
// buttons, the layout switch and the rocket's load.
void BuildBottomHud(HudScene& hud);

}  // namespace Ondara
