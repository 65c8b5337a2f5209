#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Sdl/SdlHandles.h"

namespace Engine::Sdl {

// Blurs what is already drawn inside a rectangle. The picture is made at
// reduced resolution: read back, averaged down by about the radius, smoothed
// once more, and stretched back with linear filtering when drawn. Reading the
// screen back is the dear part (most of all under a software renderer), so a
// command with a snapshot id keeps its picture until the id, the rectangle,
// the radius or the output size changes; id 0 blurs afresh every frame.
class BackdropBlur {
public:
    explicit BackdropBlur(SDL_Renderer* renderer) : renderer(renderer) {}

    // Around each frame: pictures not drawn in a frame are freed at its end.
    void BeginFrame();
    void EndFrame();

    // region: the logical rectangle to soften, already clipped; output: the
    // same at output resolution; factor: the reduction, 1 to 32.
    void Draw(const DrawCommand& command, const SDL_Rect& region, const SDL_Rect& output, int factor);

    // Whether Draw would show a kept picture, without reading the screen back.
    bool Keeps(const DrawCommand& command, const SDL_Rect& output, int factor) const;

    // How many times the screen was read back for a blur.
    std::size_t captures() const { return captureCount; }

    // A kept picture over the whole output under the same veil (the plain
    // whole-screen rectangles drawn right over it, their colours in order)
    // makes the same frame every time: ShowVeiled draws it as it was kept by
    // KeepVeiled, read back once, and false when there is none to show.
    bool ShowVeiled(const DrawCommand& command, const SDL_Rect& region, const SDL_Rect& output, int factor,
                    const std::vector<Color32>& veil);
    void KeepVeiled(const DrawCommand& command, const SDL_Rect& output, int factor, const std::vector<Color32>& veil);

private:
    struct Picture {
        std::uint64_t snapshot = 0;
        SDL_Rect output{0, 0, 0, 0};
        int factor = 1;
        TexturePtr texture;
        bool used = false;
        std::vector<Color32> veil;
        TexturePtr veiled;  // the output under the picture and its veil, as drawn
    };

    static bool Shows(const Picture& picture, const DrawCommand& command, const SDL_Rect& output, int factor);
    Picture* Kept(const DrawCommand& command, const SDL_Rect& output, int factor);

    TexturePtr Capture(const SDL_Rect& output, int factor);

    SDL_Renderer* renderer;
    std::vector<Picture> pictures;
    std::size_t captureCount = 0;
};

}  // namespace Engine::Sdl
