#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Sdl/LruCache.h"
#include "Engine/Sdl/SdlHandles.h"

namespace Engine::Sdl {

// Images by sprite id: resources/<id>.png, loaded once per renderer. An id
// with no image is remembered as missing, so the renderer draws its stand-in
// without touching the disk each frame.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> roots, std::size_t capacity = DEFAULT_CAPACITY);

    // Null when the id names no loadable image.
    SDL_Texture* Get(const std::string& spriteId);

    static constexpr std::size_t DEFAULT_CAPACITY = 256;

private:
    SDL_Renderer* renderer;
    std::vector<std::filesystem::path> roots;
    LruCache<std::string, TexturePtr> textures;
};

}  // namespace Engine::Sdl
