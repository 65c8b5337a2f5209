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

private:
    struct Picture {
        std::uint64_t snapshot = 0;
        SDL_Rect output{0, 0, 0, 0};
        int factor = 1;
        TexturePtr texture;
        bool used = false;
    };

    TexturePtr Capture(const SDL_Rect& output, int factor);

    SDL_Renderer* renderer;
    std::vector<Picture> pictures;
    std::size_t captureCount = 0;
};

}  // namespace Engine::Sdl
