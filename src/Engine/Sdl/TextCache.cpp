/*
 * Turns text into textures and measurements for one renderer. Get and Width both convert the
 * logical font size to output pixels, look in their own cache, and on a miss split the text into
 * runs of one font each, so what is measured matches what is drawn. Fonts are opened on first use
 * and shared by both paths. Sizes are kept in output pixels and divided by the current scale only
 * on return.
 */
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
        FontFiles files{folder / "DejaVuSans.ttf", folder / "DejaVuSans-Bold.ttf", {}, {}};
        // With an error code, a folder that is absent or cannot be read counts as one without the
        // fonts, and the search goes on instead of throwing.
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
    // The scale is a divisor throughout, so zero, negative, infinite and NaN values become 1. The
    // caches need no clearing here: their keys hold pixel sizes, not logical ones.
    scale = pixelsPerLogical > 0 && std::isfinite(pixelsPerLogical) ? pixelsPerLogical : 1;
}

void TextCache::SetFallbacks(std::vector<FontFace> regular, std::vector<FontFace> bold) {
    // Setting the same lists again keeps the caches, so a repeated call costs only the comparison.
    if (regular == fonts.regularFallbacks && bold == fonts.boldFallbacks) return;
    fonts.regularFallbacks = std::move(regular);
    fonts.boldFallbacks = std::move(bold);
    // Font keys hold a slot number and not a file, so without this slot 1 would still return the
    // font of the old list.
    fontCache.Clear();
    textures.Clear();
    widths.Clear();
}

std::size_t TextCache::TextureKeyHash::operator()(const TextureKey& key) const {
    std::size_t hash = std::hash<std::string>()(key.text);
    // Size and weight share one number: 16 regular gives 32 and 16 bold gives 33.
    const std::size_t style = static_cast<std::size_t>(key.pixelSize) * 2 + (key.bold ? 1 : 0);
    const std::size_t color = (std::size_t{key.color.r} << 24) | (std::size_t{key.color.g} << 16) |
                              (std::size_t{key.color.b} << 8) | key.color.a;
    for (std::size_t part : {style, color}) hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

// Font size 20 at scale 1.5 passes 30 to ClampFontPixels. The result is a whole number, so
// DrawnFontSize can differ from the size asked for.
int TextCache::PixelSize(float fontSize) const { return ClampFontPixels(fontSize * scale); }

float TextCache::DrawnFontSize(float fontSize) { return static_cast<float>(PixelSize(fontSize)) / scale; }

TTF_Font* TextCache::Font(int pixelSize, bool bold, int slot) {
    const std::vector<FontFace>& fallbacks = bold ? fonts.boldFallbacks : fonts.regularFallbacks;
    // Slot 0 is the primary font and slot n is fallbacks[n - 1], so a slot equal to the list's
    // size is still valid.
    if (slot < 0 || slot > static_cast<int>(fallbacks.size())) return nullptr;
    // Slot 1, size 20, bold gives (4096 + 20) * 2 + 1 = 8233. Keys stay distinct as long as pixel
    // sizes are below 4096.
    const int key = (slot * 4096 + pixelSize) * 2 + (bold ? 1 : 0);
    if (FontPtr* found = fontCache.Find(key)) return found->get();
    const FontFace face = slot == 0 ? FontFace{bold ? fonts.bold : fonts.regular, 0} : fallbacks[static_cast<std::size_t>(slot - 1)];
    FontPtr font(TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.faceIndex));
    // A font that fails stays cached as missing, so the error is logged once.
    if (!font) {
        const std::string message = "[SdlRenderer] cannot open font " + face.file.string() + ": " + TTF_GetError();
        slot == 0 ? Log::Error(message) : Log::Warning(message);
    }
    return fontCache.Insert(key, std::move(font)).get();
}

namespace {

// The next code point of UTF-8 text at `at`, which moves past it; a broken
// sequence reads as one U+FFFD per byte.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The high bits of the first byte give the length of the sequence; 0 marks a byte that cannot
    // start one.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // Keeps the payload bits of the first byte. For E2 82 AC the mask is 0x0F, which leaves 2, and
    // the two bytes after it bring the value to 0x20AC.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + static_cast<std::size_t>(i)) & 0xC0) != 0x80) {
            // Moves one byte only, so the bytes after a broken start are read on their own: E2 41
            // gives U+FFFD and then 'A'.
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return c;
}

}  // namespace

// Spaces and marks stay with the run before them; a character no font has
// stays with the primary font, which draws its missing-glyph box.
std::vector<TextCache::Run> TextCache::Runs(const std::string& text, int pixelSize, bool bold) {
    std::vector<Run> runs;
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const int fallbacks = static_cast<int>((bold ? fonts.boldFallbacks : fonts.regularFallbacks).size());
    // ASCII is left to the primary font, and without fallbacks there is no choice to make, so
    // neither case needs a glyph lookup.
    if (ascii || fallbacks == 0) return {{0, text}};
    TTF_Font* primary = Font(pixelSize, bold, 0);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t c = NextCodePoint(text, at);
        int slot = 0;
        const bool neutral = c == ' ' || (c >= 0x300 && c < 0x370) || c == 0x200B;
        if (neutral && !runs.empty()) {
            // With X a character that only fallback 1 has, "a X b" becomes "a ", "X " and "b":
            // each space joins the run before it, which avoids a run of its own. At the start of
            // the text there is no such run, and the normal lookup applies.
            slot = runs.back().font;
        } else if (c >= 0x80 && (primary == nullptr || !TTF_GlyphIsProvided32(primary, c))) {
            for (int candidate = 1; candidate <= fallbacks; ++candidate) {
                TTF_Font* font = Font(pixelSize, bold, candidate);
                if (font != nullptr && TTF_GlyphIsProvided32(font, c)) {
                    slot = candidate;
                    break;
                }
            }
        }
        if (runs.empty() || runs.back().font != slot) runs.push_back({slot, ""});
        // Copies the original bytes, broken ones included, so the runs joined together equal the
        // text.
        runs.back().text.append(text, start, at - start);
    }
    return runs;
}

// Each run in its font, set side by side on the primary font's baseline.
SurfacePtr TextCache::Render(const std::string& text, int pixelSize, bool bold, Color32 color) {
    const SDL_Color sdlColor{color.r, color.g, color.b, color.a};
    const std::vector<Run> runs = Runs(text, pixelSize, bold);
    TTF_Font* primary = Font(pixelSize, bold, 0);
    if (runs.size() == 1) {
        TTF_Font* font = Font(pixelSize, bold, runs[0].font);
        // A single run needs no joining; its surface keeps the height of its own font, even when
        // that is a fallback.
        return SurfacePtr(font != nullptr ? TTF_RenderUTF8_Blended(font, runs[0].text.c_str(), sdlColor) : nullptr);
    }
    std::vector<std::pair<SurfacePtr, int>> pieces;  // surface, its font's ascent
    int width = 0;
    for (const Run& run : runs) {
        TTF_Font* font = Font(pixelSize, bold, run.font);
        // A run that cannot be drawn is left out without a gap, and Width likewise adds nothing
        // for it.
        if (font == nullptr) continue;
        SurfacePtr piece(TTF_RenderUTF8_Blended(font, run.text.c_str(), sdlColor));
        if (!piece) continue;
        width += piece->w;
        pieces.emplace_back(std::move(piece), TTF_FontAscent(font));
    }
    if (pieces.empty()) return nullptr;
    // Without a primary font the first piece sets the baseline and the height.
    const int ascent = primary != nullptr ? TTF_FontAscent(primary) : pieces.front().second;
    const int height = primary != nullptr ? TTF_FontHeight(primary) : pieces.front().first->h;
    SurfacePtr joined(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!joined) return nullptr;
    // Transparent, but in the text's colour, so filtering at glyph edges does not mix in black
    // when the texture is scaled.
    SDL_FillRect(joined.get(), nullptr, SDL_MapRGBA(joined->format, color.r, color.g, color.b, 0));
    int x = 0;
    for (auto& [piece, pieceAscent] : pieces) {
        // The runs do not overlap: copy them as they are, alpha included.
        SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
        // With a primary ascent of 20 and a piece ascent of 17 the piece starts at y = 3, which
        // puts both baselines at 20. SDL clips what falls outside the joined surface.
        SDL_Rect target{x, ascent - pieceAscent, piece->w, piece->h};
        SDL_BlitSurface(piece.get(), nullptr, joined.get(), &target);
        x += piece->w;
    }
    return joined;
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
        {
            SurfacePtr surface = Render(text, key.pixelSize, bold, color);
            if (surface) {
                // The texture gets its own copy of the pixels, so the surface can be freed at the
                // end of this block.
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
    // The texture still belongs to the cache, which frees it when the entry is dropped or
    // SetFallbacks clears it; callers should not keep it.
    return {cached->texture.get(), static_cast<float>(cached->width) / scale, static_cast<float>(cached->height) / scale};
}

float TextCache::Width(const std::string& text, float fontSize, bool bold) {
    if (text.empty()) return 0;
    // The default colour lets one entry serve a text in all its colours.
    TextureKey key{text, PixelSize(fontSize), bold, {}};
    if (const int* known = widths.Find(key)) return static_cast<float>(*known) / scale;
    int width = 0;
    for (const Run& run : Runs(text, key.pixelSize, bold)) {
        TTF_Font* font = Font(key.pixelSize, bold, run.font);
        int runWidth = 0;
        int height = 0;
        if (font != nullptr && TTF_SizeUTF8(font, run.text.c_str(), &runWidth, &height) == 0) width += runWidth;
    }
    widths.Insert(std::move(key), width);
    return static_cast<float>(width) / scale;
}

float TextCache::LineHeight(float fontSize, bool bold) {
    TTF_Font* font = Font(PixelSize(fontSize), bold);
    // Only the primary font counts, so fallback characters do not change line spacing. Without a
    // font the drawn size stands in, which keeps lines from collapsing onto each other.
    return font == nullptr ? DrawnFontSize(fontSize) : static_cast<float>(TTF_FontHeight(font)) / scale;
}

}  // namespace Engine::Sdl
