#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Sdl/LruCache.h"
#include "Engine/Sdl/SdlHandles.h"
#include "Engine/Render/TextLayout.h"

namespace Engine::Sdl {

// Fonts and rendered text for one SDL renderer. Text is drawn at the output's
// pixel density (logical size times scale), so it stays sharp in a large
// window; textures are kept per (text, pixel size, bold, colour) and the least
// recently used ones are dropped beyond the bound. A character the primary
// font lacks is drawn with the first fallback font that has it; a fallback
// that cannot be opened is skipped.
class TextCache final : public TextMeasurer {
public:
    struct FontFace {
        std::filesystem::path file;
        int faceIndex = 0;
        bool operator==(const FontFace&) const = default;
    };
    struct FontFiles {
        std::filesystem::path regular;
        std::filesystem::path bold;
        std::vector<FontFace> regularFallbacks;
        std::vector<FontFace> boldFallbacks;
    };

    // DejaVu Sans and DejaVu Sans Bold from the first folder that has both;
    // throws std::runtime_error naming the folders and the package otherwise.
    static FontFiles FindFonts(const std::vector<std::filesystem::path>& folders = DefaultFontFolders());
    static std::vector<std::filesystem::path> DefaultFontFolders();

    struct Texture {
        SDL_Texture* texture = nullptr;
        float width = 0;  // logical pixels
        float height = 0;
    };

    struct Stats {
        std::size_t hits = 0;
        std::size_t misses = 0;
    };

    TextCache(SDL_Renderer* renderer, FontFiles fonts, std::size_t capacity = DEFAULT_CAPACITY);

    // Output pixels per logical pixel.
    void SetScale(float pixelsPerLogical);
    float Scale() const { return scale; }

    // Replaces the fallback fonts; drops what was drawn with the old ones.
    void SetFallbacks(std::vector<FontFace> regular, std::vector<FontFace> bold);

    // Null texture for empty text or a font that cannot draw it.
    Texture Get(const std::string& text, float fontSize, bool bold, Color32 color);

    float Width(const std::string& text, float fontSize, bool bold) override;
    float LineHeight(float fontSize, bool bold) override;
    float DrawnFontSize(float fontSize) override;

    std::size_t size() const { return textures.size(); }
    const Stats& stats() const { return counters; }

    static constexpr std::size_t DEFAULT_CAPACITY = 512;
    static constexpr std::size_t FONT_CAPACITY = 96;
    // Layout measures every word each frame; remembered widths keep that cheap.
    static constexpr std::size_t WIDTH_CAPACITY = 4096;

private:
    struct TextureKey {
        std::string text;
        int pixelSize;
        bool bold;
        Color32 color;
        bool operator==(const TextureKey&) const = default;
    };
    struct TextureKeyHash {
        std::size_t operator()(const TextureKey& key) const;
    };
    struct CachedTexture {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    // A stretch of text drawn with one font: 0 the primary, n the n-th fallback.
    struct Run {
        int font = 0;
        std::string text;
    };

    int PixelSize(float fontSize) const;
    TTF_Font* Font(int pixelSize, bool bold, int slot = 0);
    std::vector<Run> Runs(const std::string& text, int pixelSize, bool bold);
    SurfacePtr Render(const std::string& text, int pixelSize, bool bold, Color32 color);

    SDL_Renderer* renderer;
    FontFiles fonts;
    float scale = 1;
    LruCache<int, FontPtr> fontCache{FONT_CAPACITY};  // key: pixel size * 2 + bold
    LruCache<TextureKey, CachedTexture, TextureKeyHash> textures;
    LruCache<TextureKey, int, TextureKeyHash> widths{WIDTH_CAPACITY};  // colour unused
    Stats counters;
};

}  // namespace Engine::Sdl
