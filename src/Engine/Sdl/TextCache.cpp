#include "Engine/Sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "Engine/Platform/Log.h"

namespace Engine::Sdl {

std::vector<std::filesystem::path> TextCache::DefaultFontFolders() {
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF"};
}

TextCache::FontFiles TextCache::FindFonts(const std::vector<std::filesystem::path>& folders) {
    std::string searched;
    for (const auto& folder : folders) {
        FontFiles files{folder / "DejaVuSans.ttf", folder / "DejaVuSans-Bold.ttf"};
        std::error_code error;
        if (std::filesystem::is_regular_file(files.regular, error) &&
            std::filesystem::is_regular_file(files.bold, error)) {
            return files;
        }
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    throw std::runtime_error("DejaVuSans.ttf and DejaVuSans-Bold.ttf not found in " + searched +
                             "; install the package fonts-dejavu-core");
}

TextCache::TextCache(SDL_Renderer* renderer, FontFiles fonts, std::size_t capacity)
    : renderer(renderer), fonts(std::move(fonts)), textures(capacity) {}

void TextCache::SetScale(float pixelsPerLogical) {
    scale = pixelsPerLogical > 0 && std::isfinite(pixelsPerLogical) ? pixelsPerLogical : 1;
}

std::size_t TextCache::TextureKeyHash::operator()(const TextureKey& key) const {
    std::size_t hash = std::hash<std::string>()(key.text);
    const std::size_t style = static_cast<std::size_t>(key.pixelSize) * 2 + (key.bold ? 1 : 0);
    const std::size_t color = (std::size_t{key.color.r} << 24) | (std::size_t{key.color.g} << 16) |
                              (std::size_t{key.color.b} << 8) | key.color.a;
    for (std::size_t part : {style, color}) hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

int TextCache::PixelSize(float fontSize) const { return ClampFontPixels(fontSize * scale); }

float TextCache::DrawnFontSize(float fontSize) { return static_cast<float>(PixelSize(fontSize)) / scale; }

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    if (FontPtr* found = fontCache.Find(key)) return found->get();
    const std::filesystem::path& file = bold ? fonts.bold : fonts.regular;
    FontPtr font(TTF_OpenFont(file.c_str(), pixelSize));
    // A font that fails stays cached as missing, so the error is logged once.
    if (!font) Log::Error("[SdlRenderer] cannot open font " + file.string() + ": " + TTF_GetError());
    return fontCache.Insert(key, std::move(font)).get();
}

TextCache::Texture TextCache::Get(const std::string& text, float fontSize, bool bold, Color32 color) {
    if (text.empty()) return {};
    TextureKey key{text, PixelSize(fontSize), bold, color};
    CachedTexture* cached = textures.Find(key);
    if (cached != nullptr) {
        ++counters.hits;
    } else {
        ++counters.misses;
        CachedTexture made;
        if (TTF_Font* font = Font(key.pixelSize, bold)) {
            SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a}));
            if (surface) {
                made.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
                made.width = surface->w;
                made.height = surface->h;
                if (made.texture) SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
            }
        }
        // A failure is cached too, so a text the font cannot draw costs once.
        cached = &textures.Insert(std::move(key), std::move(made));
    }
    if (!cached->texture) return {};
    return {cached->texture.get(), cached->width / scale, cached->height / scale};
}

float TextCache::Width(const std::string& text, float fontSize, bool bold) {
    if (text.empty()) return 0;
    TextureKey key{text, PixelSize(fontSize), bold, {}};
    if (const int* known = widths.Find(key)) return *known / scale;
    TTF_Font* font = Font(key.pixelSize, bold);
    int width = 0;
    int height = 0;
    if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) width = 0;
    widths.Insert(std::move(key), width);
    return width / scale;
}

float TextCache::LineHeight(float fontSize, bool bold) {
    TTF_Font* font = Font(PixelSize(fontSize), bold);
    return font == nullptr ? DrawnFontSize(fontSize) : TTF_FontHeight(font) / scale;
}

}  // namespace Engine::Sdl
