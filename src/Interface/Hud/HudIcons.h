#pragma once

#include <string>

#include "Engine/UI/Color.h"

namespace Ondara::HudIcons {

// The HUD's pictures, drawn as flat vector shapes and registered as sprite
// ids with the current runtime. Every id below names one.
inline constexpr const char* COIN = "hud/coin";
inline constexpr const char* GEM = "hud/gem";
inline constexpr const char* ASTRONAUT = "hud/astronaut";
inline constexpr const char* ASTRONAUT_GREY = "hud/astronaut_grey";
inline constexpr const char* ROCKET = "hud/rocket";
inline constexpr const char* FLASK = "hud/flask";
inline constexpr const char* BOLT = "hud/bolt";
inline constexpr const char* TURRET = "hud/turret";
inline constexpr const char* SHOP = "hud/shop";
inline constexpr const char* TROPHY = "hud/trophy";
inline constexpr const char* GEAR = "hud/gear";
inline constexpr const char* PLANET = "hud/planet";
inline constexpr const char* HOUSE = "hud/house";
inline constexpr const char* TRUCK = "hud/truck";
inline constexpr const char* CHEVRON_DOWN = "hud/chevron_down";
inline constexpr const char* CHEVRON_UP = "hud/chevron_up";
inline constexpr const char* BADGE = "hud/badge";
// The random offer's icon: a video to watch.
inline constexpr const char* VIDEO = "hud/video";
// The info popup's header icons and its close cross.
inline constexpr const char* QUESTION_MARK = "hud/question_mark";
inline constexpr const char* EXCLAMATION_MARK = "hud/exclamation_mark";
inline constexpr const char* CLOSE = "hud/close";
// A round button with an arrow pointing right, in one picture so that its alpha hides both.
inline constexpr const char* GO_BUTTON = "hud/go_button";
// A wide button's face, ready and greyed.
inline constexpr const char* BUTTON_READY = "hud/button_ready";
inline constexpr const char* BUTTON_GREYED = "hud/button_greyed";
// The deploy buttons: round small button, the big button's parts, the advanced button.
inline constexpr const char* DEPLOY_SMALL = "hud/deploy_small";
inline constexpr const char* DEPLOY_SMALL_GREY = "hud/deploy_small_grey";
inline constexpr const char* DEPLOY_LEFT = "hud/deploy_left";
inline constexpr const char* DEPLOY_LEFT_GREY = "hud/deploy_left_grey";
inline constexpr const char* DEPLOY_CENTER = "hud/deploy_center";
inline constexpr const char* DEPLOY_CENTER_GREY = "hud/deploy_center_grey";
inline constexpr const char* DEPLOY_RIGHT = "hud/deploy_right";
inline constexpr const char* DEPLOY_RIGHT_GREY = "hud/deploy_right_grey";
inline constexpr const char* DEPLOY_STRIPES = "hud/deploy_stripes";
inline constexpr const char* DEPLOY_STRIPES_GREY = "hud/deploy_stripes_grey";
inline constexpr const char* AUTO_SMALL = "hud/auto_small";
inline constexpr const char* AUTO_SMALL_GREY = "hud/auto_small_grey";
inline constexpr const char* AUTO_BODY = "hud/auto_body";
inline constexpr const char* AUTO_BODY_GREY = "hud/auto_body_grey";
inline constexpr const char* AUTO_ICON = "hud/auto_icon";
inline constexpr const char* AUTO_ICON_GREY = "hud/auto_icon_grey";

// Colours the HUD shares.
inline constexpr Engine::Color PANEL = Engine::Color::FromBytes(14, 20, 44, 215);
inline constexpr Engine::Color PANEL_EDGE = Engine::Color::FromBytes(70, 90, 160, 255);
inline constexpr Engine::Color ACCENT = Engine::Color::FromBytes(255, 170, 40);
inline constexpr Engine::Color GOLD = Engine::Color::FromBytes(255, 206, 64);
inline constexpr Engine::Color CYAN = Engine::Color::FromBytes(90, 225, 255);
inline constexpr Engine::Color GREEN = Engine::Color::FromBytes(130, 235, 150);
inline constexpr Engine::Color TEXT = Engine::Color::FromBytes(245, 247, 255);
inline constexpr Engine::Color DIM_TEXT = Engine::Color::FromBytes(170, 180, 215);

// Registers every picture with the current runtime; calling it again changes nothing.
void RegisterAll();

}  // namespace Ondara::HudIcons
