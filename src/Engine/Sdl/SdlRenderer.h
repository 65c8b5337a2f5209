#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/UI/VectorSprites.h"
#include "Engine/Sdl/BackdropBlur.h"
#include "Engine/Sdl/SdlHandles.h"
#include "Engine/Sdl/SpriteCache.h"
#include "Engine/Sdl/TextCache.h"

namespace Engine::Sdl {

// Draws a frame's draw list with an SDL renderer, on a window or on a surface
// (SDL's software renderer). It sets the portrait logical size, so commands
// are in logical pixels whatever the output size; it does not present.
class SdlRenderer final : public Engine::Renderer {
public:
    struct Options {
        std::vector<std::filesystem::path> resourceRoots;  // empty: the built-in resource folders
        TextCache::FontFiles fonts;                         // empty: TextCache::FindFonts()
        std::size_t textCacheCapacity = TextCache::DEFAULT_CAPACITY;
    };

    // Throws std::runtime_error when the fonts cannot be found.
    explicit SdlRenderer(SDL_Renderer* renderer);
    SdlRenderer(SDL_Renderer* renderer, Options options);

    void Draw(const DrawList& list) override;
    TextMeasurer* textMeasurer() override { return &textCache; }

    // The logical area as the output shows it, at output resolution.
    SurfacePtr ReadPixels() const;
    // Writes ReadPixels() as PNG; false (and a warning) when it cannot.
    bool SaveScreenshot(const std::filesystem::path& path) const;

    TextCache& text() { return textCache; }
    // How many times a blur read the screen back.
    std::size_t backdropCaptures() const { return backdrop.captures(); }
    SDL_Renderer* sdlRenderer() const { return renderer; }

    static constexpr int LOGICAL_WIDTH = 540;
    static constexpr int LOGICAL_HEIGHT = 960;

private:
    void SyncFallbackFonts();
    void DrawShape(const DrawCommand& command, SDL_Texture* texture);
    void DrawText(const DrawCommand& command);
    void DrawInlineDrawing(const VectorSprites::Drawing& drawing, const ScreenRect& square, std::uint8_t alpha);
    void DrawTriangles(const DrawCommand& command);
    std::size_t Blur(const DrawList& list, std::size_t index);
    static bool IsPlainRect(const DrawCommand& command);
    static bool IsVeil(const DrawCommand& command);
    bool BlurArea(const DrawCommand& command, const SDL_Rect* clip, SDL_Rect& region, SDL_Rect& output, int& factor) const;
    std::size_t FirstShownCommand(const DrawList& list) const;
    void PushClip(const ScreenRect& rect);
    void PopClip();
    void ApplyClip();
    SDL_Rect OutputRect(const SDL_Rect& logical) const;

    SDL_Renderer* renderer;
    TextCache textCache;
    SpriteCache sprites;
    BackdropBlur backdrop;
    std::vector<SDL_Rect> clips;  // each already intersected with the one below
};

}  // namespace Engine::Sdl
