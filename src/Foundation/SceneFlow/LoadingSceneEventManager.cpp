/*
 * Decides once, in Start, whether the event canvas is shown, by comparing a date text from the key
 * store with the local clock; Update then copies the plain slider's value to the event slider. An
 * end date that passes while the scene is open does not hide the canvas, because only Start looks
 * at it.
 */
#include "Foundation/SceneFlow/LoadingSceneEventManager.h"

#include "Engine/Platform/Log.h"
#include "Engine/Text/Abbreviate.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara {

void LoadingSceneEventManager::Start() {
    bool show = false;
    auto* store = Storage::LocalDatabase::Instance;
    // Without a key store the text is empty, so the canvas is switched off just as when no date is
    // stored.
    const std::string text = store != nullptr ? store->GetString(Storage::LocalData::LoadingSceneEventDate) : std::string();
    if (!text.empty()) {
        // A text that is not a date hides the skin rather than stopping the loading screen.
        if (Engine::Text::TryParseInvariantDate(text, eventEndDate)) {
            show = eventEndDate > Engine::Clock::LocalNow();
        } else {
            Engine::Log::Warning("[LoadingSceneEventManager] Unreadable event end date: " + Engine::Text::Abbreviate(text));
        }
    }
    if (auto* canvas = eventSceneCanvas.Get()) canvas->SetActive(show);
}

void LoadingSceneEventManager::Update() {
    Engine::Slider* plain = slider.Get();
    Engine::Slider* skin = eventSlider.Get();
    if (plain != nullptr && skin != nullptr) skin->SetValue(plain->value());
}

}  // namespace Ondara
