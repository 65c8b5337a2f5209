#include "Engine/Sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Engine/Core/Runtime.h"
#include "Engine/Fonts/FontLibrary.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Sdl/ShapeBuilder.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/UI/VectorSprites.h"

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

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, Options{}) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Options options)
    : renderer(renderer),
      textCache(renderer, FontsOrDefault(std::move(options.fonts)), options.textCacheCapacity),
      sprites(renderer, RootsOrDefault(std::move(options.resourceRoots))),
      backdrop(renderer) {
    SDL_RenderSetLogicalSize(renderer, LOGICAL_WIDTH, LOGICAL_HEIGHT);
}

// The running game's fallback fonts, as its font library holds them now.
void SdlRenderer::SyncFallbackFonts() {
    Runtime* runtime = Runtime::Current();
    FontLibrary* library = runtime != nullptr ? runtime->FindExtension<FontLibrary>() : nullptr;
    if (library == nullptr) return;
    const auto faces = [](const FontAsset& font) {
        std::vector<TextCache::FontFace> out;
        for (const FontAsset* fallback : font.fallbackFontAssetTable) {
            if (fallback != nullptr) out.push_back({fallback->file, fallback->faceIndex});
        }
        return out;
    };
    textCache.SetFallbacks(faces(library->Regular()), faces(library->Bold()));
}

void SdlRenderer::Draw(const DrawList& list) {
    SyncFallbackFonts();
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

    backdrop.BeginFrame();
    const std::size_t firstShown = FirstShownCommand(list);
    for (std::size_t index = 0; index < list.commands.size(); ++index) {
        const DrawCommand& command = list.commands[index];
        using Kind = DrawCommand::Kind;
        if (command.kind == Kind::PUSH_CLIP) {
            PushClip(command.rect);
            continue;
        }
        if (command.kind == Kind::POP_CLIP) {
            PopClip();
            continue;
        }
        if (index < firstShown || (!clips.empty() && IsEmpty(clips.back()))) continue;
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
                index = Blur(list, index);
                break;
            case Kind::PUSH_CLIP:
            case Kind::POP_CLIP:
                break;
        }
    }
    backdrop.EndFrame();
    clips.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
}

// Square corners, upright, whole.
bool SdlRenderer::IsPlainRect(const DrawCommand& command) {
    return command.cornerRadius < 0.5f && command.rotationDegrees == 0 && command.fillAmount >= 1 && command.rect.w > 0 &&
           command.rect.h > 0;
}

void SdlRenderer::DrawShape(const DrawCommand& command, SDL_Texture* texture) {
    // A plain rectangle (square corners, upright, whole) is the renderer's own
    // fill: far cheaper than two triangles, above all for a software renderer
    // covering the whole screen.
    const ScreenRect& r = command.rect;
    if (texture == nullptr && IsPlainRect(command)) {
        SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b, command.color.a);
        const SDL_FRect area{r.x, r.y, r.w, r.h};
        // An opaque colour blends to itself, so it is written straight: a
        // software renderer blends every pixel otherwise.
        const bool opaque = command.color.a == 255;
        if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer, &area);
        if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    const Shape shape =
        ShapeBuilder::RoundedRect(command.rect, command.cornerRadius, command.rotationDegrees, command.fillAmount, command.color);
    if (shape.indices.empty()) return;
    SDL_RenderGeometry(renderer, texture, shape.vertices.data(), static_cast<int>(shape.vertices.size()),
                       shape.indices.data(), static_cast<int>(shape.indices.size()));
}

void SdlRenderer::DrawText(const DrawCommand& command) {
    // Text shrunk below a pixel (a popup scaled to nothing) is not drawn: the
    // fonts' smallest size in a box of no width would stack it into a column.
    float largest = 0;
    for (const TextRun& run : command.runs) largest = std::max(largest, run.fontSize);
    if (!(largest * textCache.Scale() >= MIN_FONT_PIXELS)) return;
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
            // Inline sprites sit on the line's base; the layout has clamped their side with the
            // run's font size. A registered drawing shows in its own colours; one without a
            // picture keeps its place blank rather than show the player a square.
            const float side = piece.box.w;
            const ScreenRect square{piece.box.x, piece.box.y + piece.box.h - side, side, side};
            if (const VectorSprites::Drawing* drawing = VectorSprites::Find(VectorSprites::InlineSpriteId(run.spriteIndex))) {
                DrawInlineDrawing(*drawing, square, run.color.a);
            }
            continue;
        }
        const TextCache::Texture texture = textCache.Get(piece.text, run.fontSize, run.bold, run.color);
        if (texture.texture == nullptr) continue;
        const SDL_FRect target{piece.box.x, piece.box.y + piece.box.h - texture.height, texture.width, texture.height};
        SDL_RenderCopyF(renderer, texture.texture, nullptr, &target);
    }
}

void SdlRenderer::DrawInlineDrawing(const VectorSprites::Drawing& drawing, const ScreenRect& square, std::uint8_t alpha) {
    std::vector<SDL_Vertex> vertices;
    for (const VectorSprites::Shape& shape : drawing) {
        if (shape.points.size() < 3) continue;
        const auto channel = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
        const SDL_Color color{channel(shape.color.r), channel(shape.color.g), channel(shape.color.b),
                              static_cast<Uint8>(channel(shape.color.a) * alpha / 255)};
        const auto corner = [&](const Vector2& p) {
            // The drawing's unit square has y up.
            return SDL_Vertex{{square.x + p.x * square.w, square.y + (1 - p.y) * square.h}, color, {0, 0}};
        };
        for (std::size_t i = 1; i + 1 < shape.points.size(); ++i) {
            vertices.push_back(corner(shape.points[0]));
            vertices.push_back(corner(shape.points[i]));
            vertices.push_back(corner(shape.points[i + 1]));
        }
    }
    if (!vertices.empty()) SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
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

// The blur works at output resolution, reduced by about the radius.
bool SdlRenderer::BlurArea(const DrawCommand& command, const SDL_Rect* clip, SDL_Rect& region, SDL_Rect& output,
                           int& factor) const {
    if (!(command.blurRadius > 0)) return false;
    region = Intersect(ToRect(command.rect), {0, 0, LOGICAL_WIDTH, LOGICAL_HEIGHT});
    if (clip != nullptr) region = Intersect(region, *clip);
    if (IsEmpty(region)) return false;
    output = OutputRect(region);
    if (IsEmpty(output)) return false;
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    factor = std::clamp(static_cast<int>(std::lround(command.blurRadius * scaleX / 2)), 1, 32);
    return true;
}

// A plain rectangle over the whole screen: a panel's veil over its backdrop.
bool SdlRenderer::IsVeil(const DrawCommand& command) {
    const SDL_Rect area = ToRect(command.rect);
    return command.kind == DrawCommand::Kind::RECT && IsPlainRect(command) && area.x <= 0 && area.y <= 0 &&
           area.x + area.w >= LOGICAL_WIDTH && area.y + area.h >= LOGICAL_HEIGHT;
}

// Returns the last command drawn: a whole-screen blur with a kept picture
// takes the veil right over it along, and keeps the two as drawn, where the
// output is a whole multiple of the screen (so the kept frame goes back pixel
// for pixel). At phone resolution a software renderer blends a veil for
// milliseconds every frame.
std::size_t SdlRenderer::Blur(const DrawList& list, std::size_t index) {
    const DrawCommand& command = list.commands[index];
    SDL_Rect region{0, 0, 0, 0};
    SDL_Rect output{0, 0, 0, 0};
    int factor = 1;
    if (!BlurArea(command, clips.empty() ? nullptr : &clips.back(), region, output, factor)) return index;
    std::size_t end = index + 1;
    while (end < list.commands.size() && IsVeil(list.commands[end])) ++end;
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    const bool wholeScreen = clips.empty() && region.x == 0 && region.y == 0 && region.w == LOGICAL_WIDTH &&
                             region.h == LOGICAL_HEIGHT && scaleX == std::round(scaleX) && scaleY == std::round(scaleY);
    if (command.blurSnapshot == 0 || end == index + 1 || !wholeScreen) {
        backdrop.Draw(command, region, output, factor);
        return index;
    }
    std::vector<Color32> veil;
    for (std::size_t k = index + 1; k < end; ++k) veil.push_back(list.commands[k].color);
    if (!backdrop.ShowVeiled(command, region, output, factor, veil)) {
        backdrop.Draw(command, region, output, factor);
        for (std::size_t k = index + 1; k < end; ++k) DrawShape(list.commands[k], nullptr);
        backdrop.KeepVeiled(command, output, factor, veil);
    }
    return end - 1;
}

// A kept blur picture over the whole screen is copied without blending: what
// lies below it is never seen, so it need not be drawn (on a software
// renderer at phone resolution each full-screen layer costs milliseconds).
std::size_t SdlRenderer::FirstShownCommand(const DrawList& list) const {
    std::size_t first = 0;
    int depth = 0;
    for (std::size_t index = 0; index < list.commands.size(); ++index) {
        const DrawCommand& command = list.commands[index];
        if (command.kind == DrawCommand::Kind::PUSH_CLIP) ++depth;
        if (command.kind == DrawCommand::Kind::POP_CLIP && depth > 0) --depth;
        if (command.kind != DrawCommand::Kind::BLUR || depth != 0) continue;
        SDL_Rect region{0, 0, 0, 0};
        SDL_Rect output{0, 0, 0, 0};
        int factor = 1;
        const bool wholeScreen = BlurArea(command, nullptr, region, output, factor) && region.x == 0 && region.y == 0 &&
                                 region.w == LOGICAL_WIDTH && region.h == LOGICAL_HEIGHT;
        if (wholeScreen && backdrop.Keeps(command, output, factor)) first = index;
    }
    return first;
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
