#include "Foundation/Localization/FontFallbackController.h"

#include "Engine/Async/Async.h"
#include "Engine/Fonts/FontLibrary.h"

namespace Ondara {

namespace {

const Engine::FontAsset* FirstNamed(const std::vector<Engine::FontAsset*>& loaded, const char* name) {
    for (const Engine::FontAsset* asset : loaded) {
        if (asset != nullptr && asset->name == name) return asset;
    }
    return nullptr;
}

}  // namespace

void FontFallbackController::Awake() { LoadAndAttach(GetCancellationTokenOnDestroy()).Forget(); }

Engine::Task<void> FontFallbackController::LoadAndAttach(Engine::CancellationToken token) {
    std::vector<std::string> addresses;
    for (const FontReference& reference : fontReferences) addresses.push_back(reference.assetReference);
    const auto load = Engine::FontLibrary::Current().LoadAssetsAsync(addresses);
    auto loaded = Engine::Async::WaitUntil([load] { return load->IsDone(); }, token);
    co_await loaded;
    AttachFallbacks(load->Result());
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
