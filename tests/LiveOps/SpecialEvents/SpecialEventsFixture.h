#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/Config/CrashlyticsInit.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Views/TutorialView.h"
#include "LiveOps/SpecialEvents/SpecialEventDateConfigHelper.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "LiveOps/SpecialEvents/SpecialEventsSceneBuild.h"
#include "support/TestEngine.h"

namespace Testing {

// A tutorial still running, for the rules that wait for its end.
class UnfinishedTutorial : public Engine::SceneSingleton<UnfinishedTutorial, Ondara::TutorialView> {
public:
    bool IsLockedPhaseOver() const override { return false; }
    bool IsTutorialFinished() const override { return false; }
};

// The game scene's live events over a fresh key store and occurrence log,
// with no backend session (so its data counts as loaded).
class SpecialEventsTest : public ::testing::Test {
public:
    // The compiled-in dates document.
    static std::string DefaultDates() {
        for (const auto& [key, value] : Ondara::CrashlyticsInit::CompiledDefaults()) {
            if (key == "specialEventDates") return std::get<std::string>(value);
        }
        return {};
    }
    // The dates as a remote document gives them, before the manager's start-up.
    static void UseDates(const std::string& document) {
        auto* helper = Ondara::SpecialEventDateConfigHelper::Instance;
        helper->EventDates = Ondara::SpecialEventDateConfigHelper::ParseEventDates(document);
        helper->retrievedData = true;
    }

protected:
    void SetUp() override {
        store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        occurrences = Engine::GameObject::Create("QuillonAnalytics")->AddComponent<Ondara::Analytics::QuillonAnalytics>();
        Ondara::SpecialEvents::AddSpecialEventsToGameScene(Engine::GameObject::Create("LiveOps")->transform());
        manager = Ondara::SpecialEventManager::Instance;
    }

    void At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        engine.clock().SetUtcNow(Engine::DateTime(year, month, day, hour, minute, second, Engine::DateTimeKind::UTC));
    }
    Ondara::SpecialEvent& Event(const std::string& name) const {
        Ondara::SpecialEvent* event = manager->GetEvent(name);
        EXPECT_NE(event, nullptr) << name;
        return *event;
    }
    void Occur(Ondara::Analytics::LocalGameEventType type, const char* extra = nullptr, int times = 1) {
        for (int i = 0; i < times; ++i) {
            occurrences->FireLocalEvent(type, extra != nullptr ? std::optional<std::string>(extra) : std::nullopt);
        }
    }

    TestEngine engine;
    Ondara::Storage::LocalDatabase* store = nullptr;
    Ondara::Analytics::QuillonAnalytics* occurrences = nullptr;
    Ondara::SpecialEventManager* manager = nullptr;
};

}  // namespace Testing
