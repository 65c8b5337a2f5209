#pragma once

#include "App/GameApp.h"

namespace Ondara::App {

// Opens the game window and plays until it is closed; returns the exit code.
int RunDesktopWindow(GameApp& app);

}  // namespace Ondara::App
