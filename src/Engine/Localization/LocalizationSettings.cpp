/*
 * Loads the locale list and its string tables a step at a time over several frames, then serves
 * translated texts from memory. InitializationOperation starts the work, and Update advances it
 * through Step until the shared operation succeeds or fails. Locales and tables are parallel
 * vectors, so one index names both a language and its texts. Configure must come before the start,
 * and SetSelectedLocale works only once a startup locale has been chosen.
 */
#include "Engine/Localization/LocalizationSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"

namespace Engine::Localization {
namespace {

std::optional<std::string> SystemLanguage() {
    // The order is the POSIX precedence for message language; an empty variable counts as unset
    // and the next is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = Application::GetEnvironmentVariable(name);
        if (value && !value->empty()) return value;
    }
    return std::nullopt;
}

std::optional<std::size_t> IndexOf(const std::vector<Locale>& locales, const std::string& code) {
    for (std::size_t i = 0; i < locales.size(); ++i) {
        if (locales[i].code == code) return i;
    }
    return std::nullopt;
}

}  // namespace

LocalizationSettings::LocalizationSettings() : LocalizationSettings(Options{}) {}

LocalizationSettings::LocalizationSettings(Options options) : operation(std::make_shared<LocalizationOperation>()) {
    Configure(std::move(options));
}

void LocalizationSettings::Configure(Options value) {
    // The load reads its options at every step, so changing them midway could mix two folders or
    // readers.
    if (started) {
        Log::Warning("[Localization] Options changed after the load started were ignored");
        return;
    }
    options = std::move(value);
    if (!options.loadText) {
        options.loadText = [](const std::string& path) { return Resources::LoadText(path); };
    }
    if (!options.systemLanguage) options.systemLanguage = SystemLanguage();
    // Zero and negative values become 1, a step on every Update.
    options.framesPerStep = std::max(1, options.framesPerStep);
}

LocalizationSettings& LocalizationSettings::Current() {
    Runtime& runtime = Runtime::Require();
    // The hook is added only when the instance is made, since a second one would advance the load
    // twice a frame.
    if (LocalizationSettings* found = runtime.FindExtension<LocalizationSettings>()) return *found;
    LocalizationSettings& made = runtime.GetExtension<LocalizationSettings>();
    // The hook lives as long as the runtime, and so as long as the extension.
    runtime.AddFrameHook(Runtime::FramePhase::INPUT, [&made](Runtime&) { made.Update(); });
    return made;
}

// Does no loading itself: it lets Update begin. Later calls return the same operation, finished or
// not.
std::shared_ptr<const LocalizationOperation> LocalizationSettings::InitializationOperation() {
    started = true;
    return operation;
}

std::shared_ptr<const LocalizationOperation> LocalizationSettings::SelectedLocaleAsync() {
    return InitializationOperation();
}

void LocalizationSettings::Update() {
    // With neverComplete set the operation stays RUNNING for good, so callers can be seen waiting.
    if (!started || operation->IsDone() || options.neverComplete) return;
    // With framesPerStep at 3, two Updates only count and the third runs a step.
    if (++framesWaited < options.framesPerStep) return;
    framesWaited = 0;
    Step();
}

// Step 0 reads the locale list, steps 1..n one table each, the last selects.
void LocalizationSettings::Step() {
    if (stepsDone == 0) {
        LoadLocales();
    } else if (stepsDone <= locales.size()) {
        LoadTable(stepsDone - 1);
    } else {
        SelectStartupLocale();
        return;
    }
    // A failed locale list has already finished the operation; advancing now would overwrite its
    // final progress of 1.
    if (operation->IsDone()) return;
    ++stepsDone;
    // The 2 stands for reading the list and selecting. With two locales there are four steps, so
    // progress goes 0.25, 0.5, 0.75, and the selection finishes it at 1.
    operation->Advance(static_cast<float>(stepsDone) / static_cast<float>(locales.size() + 2));
}

void LocalizationSettings::LoadLocales() {
    const std::string path = options.folder + "/locales";
    const std::optional<std::string> text = options.loadText(path);
    // Parsing without exceptions turns malformed text into a value that is not an array, so it
    // fails below like a missing list.
    const nlohmann::json list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!list.is_array()) {
        Log::Error("[Localization] The locale list " + path + (text ? " is not a JSON array" : " is missing"));
        operation->Finish(LocalizationOperation::Status::FAILED);
        return;
    }
    for (const nlohmann::json& entry : list) {
        // The checks run in this order because reading "code" from a const entry requires the key
        // to exist. A missing name is accepted and stays empty; a name of another type rejects the
        // entry.
        const bool valid = entry.is_object() && entry.contains("code") && entry["code"].is_string() &&
                           !entry["code"].get<std::string>().empty() && entry.value("name", nlohmann::json("")).is_string();
        // Of two entries with the same code the first wins. The validity test guards the lookup,
        // which needs a string code.
        if (!valid || IndexOf(locales, entry["code"].get<std::string>())) {
            Log::Warning("[Localization] Skipped locale entry " + entry.dump());
            continue;
        }
        locales.push_back({entry["code"].get<std::string>(), entry.value("name", std::string())});
    }
    // Sized before any table is read, so every locale index is valid in tables, even while its
    // table is still empty.
    tables.resize(locales.size());
    if (locales.empty()) {
        Log::Error("[Localization] The locale list " + path + " names no locale");
        operation->Finish(LocalizationOperation::Status::FAILED);
    }
}

// A damaged table leaves that locale empty: its texts come from the fallback.
void LocalizationSettings::LoadTable(std::size_t index) {
    // The code doubles as the file name: folder "texts" and code "de" read "texts/de".
    const std::string path = options.folder + "/" + locales[index].code;
    const std::optional<std::string> text = options.loadText(path);
    const nlohmann::json object = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!object.is_object()) {
        Log::Error("[Localization] The string table " + path + (text ? " is not a JSON object" : " is missing"));
        return;
    }
    Table& table = tables[index];
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            table.emplace(key, value.get<std::string>());
        } else {
            // Only this entry is lost; the other texts of the table are still taken.
            Log::Warning("[Localization] " + path + ": \"" + key + "\" is not a text");
        }
    }
}

// Tries the full language, then its base language, then the fallback locale, then the first in the
// list. "de_AT.UTF-8" is cut to "de_AT", becomes "de-AT", and if that is not listed "de" is tried.
// The result is empty only when there are no locales.
std::optional<std::size_t> LocalizationSettings::StartupLocale(const std::vector<Locale>& locales,
                                                               const std::optional<std::string>& systemLanguage) {
    if (systemLanguage) {
        std::string language = systemLanguage->substr(0, systemLanguage->find_first_of(".@"));
        std::replace(language.begin(), language.end(), '_', '-');
        if (auto found = IndexOf(locales, language)) return found;
        if (auto found = IndexOf(locales, language.substr(0, language.find('-')))) return found;
    }
    if (auto found = IndexOf(locales, FALLBACK_LOCALE)) return found;
    if (!locales.empty()) return 0;
    return std::nullopt;
}

// The startup choice does not raise SelectedLocaleChanged; code waiting for it watches the
// operation instead.
void LocalizationSettings::SelectStartupLocale() {
    selected = StartupLocale(locales, options.systemLanguage);
    operation->Finish(LocalizationOperation::Status::SUCCEEDED);
}

const Locale* LocalizationSettings::GetLocale(const std::string& code) const {
    const auto index = IndexOf(locales, code);
    return index ? &locales[*index] : nullptr;
}

const Locale* LocalizationSettings::SelectedLocale() const { return selected ? &locales[*selected] : nullptr; }

void LocalizationSettings::SetSelectedLocale(const Locale* locale) {
    if (!selected) {
        Log::Warning("[Localization] Ignored a locale selection before the load finished");
        return;
    }
    // Matching goes by code, so a copy of a Locale selects the same language as a pointer from
    // GetLocale.
    const auto index = locale != nullptr ? IndexOf(locales, locale->code) : std::nullopt;
    if (!index) {
        Log::Warning("[Localization] Ignored the selection of " +
                     (locale != nullptr ? "unknown locale \"" + locale->code + "\"" : std::string("no locale")));
        return;
    }
    // Selecting the current locale again stays silent, so listeners run only on a real change.
    if (*index == *selected) return;
    // Set before the event, so listeners that ask for texts already get the new language.
    selected = index;
    SelectedLocaleChanged.Invoke(locales[*selected]);
}

const std::string* LocalizationSettings::Find(std::size_t localeIndex, const std::string& key) const {
    const auto found = tables[localeIndex].find(key);
    return found != tables[localeIndex].end() ? &found->second : nullptr;
}

// Looks in the selected locale, then in the fallback, and otherwise returns a visible message
// naming key and table. Tables other than the default go straight to that message. A text that is
// present but empty counts as found.
std::string LocalizationSettings::GetLocalizedString(const std::string& table, const std::string& key) const {
    if (table == DEFAULT_TABLE) {
        if (selected) {
            if (const std::string* text = Find(*selected, key)) return *text;
        }
        // This does not depend on a selection, so fallback texts can be served during the load
        // once that table has been read.
        if (const auto fallback = IndexOf(locales, FALLBACK_LOCALE)) {
            if (const std::string* text = Find(*fallback, key)) return *text;
        }
    }
    return MissingEntry(table, key);
}

std::string LocalizationSettings::MissingEntry(const std::string& table, const std::string& key) {
    return "No translation found for '" + key + "' in " + table;
}

}  // namespace Engine::Localization
