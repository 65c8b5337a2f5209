/*
 * Starts SDL, then PNG support, then fonts, throwing at the first step that fails. A constructor
 * that throws never reaches its destructor, so the later failure branches release the SDL
 * subsystems themselves.
 */
#include "Engine/Sdl/SdlContext.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace Engine::Sdl {

SdlContext::SdlContext(Uint32 subsystems) : subsystems(subsystems) {
    if (SDL_InitSubSystem(subsystems | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
    // The result is a bit mask of ready formats, so only the PNG bit is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        SDL_QuitSubSystem(subsystems | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("SDL_image has no PNG support: ") + IMG_GetError());
    }
    if (TTF_Init() != 0) {
        SDL_QuitSubSystem(subsystems | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
}

SdlContext::~SdlContext() {
    TTF_Quit();
    SDL_QuitSubSystem(subsystems | SDL_INIT_EVENTS);
}

}  // namespace Engine::Sdl
