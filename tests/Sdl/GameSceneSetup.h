#pragma once

#include <gtest/gtest.h>

#include "App/GameScene.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "support/TestEngine.h"

namespace Testing {

// The game scene over a fresh key store (the privacy consent given), built
// once the string tables are loaded, as the loading scene leaves it: the
// HUD's labels read them when built.
inline ::testing::AssertionResult BuildGameSceneWithTexts(TestEngine& engine) {
    auto* store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    store->Set(Ondara::Storage::LocalData::Policy, 1);
    Ondara::LocalizationFacade::UseGameTables();
    auto tables = Engine::Localization::LocalizationSettings::Current().InitializationOperation();
    if (!engine.RunUntil([&] { return tables->IsDone(); }, 5)) return ::testing::AssertionFailure() << "the string tables did not load";
    Ondara::App::BuildGameScene();
    return ::testing::AssertionSuccess();
}

}  // namespace Testing
