/*
 * Makes blurred pictures of the screen and reuses them between frames. Draw looks for an entry in
 * pictures that matches the command; if there is none, Capture reads the rectangle back, shrinks
 * it and runs BoxPass along rows and then columns. ShowVeiled and KeepVeiled work with a second,
 * full-resolution texture on an entry Draw has already kept. Calls belong between BeginFrame,
 * which clears the used marks, and EndFrame, which frees entries whose mark is still clear.
 */
#include "Engine/Sdl/BackdropBlur.h"

#include <algorithm>

namespace Engine::Sdl {
namespace {

// One pass of a 3-wide box filter along rows (step 1) or columns (step = width).
void BoxPass(std::vector<std::uint8_t>& pixels, int width, int height, bool alongRows) {
    // Read from a copy, since the loop overwrites pixels that the next position still needs as its
    // left neighbour.
    const std::vector<std::uint8_t> source = pixels;
    const int length = alongRows ? width : height;
    const int lines = alongRows ? height : width;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            const auto at = [&](int index) {
                // Past an edge the edge pixel is repeated, so the first pixel averages itself
                // twice and its neighbour once.
                index = std::clamp(index, 0, length - 1);
                const int x = alongRows ? index : line;
                const int y = alongRows ? line : index;
                return (y * width + x) * 4;
            };
            const int target = at(i);
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = source[at(i - 1) + channel] + source[target + channel] + source[at(i + 1) + channel];
                // Adding 1 rounds to the nearest value: a sum of 4 gives 1 and a sum of 5 gives 2.
                // The largest sum, 765, gives 255 and still fits a byte.
                pixels[target + channel] = static_cast<std::uint8_t>((sum + 1) / 3);
            }
        }
    }
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

void BackdropBlur::BeginFrame() {
    for (Picture& picture : pictures) picture.used = false;
}

void BackdropBlur::EndFrame() {
    std::erase_if(pictures, [](const Picture& picture) { return !picture.used; });
}

bool BackdropBlur::Shows(const Picture& picture, const DrawCommand& command, const SDL_Rect& output, int factor) {
    // Id 0 matches nothing, so such a command is captured again on each Draw.
    return command.blurSnapshot != 0 && picture.snapshot == command.blurSnapshot && SameRect(picture.output, output) &&
           picture.factor == factor;
}

bool BackdropBlur::Keeps(const DrawCommand& command, const SDL_Rect& output, int factor) const {
    return std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) { return Shows(p, command, output, factor); });
}

BackdropBlur::Picture* BackdropBlur::Kept(const DrawCommand& command, const SDL_Rect& output, int factor) {
    auto kept = std::find_if(pictures.begin(), pictures.end(), [&](const Picture& p) { return Shows(p, command, output, factor); });
    // Points into the vector, so it is good only until an entry is added or erased.
    return kept != pictures.end() ? &*kept : nullptr;
}

bool BackdropBlur::ShowVeiled(const DrawCommand& command, const SDL_Rect& region, const SDL_Rect& output, int factor,
                              const std::vector<Color32>& veil) {
    Picture* kept = Kept(command, output, factor);
    if (kept == nullptr || !kept->veiled || kept->veil != veil) return false;
    // This stands in for Draw, so the mark has to be set here or EndFrame would free the entry.
    kept->used = true;
    SDL_RenderCopy(renderer, kept->veiled.get(), nullptr, &region);
    return true;
}

void BackdropBlur::KeepVeiled(const DrawCommand& command, const SDL_Rect& output, int factor, const std::vector<Color32>& veil) {
    Picture* kept = Kept(command, output, factor);
    if (kept == nullptr) return;
    // Dropped before the read so that a failure below leaves no veiled picture, rather than one
    // that belongs to an older veil.
    kept->veiled.reset();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(output.w) * output.h * 4);
    if (SDL_RenderReadPixels(renderer, &output, SDL_PIXELFORMAT_RGBA32, pixels.data(), output.w * 4) != 0) return;
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, output.w, output.h));
    if (!texture) return;
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), output.w * 4);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    kept->veil = veil;
    kept->veiled = std::move(texture);
}

void BackdropBlur::Draw(const DrawCommand& command, const SDL_Rect& region, const SDL_Rect& output, int factor) {
    const std::uint64_t snapshot = command.blurSnapshot;
    // Searched by id alone: there is at most one entry per id, and a new rectangle or factor
    // refills that entry instead of adding another.
    auto kept = std::find_if(pictures.begin(), pictures.end(), [snapshot](const Picture& p) { return p.snapshot == snapshot; });
    if (!Keeps(command, output, factor)) {
        TexturePtr texture = Capture(output, factor);
        if (!texture) return;
        if (snapshot == 0) {
            SDL_RenderCopy(renderer, texture.get(), nullptr, &region);
            return;
        }
        if (kept == pictures.end()) kept = pictures.insert(pictures.end(), Picture{});
        kept->snapshot = snapshot;
        kept->output = output;
        kept->factor = factor;
        kept->texture = std::move(texture);
        // The veiled copy was made over the old blur, so it goes with it.
        kept->veil.clear();
        kept->veiled.reset();
    }
    kept->used = true;
    SDL_RenderCopy(renderer, kept->texture.get(), nullptr, &region);
}

TexturePtr BackdropBlur::Capture(const SDL_Rect& output, int factor) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(output.w) * output.h * 4);
    if (SDL_RenderReadPixels(renderer, &output, SDL_PIXELFORMAT_RGBA32, pixels.data(), output.w * 4) != 0) return nullptr;
    ++captureCount;

    // Rounded up so a partial last cell is covered: 100 pixels at factor 8 give 13 cells, the last
    // averaging only pixels 96 to 99, which is why count is tallied rather than assumed.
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
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, small.data(), width * 4);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The blur replaces the pixels beneath it instead of mixing with them.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return texture;
}

}  // namespace Engine::Sdl
