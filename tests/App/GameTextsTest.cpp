// Keys reach the localization layer through tables and helpers too, where no
// scan of the code sees them as literals: the built game scene shows every text
// it has, so any label there that came back untranslated names a missing key.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "support/ShownTexts.h"
#include "support/TempDir.h"

namespace Ondara::App {
namespace {

TEST(GameTextsTest, NoLabelOfTheBuiltGameSceneLacksItsText) {
    Testing::TempDir data;
    GameApp app({true, 0, data.path().string(), ""});
    for (int i = 0; i < 4 * 60; ++i) app.runtime().Step(GameApp::FRAME_SECONDS);
    ASSERT_TRUE(SceneHelper::IsGameScene());

    const std::string marker = "No translation found for '";
    const auto missingKeys = [&app, &marker](std::size_t& labels) {
        std::set<std::string> missing;
        labels = 0;
        for (Engine::GameObject* root : app.runtime().objects().RootObjects()) {
            for (const Engine::UIText* text : root->GetComponentsInChildren<Engine::UIText>(true)) {
                ++labels;
                for (auto at = text->text.find(marker); at != std::string::npos; at = text->text.find(marker, at + 1)) {
                    const auto start = at + marker.size();
                    missing.insert(text->text.substr(start, text->text.find('\'', start) - start));
                }
            }
        }
        std::string listed;
        for (const std::string& key : missing) listed += "\n    \"" + key + "\"";
        return listed;
    };
    std::size_t labels = 0;
    const std::string english = missingKeys(labels);
    EXPECT_GT(labels, 50u);
    EXPECT_TRUE(english.empty()) << "labels of the game scene whose key has no text in en.json:" << english;

    // After each language change too: the labels that follow the language by key must name real keys.
    ASSERT_NE(Localization::LocalizationManager::Instance, nullptr);
    for (const char* code : {"de", "ru", "zh-Hans", "ja", "ko"}) {
        Localization::LocalizationManager::Instance->ChangeLanguage(code);
        for (int i = 0; i < 3; ++i) app.runtime().Step(GameApp::FRAME_SECONDS);
        const std::string listed = missingKeys(labels);
        EXPECT_TRUE(listed.empty()) << "labels without a text after switching to " << code << ":" << listed;
    }
    app.Shutdown();
}

// What each shown label reads, by its place in the scene, with the panels
// opened one by one; digits are left out, so running amounts and timers
// compare equal. `beforeLook` runs with each panel open, before it is read.
using ShownTexts = std::map<std::string, std::string>;

ShownTexts LookThroughThePanels(GameApp& app, const std::function<void()>& beforeLook) {
    ShownTexts shown;
    GameSceneManager* navigator = GameSceneManager::Instance;
    if (navigator == nullptr) return shown;
    for (const std::string& panel : Testing::PanelNames()) {
        navigator->OpenScene(navigator->GetScene(panel), true);
        for (int i = 0; i < 40; ++i) app.runtime().Step(GameApp::FRAME_SECONDS);
        if (beforeLook) beforeLook();
        for (const Engine::UIText* label : Testing::ShownLabels(app.runtime())) {
            std::string text;
            for (char c : label->text) {
                if (!std::isdigit(static_cast<unsigned char>(c))) text += c;
            }
            std::string& seen = shown[panel + " | " + Testing::ObjectPath(*label->gameObject())];
            seen += (seen.empty() ? "" : " + ") + text;
        }
    }
    return shown;
}

// A player who changes the language with a panel open sees that panel and the
// HUD exactly as a game started in that language shows them, and no text that
// never came from the tables.
TEST(GameTextsTest, AfterALanguageChangeEveryShownLabelReadsAsAfterARestartInThatLanguage) {
    struct Language {
        const char* code;
        bool latinIsForeign;  // written without Latin letters
    };
    const std::string english = Testing::TableTexts("en");
    for (const Language language : {Language{"de", false}, Language{"ja", true}, Language{"ru", true}, Language{"ko", true},
                                    Language{"zh-Hans", true}}) {
        SCOPED_TRACE(language.code);
        const std::string texts = Testing::TableTexts(language.code);
        std::set<std::string> faults;
        ShownTexts started;
        {
            Testing::TempDir data;
            Engine::SqlitePreferencesStore(data.path()).SetString(Storage::LocalData::Language.Key, language.code);
            GameApp app({true, 0, data.path().string(), ""});
            for (int i = 0; i < 4 * 60; ++i) app.runtime().Step(GameApp::FRAME_SECONDS);
            ASSERT_TRUE(SceneHelper::IsGameScene());
            ASSERT_EQ(Localization::LocalizationManager::Instance->CurrentLanguage(), language.code);
            started = LookThroughThePanels(app, {});
            app.Shutdown();
        }
        ShownTexts switched;
        {
            Testing::TempDir data;
            GameApp app({true, 0, data.path().string(), ""});
            for (int i = 0; i < 4 * 60; ++i) app.runtime().Step(GameApp::FRAME_SECONDS);
            ASSERT_TRUE(SceneHelper::IsGameScene());
            auto* localization = Localization::LocalizationManager::Instance;
            switched = LookThroughThePanels(app, [&] {
                localization->ChangeLanguage(language.code);
                for (int i = 0; i < 3; ++i) app.runtime().Step(GameApp::FRAME_SECONDS);
                for (const Engine::UIText* label : Testing::ShownLabels(app.runtime())) {
                    if (const auto why = Testing::NotInLanguage(label->text, texts, english, language.latinIsForeign)) {
                        faults.insert(Testing::ObjectPath(*label->gameObject()) + ": " + *why);
                    }
                }
            });
            // Each panel opens in English again, so the change happens with it open.
            localization->ChangeLanguage("en");
            app.Shutdown();
        }
        for (const auto& [place, text] : started) {
            const auto found = switched.find(place);
            const std::string after = found != switched.end() ? found->second : "(nothing)";
            if (after != text) faults.insert(place + ": reads \"" + after + "\" after the change, \"" + text + "\" after a restart");
        }
        for (const auto& [place, text] : switched) {
            if (!started.contains(place)) faults.insert(place + ": \"" + text + "\" after the change only");
        }
        std::string listed;
        for (const std::string& fault : faults) listed += "\n    " + fault;
        EXPECT_TRUE(faults.empty()) << faults.size() << " labels not as in " << language.code << ":" << listed;
    }
}

}  // namespace
}  // namespace Ondara::App
