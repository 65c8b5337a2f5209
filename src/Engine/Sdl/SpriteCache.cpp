/*
 * Turns a sprite id into a texture: the cache is asked first, then the roots are searched and the
 * file is loaded, and the outcome is stored under the id even when it is null.
 */
#include "Engine/Sdl/SpriteCache.h"

#include <SDL_image.h>

#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"

namespace Engine::Sdl {

namespace {
constexpr const char* IMAGE_EXTENSIONS[] = {".png"};
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> roots, std::size_t capacity)
    : renderer(renderer), roots(std::move(roots)), textures(capacity) {}

SDL_Texture* SpriteCache::Get(const std::string& spriteId) {
    if (spriteId.empty()) return nullptr;
    // A found entry may hold null, which means an earlier lookup failed. The cache keeps
    // ownership, so callers must not destroy the texture.
    if (TexturePtr* found = textures.Find(spriteId)) return found->get();
    TexturePtr texture;
    if (auto file = Resources::FindFile(roots, spriteId, IMAGE_EXTENSIONS)) {
        texture.reset(IMG_LoadTexture(renderer, file->c_str()));
        if (texture) {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        } else {
            Log::Warning("[SdlRenderer] cannot load sprite " + file->string() + ": " + IMG_GetError());
        }
    }
    return textures.Insert(spriteId, std::move(texture)).get();
}

}  // namespace Engine::Sdl
