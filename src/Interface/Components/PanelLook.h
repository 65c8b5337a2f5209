#pragma once

#include "Engine/UI/Color.h"

// The colours the spending panels share (cards, picture disks, buy buttons, texts, the dim behind a popup).
namespace Ondara::PanelLook {

inline constexpr Engine::Color CARD = Engine::Color::FromBytes(16, 22, 48, 235);
inline constexpr Engine::Color DISK = Engine::Color::FromBytes(40, 52, 96);
inline constexpr Engine::Color BUY = Engine::Color::FromBytes(60, 190, 110);
inline constexpr Engine::Color BUY_GREYED = Engine::Color::FromBytes(96, 100, 118);
inline constexpr Engine::Color DARK_TEXT = Engine::Color::FromBytes(20, 24, 44);
inline constexpr Engine::Color SOFT_TEXT = Engine::Color::FromBytes(190, 200, 230);
inline constexpr Engine::Color POPUP_DIM = Engine::Color::FromBytes(6, 8, 20, 200);

}  // namespace Ondara::PanelLook
