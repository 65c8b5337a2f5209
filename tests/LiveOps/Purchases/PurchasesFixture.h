/*
 * Builds the game scene around a fake store and gives the purchase tests short calls to start a
 * run, buy by key and read the results. SetUp prepares the preferences, the store and the key
 * store but loads no scene, so a test can still change products, pending transactions or
 * preferences before StartGame. Buying goes through the live manager, and the outcome is read from
 * the wallet, the overlay, the analytics calls and the fake store.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "App/GameScene.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Scene/SceneManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "LiveOps/Shop/PurchasableItemManager.h"
#include "support/FakeStore.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEngine.h"

namespace Testing {

// The whole game scene over a fresh key store past the consent and the
// tutorial, its store a FakeStore with the game's catalogue.
class PurchasesTest : public ::testing::Test {
protected:
    using Manager = Ondara::IAP::Common::PurchasableItemManager;

    void SetUp() override {
        analytics.Install();
        engine.runtime().SetAudioBackend(&audio);
        engine.preferences().SetInt("policy", 1);
        engine.preferences().SetInt("TutorialIndex", 11);
        // Comes before any scene is loaded, so the manager the game scene builds finds the fake
        // store.
        Manager::UseStore(store);
        // The loading scene's key store, which survives into the game scene.
        Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        Engine::GameObject::Create("LocalizationManager")->AddComponent<Ondara::Localization::LocalizationManager>();
        auto& tables = Engine::Localization::LocalizationSettings::Current();
        tables.SetSelectedLocale(tables.GetLocale("en"));
        Engine::SceneManager::RegisterScene(Ondara::SceneHelper::LOADING_SCENE, "LoadingScene", [] {});
        Engine::SceneManager::RegisterScene(Ondara::SceneHelper::GAME_SCENE, "GameScene", Ondara::App::BuildGameScene);
    }

    // The game scene loaded and run for `seconds`.
    void StartGame(double seconds = 1.2) {
        // The default 1.2 seconds outlasts the first second of a run, in which a completed
        // purchase is held back. A test of that wait passes less, such as 0.5.
        Engine::SceneManager::LoadScene(Ondara::SceneHelper::GAME_SCENE);
        engine.RunFor(seconds);
    }

    // Needs StartGame first, as do Item, Buy and Gems, which dereference a scene instance without
    // a null check.
    Manager& manager() const { return *Manager::Instance; }
    Ondara::IAP::Common::PurchasableItem& Item(const std::string& key) const { return manager().GetPurchasableItem(key); }
    void Buy(const std::string& key) { manager().BuyItem(&Item(key)); }
    double Gems() const { return Ondara::AnimalCreator::Instance->diamondNum; }
    bool OverlayShown() const {
        const auto* panels = Ondara::GameSceneManager::Instance;
        return panels != nullptr && panels->loadingScreen && panels->loadingScreen->activeInHierarchy();
    }
    // Counts exact name matches since the calls were last cleared, whatever else a call carries.
    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& call : analytics.eventAnalytics->calls) count += call.name == name ? 1 : 0;
        return count;
    }

    Engine::RecordingAudioBackend audio;  // outlives the runtime, whose sources talk to it
    TestEngine engine;
    RecordingAnalytics analytics;
    LogCapture log;
    // Shared with the manager, so changes a test makes here reach the game.
    std::shared_ptr<FakeStore> store = FakeStore::WithCatalogue();
};

}  // namespace Testing
