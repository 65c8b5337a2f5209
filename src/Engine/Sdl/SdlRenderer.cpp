#include "Engine/Sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Sdl/ShapeBuilder.h"
#include "Engine/Sdl/TextLayout.h"

namespace Engine::Sdl {
namespace {

SDL_Rect ToRect(const ScreenRect& rect) {
    const auto round = [](float value) { return std::isfinite(value) ? static_cast<int>(std::lround(value)) : 0; };
    const int x = round(rect.x);
    const int y = round(rect.y);
    return {x, y, round(rect.x + rect.w) - x, round(rect.y + rect.h) - y};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &result) != SDL_TRUE) return {a.x, a.y, 0, 0};
    return result;
}

bool IsEmpty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

SDL_Color ToSdl(Color32 color) { return {color.r, color.g, color.b, color.a}; }

TextCache::FontFiles FontsOrDefault(TextCache::FontFiles fonts) {
    return fonts.regular.empty() ? TextCache::FindFonts() : fonts;
}

std::vector<std::filesystem::path> RootsOrDefault(std::vector<std::filesystem::path> roots) {
    return roots.empty() ? Resources::DefaultRoots() : roots;
}

// One pass of a 3-wide box filter along rows (step 1) or columns (step = width).
void BoxPass(std::vector<std::uint8_t>& pixels, int width, int height, bool alongRows) {
    const std::vector<std::uint8_t> source = pixels;
    const int length = alongRows ? width : height;
    const int lines = alongRows ? height : width;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            const auto at = [&](int index) {
                index = std::clamp(index, 0, length - 1);
                const int x = alongRows ? index : line;
                const int y = alongRows ? line : index;
                return (y * width + x) * 4;
            };
            const int target = at(i);
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = source[at(i - 1) + channel] + source[target + channel] + source[at(i + 1) + channel];
                pixels[target + channel] = static_cast<std::uint8_t>((sum + 1) / 3);
            }
        }
    }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, Options{}) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Options options)
    : renderer(renderer),
      textCache(renderer, FontsOrDefault(std::move(options.fonts)), options.textCacheCapacity),
      sprites(renderer, RootsOrDefault(std::move(options.resourceRoots))) {
    SDL_RenderSetLogicalSize(renderer, LOGICAL_WIDTH, LOGICAL_HEIGHT);
}

void SdlRenderer::Draw(const DrawList& list) {
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    textCache.SetScale(std::min(scaleX, scaleY));

    clips.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
    // Black bars where the window's shape differs from the portrait screen.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
    const SDL_Rect screen{0, 0, LOGICAL_WIDTH, LOGICAL_HEIGHT};
    SDL_RenderFillRect(renderer, &screen);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    for (const DrawCommand& command : list.commands) {
        using Kind = DrawCommand::Kind;
        if (command.kind == Kind::PUSH_CLIP) {
            PushClip(command.rect);
            continue;
        }
        if (command.kind == Kind::POP_CLIP) {
            PopClip();
            continue;
        }
        if (!clips.empty() && IsEmpty(clips.back())) continue;
        switch (command.kind) {
            case Kind::RECT:
                DrawShape(command, nullptr);
                break;
            case Kind::SPRITE:
                // A sprite without an image shows as a rounded rectangle of its colour.
                DrawShape(command, sprites.Get(command.spriteId));
                break;
            case Kind::TEXT:
                DrawText(command);
                break;
            case Kind::TRIANGLES:
                DrawTriangles(command);
                break;
            case Kind::BLUR:
                Blur(command);
                break;
            case Kind::PUSH_CLIP:
            case Kind::POP_CLIP:
                break;
        }
    }
    clips.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
}

void SdlRenderer::DrawShape(const DrawCommand& command, SDL_Texture* texture) {
    const Shape shape =
        ShapeBuilder::RoundedRect(command.rect, command.cornerRadius, command.rotationDegrees, command.fillAmount, command.color);
    if (shape.indices.empty()) return;
    SDL_RenderGeometry(renderer, texture, shape.vertices.data(), static_cast<int>(shape.vertices.size()),
                       shape.indices.data(), static_cast<int>(shape.indices.size()));
}

void SdlRenderer::DrawText(const DrawCommand& command) {
    // Fitting resizes a copy of the runs; the common case draws them as given.
    std::vector<TextRun> fitted;
    if (command.fitToRect) fitted = command.runs;
    const std::vector<TextRun>& runs = command.fitToRect ? fitted : command.runs;
    const std::vector<TextLayout::Piece> pieces =
        command.fitToRect ? TextLayout::Fit(fitted, command.rect, command.align, textCache, command.minFontSize)
                          : TextLayout::Arrange(runs, command.rect, command.align, textCache);
    for (const TextLayout::Piece& piece : pieces) {
        const TextRun& run = runs[piece.runIndex];
        if (run.spriteIndex >= 0) {
            // Inline sprites are small squares of the run's colour, sitting on the line's base;
            // the layout has clamped their side with the run's font size.
            const float side = piece.box.w;
            const ScreenRect square{piece.box.x, piece.box.y + piece.box.h - side, side, side};
            const Shape shape = ShapeBuilder::RoundedRect(square, 0, 0, 1, run.color);
            SDL_RenderGeometry(renderer, nullptr, shape.vertices.data(), static_cast<int>(shape.vertices.size()),
                               shape.indices.data(), static_cast<int>(shape.indices.size()));
            continue;
        }
        const TextCache::Texture texture = textCache.Get(piece.text, run.fontSize, run.bold, run.color);
        if (texture.texture == nullptr) continue;
        const SDL_FRect target{piece.box.x, piece.box.y + piece.box.h - texture.height, texture.width, texture.height};
        SDL_RenderCopyF(renderer, texture.texture, nullptr, &target);
    }
}

void SdlRenderer::DrawTriangles(const DrawCommand& command) {
    const std::size_t count = command.vertices.size() / 3 * 3;
    if (count == 0) return;
    const bool perVertex = command.vertexColors.size() >= count;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Color32 color = perVertex ? command.vertexColors[i] : command.color;
        vertices.push_back({{command.vertices[i].x, command.vertices[i].y}, ToSdl(color), {0, 0}});
    }
    // Opaque faces need no blending, which the software renderer does per pixel.
    const bool opaque = std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
    if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Reads the region back, averages it down by about the radius, smooths it
// once more and stretches it back with linear filtering: cheap and works the
// same on the software renderer as on a window's.
void SdlRenderer::Blur(const DrawCommand& command) {
    if (!(command.blurRadius > 0)) return;
    SDL_Rect region = Intersect(ToRect(command.rect), {0, 0, LOGICAL_WIDTH, LOGICAL_HEIGHT});
    if (!clips.empty()) region = Intersect(region, clips.back());
    if (IsEmpty(region)) return;
    const SDL_Rect output = OutputRect(region);
    if (IsEmpty(output)) return;

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(output.w) * output.h * 4);
    if (SDL_RenderReadPixels(renderer, &output, SDL_PIXELFORMAT_RGBA32, pixels.data(), output.w * 4) != 0) return;

    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    const int factor = std::clamp(static_cast<int>(std::lround(command.blurRadius * scaleX / 2)), 1, 32);
    const int width = (output.w + factor - 1) / factor;
    const int height = (output.h + factor - 1) / factor;
    std::vector<std::uint8_t> small(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sums[4] = {0, 0, 0, 0};
            int count = 0;
            for (int sy = y * factor; sy < std::min(output.h, (y + 1) * factor); ++sy) {
                for (int sx = x * factor; sx < std::min(output.w, (x + 1) * factor); ++sx) {
                    const std::size_t at = (static_cast<std::size_t>(sy) * output.w + sx) * 4;
                    for (int channel = 0; channel < 4; ++channel) sums[channel] += pixels[at + channel];
                    ++count;
                }
            }
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            for (int channel = 0; channel < 4; ++channel) small[at + channel] = static_cast<std::uint8_t>(sums[channel] / count);
        }
    }
    BoxPass(small, width, height, true);
    BoxPass(small, width, height, false);

    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) return;
    SDL_UpdateTexture(texture.get(), nullptr, small.data(), width * 4);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture.get(), nullptr, &region);
}

void SdlRenderer::PushClip(const ScreenRect& rect) {
    SDL_Rect clip = ToRect(rect);
    if (!clips.empty()) clip = Intersect(clip, clips.back());
    clips.push_back(clip);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    // A pop without a push is ignored rather than unbalancing later frames.
    if (clips.empty()) return;
    clips.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
    } else if (!IsEmpty(clips.back())) {
        SDL_RenderSetClipRect(renderer, &clips.back());
    }
}

SDL_Rect SdlRenderer::OutputRect(const SDL_Rect& logical) const {
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer, &viewport);
    const auto scaled = [](float value, float scale) { return static_cast<int>(std::lround(value * scale)); };
    const int x = scaled(static_cast<float>(viewport.x + logical.x), scaleX);
    const int y = scaled(static_cast<float>(viewport.y + logical.y), scaleY);
    return {x, y, scaled(static_cast<float>(viewport.x + logical.x + logical.w), scaleX) - x,
            scaled(static_cast<float>(viewport.y + logical.y + logical.h), scaleY) - y};
}

SurfacePtr SdlRenderer::ReadPixels() const {
    const SDL_Rect output = OutputRect({0, 0, LOGICAL_WIDTH, LOGICAL_HEIGHT});
    if (IsEmpty(output)) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, output.w, output.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    if (SDL_RenderReadPixels(renderer, &output, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        return nullptr;
    }
    return surface;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path) const {
    SurfacePtr surface = ReadPixels();
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Warning("[SdlRenderer] cannot save screenshot " + path.string() + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine::Sdl
