/*
 * Asks the current runtime's UISystem for its screen size on each call and rounds it to the
 * nearest whole pixel, keeping no copy.
 */
#include "Engine/UI/Screen.h"

#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

int Screen::width() { return static_cast<int>(std::lround(UISystem::Of(Runtime::Require()).screenSize().x)); }
int Screen::height() { return static_cast<int>(std::lround(UISystem::Of(Runtime::Require()).screenSize().y)); }
void Screen::SetSize(Vector2 size) { UISystem::Of(Runtime::Require()).SetScreenSize(size); }

}  // namespace Engine
