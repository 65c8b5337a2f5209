#pragma once

// The game never calls SDL.
#include <SDL2/SDL.h>
