// Keys reach the localization layer through tables and helpers too, where no
// scan of the code sees them as literals: the built game scene shows every text
// it has, so any label there that came back untranslated names a missing key.
#include <gtest/gtest.h>

#include <set>

#include "App/GameApp.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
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

}  // namespace
}  // namespace Ondara::App
