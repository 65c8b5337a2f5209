#pragma once

#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/PersistentSingleton.h"
#include "Engine/Fonts/FontAsset.h"

namespace Ondara {

// Loads the fonts of the Korean, Russian, Japanese and Chinese glyphs once
// and attaches them as fallbacks to the game's own fonts of the same weight
// and style, so that any text shows any language. Nothing else calls it.
class FontFallbackController : public Engine::PersistentSingleton<FontFallbackController> {
public:
    // One loadable fallback font.
    class FontReference {
    public:
        enum class Lang { Korean = 0, Russian = 1, Japanese = 2, Chinese = 3 };
        enum class Weight { W100 = 0, W200 = 1, W300 = 2, W400 = 3, W500 = 4, W600 = 5, W700 = 6, W800 = 7, W900 = 8 };

        Lang lang = Lang::Korean;  // informative; the matching ignores it
        Weight weight = Weight::W400;
        bool isItalic = false;
        std::string assetReference;  // the address the font loads from
        std::string fileName;        // the loaded font's name
    };

    // One of the game's fonts, whose fallback table is filled.
    struct Font {
        FontReference::Weight weight = FontReference::Weight::W400;
        bool isItalic = false;
        Engine::FontAsset* asset = nullptr;
    };

    // The regular fallbacks, in the order a font without matched references gets them.
    static constexpr const char* RUSSIAN_REGULAR = "NotoSans-Regular (Russian) SDF";
    static constexpr const char* CHINESE_REGULAR = "NotoSansSC-Regular SDF";
    static constexpr const char* JAPANESE_REGULAR = "NotoSansJP-Regular SDF";
    static constexpr const char* KOREAN_REGULAR = "NotoSansKR-Regular SDF";

    std::vector<FontReference> fontReferences;
    std::vector<Font> fonts;

    bool IsInitialized() const { return initialized; }

    // Attaches the loaded fonts as the matching rules say (the loading's
    // second half, public for its tests).
    void AttachFallbacks(const std::vector<Engine::FontAsset*>& loaded);

    // The characters of the string tables that only the fallback fonts draw.
    static std::string FallbackCharacters();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Task<void> LoadAndAttach(Engine::CancellationToken token);

    bool initialized = false;
};

}  // namespace Ondara
