/*
 * Keeps an object's text elements showing the localized text of one key. Enabling starts a wait
 * for the localization manager, after which Refresh fetches the text, applies title case and
 * placeholder, and writes it to each element. ShowKey attaches such a component to a label and
 * also fills the label at once.
 */
#include "Foundation/Localization/Display/LocalizationComponent.h"

#include <algorithm>
#include <cctype>

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Localization/TitleCase.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Localization/LocalizationManager.h"

namespace Ondara::Localization::Display {

namespace {

// An empty string is blank too, since all_of holds for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative values, which UTF-8 bytes can be.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool ManagerReady() { return LocalizationManager::Instance != nullptr && LocalizationManager::Instance->IsInitialized(); }

}  // namespace

LocalizationComponent::LocalizationComponent()
    : culture(LocalizationManager::Instance != nullptr ? LocalizationManager::Instance->CurrentLanguage() : std::string()) {}

std::string LocalizationComponent::Key() const { return Blank(wordIdText) ? WordIDsName(wordID) : wordIdText; }

std::string LocalizationComponent::Capitalize(const std::string& value) const {
    return Engine::Localization::ToTitleCase(value, culture);
}

// Delegating first sets culture from the manager's current language.
LocalizationComponent::LocalizationComponent(std::string key) : LocalizationComponent() { wordIdText = std::move(key); }

void LocalizationComponent::OnEnable() { RefreshWhenReady(GetCancellationTokenOnDestroy()).Forget(); }

Engine::Task<void> LocalizationComponent::RefreshWhenReady(Engine::CancellationToken token) {
    // The token ties the wait to the object's lifetime, as nobody holds the forgotten task.
    auto ready = Engine::Async::WaitUntil(ManagerReady, token);
    co_await ready;
    Refresh();
}

void LocalizationComponent::Refresh() {
    // Refresh is public and can be called before a manager exists; the elements then keep their
    // text.
    if (LocalizationManager::Instance == nullptr) return;
    std::string text = LocalizationManager::Instance->GetText(Key());
    if (isCapitalized) text = Capitalize(text);
    if (!placeholderValue.empty()) text = LocalizationFacade::ReplacePlaceholder(std::move(text), placeholderValue);
    // Plain, rich and world texts are one element kind here; each one present gets the text.
    for (Engine::UIText* element : gameObject()->GetComponents<Engine::UIText>()) element->text = text;
}

Engine::UIText* ShowKey(Engine::UIText* label, const std::string& key, const std::string& placeholderValue) {
    if (label == nullptr) return label;
    auto* component = label->gameObject()->AddComponent<LocalizationComponent>(key);
    component->placeholderValue = placeholderValue;
    // Written after placeholderValue is set, so the label shows the value without waiting for the
    // component's own refresh.
    label->text = LocalizationFacade::ReplacePlaceholder(LocalizationFacade::GetText(key), placeholderValue);
    return label;
}

}  // namespace Ondara::Localization::Display
