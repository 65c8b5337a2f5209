#pragma once

// The labels a player sees on the game scene, panel by panel, and the checks
// that they are in the selected language: shared by the headless test of every
// label and the desktop test of their layout.
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Resources.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"

namespace Testing {

inline std::string ObjectPath(const Engine::GameObject& object) {
    std::string path = object.name();
    for (const Engine::Transform* node = object.transform()->parent(); node != nullptr; node = node->parent()) {
        path = node->gameObject()->name() + "/" + path;
    }
    return path;
}

// Every label active in the hierarchy with a text.
inline std::vector<const Engine::UIText*> ShownLabels(Engine::Runtime& runtime) {
    std::vector<const Engine::UIText*> shown;
    for (Engine::GameObject* root : runtime.objects().RootObjects()) {
        for (const Engine::UIText* text : root->GetComponentsInChildren<Engine::UIText>(false)) {
            if (text->enabled() && !text->text.empty()) shown.push_back(text);
        }
    }
    return shown;
}

// The panels of the game scene, by name, in their list's order.
inline std::vector<std::string> PanelNames() {
    std::vector<std::string> names;
    if (Ondara::GameSceneManager::Instance == nullptr) return names;
    for (const auto& scene : Ondara::GameSceneManager::Instance->sceneList) {
        if (scene != nullptr && scene->panelObject) names.push_back(scene->name);
    }
    return names;
}

// The text without its rich-text tags.
inline std::string WithoutTags(const std::string& text) {
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

// Every text of one language's table, as one lower-case haystack.
inline std::string TableTexts(const std::string& code) {
    const auto json = Engine::Resources::LoadText(std::string(Ondara::LocalizationFacade::TABLES_FOLDER) + "/" + code);
    std::string all;
    if (!json) return all;
    const auto table = nlohmann::json::parse(*json).get<std::map<std::string, std::string>>();
    for (const auto& entry : table) all += entry.second + "\n";
    for (char& c : all) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return all;
}

// Why a shown text cannot have come from the selected language's table, or
// nothing: it holds a Latin word that no text of the language's table has, where that
//   language is written without Latin letters or the word is English (a text
//   that never came from the tables). The languages' own names are allowed.
inline std::optional<std::string> NotInLanguage(const std::string& text, const std::string& tableTexts,
                                                const std::string& englishTexts, bool latinIsForeign) {
    static const std::string languageNames = [] {
        std::string names = Engine::Resources::LoadText(std::string(Ondara::LocalizationFacade::TABLES_FOLDER) + "/locales").value_or("");
        for (char& c : names) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return names;
    }();
    const std::string plain = WithoutTags(text);
    for (std::size_t at = 0; at < plain.size();) {
        if (!std::isalpha(static_cast<unsigned char>(plain[at]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < plain.size() && std::isalpha(static_cast<unsigned char>(plain[end]))) ++end;
        std::string word = plain.substr(at, end - at);
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool foreign = latinIsForeign || englishTexts.find(word) != std::string::npos;
        if (word.size() >= 2 && foreign && tableTexts.find(word) == std::string::npos && languageNames.find(word) == std::string::npos) {
            return "shows \"" + text + "\": \"" + word + "\" is in no text of the table";
        }
        at = end;
    }
    return std::nullopt;
}

}  // namespace Testing
