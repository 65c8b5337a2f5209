/*
 * Checks the number formatter as a single instance that outlives scene changes, and its test text,
 * which follows the wallet's money. The first test loads two scenes that each create a formatter;
 * the second adds the wallet only after a first frame, so that the text is also seen without one.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Localization/NumberFormatter.h"
#include "support/TestEngine.h"

namespace {

using Ondara::UI::Helpers::NumberFormatter;
using Ondara::UI::Helpers::NumberFormatType;

TEST(NumberFormatterTest, SurvivesSceneLoadsAndAGameSceneDuplicateGoesAway) {
    Testing::TestEngine engine;
    // Each scene brings a formatter of its own.
    const auto build = [] { Engine::GameObject::Create("NumberFormatter")->AddComponent<NumberFormatter>(); };
    Engine::SceneManager::RegisterScene(0, "Loading", build);
    Engine::SceneManager::RegisterScene(1, "Game", build);

    Engine::SceneManager::LoadScene(0);
    engine.Step();
    NumberFormatter* first = NumberFormatter::Instance;
    ASSERT_NE(first, nullptr);

    Engine::SceneManager::LoadScene(1);
    // Gives the second scene time to build its formatter and for that duplicate to go away.
    engine.StepFrames(2);
    EXPECT_EQ(NumberFormatter::Instance, first);
    // The fraction is cut off, not rounded: 12345.678 would round to 12,346.
    EXPECT_EQ(NumberFormatter::Instance->FormatNumber(12345.678, NumberFormatType::TYPE_0), "12,345");
}

TEST(NumberFormatterTest, TestDisplayShowsTheWalletMoneyWhileActive) {
    Testing::TestEngine engine;
    auto* formatter = Engine::GameObject::Create("NumberFormatter")->AddComponent<NumberFormatter>();
    Engine::GameObject* display = Engine::GameObject::Create("TestText");
    formatter->testText = display->AddComponent<Engine::UIText>();
    engine.Step();
    EXPECT_EQ(formatter->testText->text, "") << "no wallet yet";

    Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    auto* wallet = Engine::GameObject::Create("Wallet")->AddComponent<Ondara::AnimalCreator>();
    wallet->SetMoney(42.37);
    engine.Step();
    // The expected text comes from the formatter itself, so this checks which amount is shown and
    // not how it is written.
    EXPECT_EQ(formatter->testText->text, formatter->TestText(42.37));

    display->SetActive(false);
    wallet->SetMoney(5);
    engine.Step();
    // The wallet now holds 5, but a hidden text is not updated and keeps the earlier amount.
    EXPECT_EQ(formatter->testText->text, formatter->TestText(42.37));
}

}  // namespace
