#include "Foundation/Localization/FontFallbackController.h"

#include <map>

#include <nlohmann/json.hpp>
#include <unicode/unistr.h>

#include "Engine/Async/Async.h"
#include "Engine/Fonts/FontLibrary.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"
#include "Foundation/Localization/CharacterProcessor.h"
#include "Foundation/Localization/LocalizationFacade.h"

namespace Ondara {

namespace {

const Engine::FontAsset* FirstNamed(const std::vector<Engine::FontAsset*>& loaded, const char* name) {
    for (const Engine::FontAsset* asset : loaded) {
        if (asset != nullptr && asset->name == name) return asset;
    }
    return nullptr;
}

// Every text of one language's table, one after the other; empty when it cannot be read.
std::string TableTexts(const std::string& code) {
    std::string all;
    try {
        const auto json = Engine::Resources::LoadText(std::string(LocalizationFacade::TABLES_FOLDER) + "/" + code);
        if (!json) return all;
        for (const auto& entry : nlohmann::json::parse(*json).get<std::map<std::string, std::string>>()) all += entry.second;
    } catch (const std::exception&) {
        all.clear();
    }
    return all;
}

}  // namespace

// What the fallbacks are there for: the characters of the other languages that
// the English texts, which the game's own fonts were made for, do not use.
std::string FontFallbackController::FallbackCharacters() {
    std::string others;
    for (const char* code : {"de", "ru", "zh-Hans", "ja", "ko"}) others += TableTexts(code);
    return CharacterProcessor::GetProcessed(others, {TableTexts("en")}, false);
}

void FontFallbackController::Awake() { LoadAndAttach(GetCancellationTokenOnDestroy()).Forget(); }

Engine::Task<void> FontFallbackController::LoadAndAttach(Engine::CancellationToken token) {
    std::vector<std::string> addresses;
    for (const FontReference& reference : fontReferences) addresses.push_back(reference.assetReference);
    const auto load = Engine::FontLibrary::Current().LoadAssetsAsync(addresses);
    auto loaded = Engine::Async::WaitUntil([load] { return load->IsDone(); }, token);
    co_await loaded;
    AttachFallbacks(load->Result());
    const std::string characters = FallbackCharacters();
    Engine::Log::Info("[FontFallbackController] Fallback fonts attached for the " +
                      std::to_string(icu::UnicodeString::fromUTF8(characters).countChar32()) + " characters of the other languages");
}

void FontFallbackController::AttachFallbacks(const std::vector<Engine::FontAsset*>& loaded) {
    for (Engine::FontAsset* asset : loaded) {
        if (asset == nullptr) continue;
        for (const FontReference& reference : fontReferences) {
            if (reference.fileName != asset->name) continue;
            for (Font& font : fonts) {
                if (font.asset != nullptr && font.weight == reference.weight && font.isItalic == reference.isItalic) {
                    font.asset->fallbackFontAssetTable.push_back(asset);
                }
            }
        }
    }
    // A missing regular is left out rather than attached as nothing.
    const auto append = [&loaded](Font& font, const char* name) {
        if (const Engine::FontAsset* asset = FirstNamed(loaded, name)) font.asset->fallbackFontAssetTable.push_back(asset);
    };
    for (Font& font : fonts) {
        if (font.asset == nullptr) continue;
        const std::size_t count = font.asset->fallbackFontAssetTable.size();
        if (count == 0) {
            for (const char* name : {RUSSIAN_REGULAR, CHINESE_REGULAR, JAPANESE_REGULAR, KOREAN_REGULAR}) append(font, name);
        } else if (count == 3) {
            append(font, RUSSIAN_REGULAR);
        }
    }
    initialized = true;
}

// At the latest when the game quits: the fonts return to their state before loading.
void FontFallbackController::OnDisable() {
    for (Font& font : fonts) {
        if (font.asset != nullptr) font.asset->fallbackFontAssetTable.clear();
    }
}

}  // namespace Ondara
