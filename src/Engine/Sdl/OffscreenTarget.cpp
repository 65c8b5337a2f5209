/*
 * Builds a chain in which each link draws into the one before: an RGBA surface, a software
 * renderer on it, and the SdlRenderer on that. The shorter constructors delegate to the longest,
 * which throws if the surface or the renderer cannot be made. PixelAt reads the surface's memory
 * directly.
 */
#include "Engine/Sdl/OffscreenTarget.h"

#include <stdexcept>
#include <string>

namespace Engine::Sdl {

OffscreenTarget::OffscreenTarget() : OffscreenTarget(SdlRenderer::LOGICAL_WIDTH, SdlRenderer::LOGICAL_HEIGHT) {}

OffscreenTarget::OffscreenTarget(int width, int height) : OffscreenTarget(width, height, SdlRenderer::Options{}) {}

OffscreenTarget::OffscreenTarget(int width, int height, SdlRenderer::Options options) {
    target.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target) throw std::runtime_error(std::string("cannot make an off-screen surface: ") + SDL_GetError());
    software.reset(SDL_CreateSoftwareRenderer(target.get()));
    if (!software) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    drawer = std::make_unique<SdlRenderer>(software.get(), std::move(options));
}

Color32 OffscreenTarget::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= target->w || y >= target->h) return {0, 0, 0, 0};
    Uint32 pixel = 0;
    SDL_LockSurface(target.get());
    // Rows lie pitch bytes apart, which may be more than width * 4, so y steps by pitch and x by 4
    // bytes.
    const auto* row = static_cast<const Uint8*>(target->pixels) + static_cast<std::ptrdiff_t>(y) * target->pitch;
    SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
    SDL_UnlockSurface(target.get());
    Color32 color;
    SDL_GetRGBA(pixel, target->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

}  // namespace Engine::Sdl
