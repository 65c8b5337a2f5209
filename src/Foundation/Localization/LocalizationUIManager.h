#pragma once

#include <functional>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara::Localization {

// Refreshes every shown text of the game scene when the language changes:
// the text elements with a LocalizationComponent, the language rows, the
// research and colony panels and the shop's prices. Lives in the game scene
// only; a language change while it does not exist refreshes nothing.
//
// What it asks of the higher layers comes through the slots below, filled in
// by the scene's builders; an empty slot is left out of the refresh.
class LocalizationUIManager : public Engine::SceneSingleton<LocalizationUIManager> {
public:
    // True once the research, epic research, colony and shipping managers live.
    std::function<bool()> popupOwnersReady;
    // Re-localize the research, epic research and colony panels, in this order.
    std::vector<std::function<void()>> popupRefreshers;
    // True once the shop's item manager is initialised; then the prices refresh.
    std::function<bool()> shopReady;
    std::function<void()> updatePriceTexts;

    // Starts a refresh (fire and forget). Its waits have no time limit but end
    // with this object, so none outlives the scene.
    void RefreshUILocalization();
    void RefreshLanguageOnPopups();

    // Refreshes run to the end so far; tests and benchmarks wait on it.
    int CompletedRefreshes() const { return completed; }

private:
    Engine::Task<void> Refresh(Engine::CancellationToken token);

    int completed = 0;
};

}  // namespace Ondara::Localization
