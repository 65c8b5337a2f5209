#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/PersistentSingleton.h"

namespace Ondara::Localization {

// The game's layer over the localization package: it waits for the package,
// selects the language the player chose earlier (the stored "language"), says
// when texts can be read and gives the text of a key. Created with the
// loading scene, it lives for the run.
class LocalizationManager : public Engine::PersistentSingleton<LocalizationManager> {
public:
    static constexpr const char* NOT_INITIALIZED = "Localization has not been initialized yet!";

    // False until the package is ready and the stored language is selected.
    bool IsInitialized() const { return initialized; }

    // The key's text in the selected language: "" (and a warning) before
    // initialisation, "" (and an error naming the key) when the lookup fails;
    // an unknown key gives the package's missing-entry text.
    std::string GetText(const std::string& key) const;

    // Selects the locale with that code, stores the code under "language"
    // and refreshes the shown texts. An unknown code changes no locale.
    void ChangeLanguage(const std::string& language);

    // The selected locale's code; "" before the package selected one.
    std::string CurrentLanguage() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> InitializeLocalization(Engine::CancellationToken token);
    Engine::Task<void> RefreshOnceTheGameSceneIsUp(Engine::CancellationToken token);
    void InitializeAndRefresh();

    bool initialized = false;
    bool initializing = false;
    Engine::Subscription localeListener;
};

}  // namespace Ondara::Localization
