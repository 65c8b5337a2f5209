#pragma once

#include <SDL.h>

namespace Engine::Sdl {

// Brings up the SDL subsystems a front end needs (SDL_image for PNG, SDL_ttf)
// and takes them down again. SDL counts its own initialisations, so contexts
// may nest; an off-screen target passes no flags and needs no display.
class SdlContext {
public:
    // Throws std::runtime_error with SDL's message when a subsystem fails.
    explicit SdlContext(Uint32 subsystems = 0);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

private:
    Uint32 subsystems;
};

}  // namespace Engine::Sdl
