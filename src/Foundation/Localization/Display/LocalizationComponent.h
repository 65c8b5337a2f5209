#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"
#include "Foundation/Localization/WordIDs.h"

namespace Engine {
class UIText;
}

namespace Ondara::Localization::Display {

// Fills the text elements of its object with the text of its key, once
// localization is ready and again whenever it is enabled or refreshed.
class LocalizationComponent : public Engine::Behaviour {
public:
    // The key when not blank; else the name of wordID.
    std::string wordIdText;
    WordIDs wordID = WordIDs::none;
    // Show the text in title case.
    bool isCapitalized = false;
    // When not empty, every "xxx" of the text (the tables' placeholder) shows it.
    std::string placeholderValue;

    LocalizationComponent();
    // With its key from the start, so that its first refresh already shows it.
    explicit LocalizationComponent(std::string key);

    std::string Key() const;
    void Refresh();
    // `value` lower-cased, then in title case by the component's culture.
    std::string Capitalize(const std::string& value) const;

protected:
    void OnEnable() override;

private:
    Engine::Task<void> RefreshWhenReady(Engine::CancellationToken token);

    std::string culture;  // the casing rules, fixed when the component is made
};

// Shows the key's text on the label from now on, in whatever language is selected.
Engine::UIText* ShowKey(Engine::UIText* label, const std::string& key, const std::string& placeholderValue = "");

// The same component, named for the kind of text element it sits on.
class WorldTextLocalizationComponent final : public LocalizationComponent {
    using LocalizationComponent::LocalizationComponent;
};
class RichTextLocalizationComponent final : public LocalizationComponent {
    using LocalizationComponent::LocalizationComponent;
};
class PlainTextLocalizationComponent final : public LocalizationComponent {
    using LocalizationComponent::LocalizationComponent;
};

}  // namespace Ondara::Localization::Display
