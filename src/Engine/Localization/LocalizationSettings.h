#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Localization/Locale.h"
#include "Engine/Localization/LocalizationOperation.h"

namespace Engine::Localization {

// The localization package: the locale list and one string table per locale,
// read from text resources over a few frames, the selected locale, and lookups
// with a fallback to English. The locale list is <folder>/locales (an array of
// {"code", "name"}); each locale's table is <folder>/<code>, a flat JSON object
// of key to text. Main thread only.
//
// The game reaches the current runtime's instance through Current(); it lives
// as long as that runtime and its load advances in the runtime's frames. A
// standalone instance advances only by Update.
class LocalizationSettings {
public:
    static constexpr const char* DEFAULT_TABLE = "Strings";
    static constexpr const char* FALLBACK_LOCALE = "en";

    struct Options {
        // Reads a text resource by path; empty: Resources::LoadText.
        std::function<std::optional<std::string>(const std::string&)> loadText;
        std::string folder = "Localization";  // under the resources; the app names its own
        // The device's language ("de_DE.UTF-8"); unset: LC_ALL, LC_MESSAGES, LANG.
        std::optional<std::string> systemLanguage;
        // Tests slow the load down, or hold it back for good.
        int framesPerStep = 1;
        bool neverComplete = false;
    };

    LocalizationSettings();
    explicit LocalizationSettings(Options options);
    LocalizationSettings(const LocalizationSettings&) = delete;
    LocalizationSettings& operator=(const LocalizationSettings&) = delete;

    // The current runtime's instance, made on first use (std::logic_error
    // without a runtime).
    static LocalizationSettings& Current();

    // Replaces the options; refused (a warning) once the load has started.
    void Configure(Options value);

    // Both start the load on first use; it advances one step per Update, so the
    // operations finish on a later frame. They finish together: the selected
    // locale is chosen as the last step of the load.
    std::shared_ptr<const LocalizationOperation> InitializationOperation();
    std::shared_ptr<const LocalizationOperation> SelectedLocaleAsync();

    // One frame's worth of loading; the runtime's frame hook calls it.
    void Update();

    const std::vector<Locale>& AvailableLocales() const { return locales; }
    const Locale* GetLocale(const std::string& code) const;

    // None until the load has finished.
    const Locale* SelectedLocale() const;
    // Selects the available locale with that locale's code; announces a change.
    // None, an unknown locale, or a call before the load finished changes nothing.
    void SetSelectedLocale(const Locale* locale);

    // Raised with the new locale after each change of the selection.
    Event<const Locale&> SelectedLocaleChanged;

    // The selected locale's text, else English's, else MissingEntry.
    std::string GetLocalizedString(const std::string& table, const std::string& key) const;
    std::string GetLocalizedString(const std::string& key) const { return GetLocalizedString(DEFAULT_TABLE, key); }
    static std::string MissingEntry(const std::string& table, const std::string& key);

    // The locale a first start selects: the device's language if translated
    // ("pt_BR.UTF-8" tries "pt-BR", then "pt"), else English, else the first.
    static std::optional<std::size_t> StartupLocale(const std::vector<Locale>& locales,
                                                    const std::optional<std::string>& systemLanguage);

private:
    using Table = std::unordered_map<std::string, std::string>;

    void Step();
    void LoadLocales();
    void LoadTable(std::size_t index);
    void SelectStartupLocale();
    const std::string* Find(std::size_t localeIndex, const std::string& key) const;

    Options options;
    std::shared_ptr<LocalizationOperation> operation;
    bool started = false;
    int framesWaited = 0;
    std::size_t stepsDone = 0;
    std::vector<Locale> locales;
    std::vector<Table> tables;  // by locale index
    std::optional<std::size_t> selected;
};

}  // namespace Engine::Localization
