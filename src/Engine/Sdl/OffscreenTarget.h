#pragma once

#include <filesystem>
#include <memory>

#include "Engine/Render/DrawList.h"
#include "Engine/Sdl/SdlContext.h"
#include "Engine/Sdl/SdlHandles.h"
#include "Engine/Sdl/SdlRenderer.h"

namespace Engine::Sdl {

// Draws draw lists into memory with SDL's software renderer: no window and no
// display, for tests and screenshots. The surface may be larger or smaller
// than the logical size; the picture is scaled as in a window.
class OffscreenTarget {
public:
    // Throws std::runtime_error when SDL or the fonts are not available.
    OffscreenTarget();
    OffscreenTarget(int width, int height);
    OffscreenTarget(int width, int height, SdlRenderer::Options options);

    void Draw(const DrawList& list) { drawer->Draw(list); }
    // The colour at a surface pixel; transparent black outside the surface.
    Color32 PixelAt(int x, int y) const;
    bool SavePng(const std::filesystem::path& path) const { return drawer->SaveScreenshot(path); }

    SdlRenderer& renderer() { return *drawer; }
    SDL_Surface* surface() const { return target.get(); }

private:
    SdlContext context;
    SurfacePtr target;
    RendererPtr software;
    std::unique_ptr<SdlRenderer> drawer;
};

}  // namespace Engine::Sdl
