/*
 * Follows the event manager from start-up to the badge: when it starts with or without a backend,
 * which discount an event chooses and keeps, and what a badge tap reports. The tests put dates,
 * clock, backend answer and stored values in place first, then run engine frames until the
 * manager's routines have acted. The choice lives in the key store under the event's own key, so
 * later checks and the badge's analytics both depend on it. The last test stands apart and checks
 * only the countdown texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Localization/LocalizationSettings.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"
#include "Interface/Components/EntranceAnimation.h"
#include "LiveOps/SpecialEvents/Badge.h"
#include "support/RecordingAnalytics.h"
#include "LiveOps/SpecialEvents/BackendSessionSeam.h"
#include "LiveOps/SpecialEvents/SpecialEventTexts.h"
#include "LiveOps/SpecialEvents/SpecialEventsFixture.h"

namespace Testing {
namespace {

using Ondara::Analytics::LocalGameEventType;
using Ondara::Storage::LocalData;

class SpecialEventManagerTest : public SpecialEventsTest {
protected:
    // Christmas with its discount and the starter packs on their default dates.
    void AtChristmas() {
        UseDates(DefaultDates());
        At(2020, 12, 20, 12);
    }
    // Replaces the session source with one fixed answer; a second call in the same test plays the
    // backend changing its state. Configured but not loaded stands for a backend that has not
    // answered yet.
    void Backend(bool configured, bool loaded) {
        Ondara::SpecialEvents::SetBackendSessionSource([configured, loaded] { return Ondara::SpecialEvents::BackendSession{configured, loaded, ""}; });
    }
    // Every candidate of the event gets a panel, so the discount routine considers it.
    void GivePanels(const std::string& name) {
        for (auto& discount : Event(name).specialEventDiscountPanels) {
            discount.specialEventDiscountPanel = Engine::GameObject::Create(name + " panel");
        }
    }
    bool Started(const std::string& name) const { return manager->isInitialize && Event(name).IsEventActive(); }
};

TEST_F(SpecialEventManagerTest, WithoutABackendTheManagerStartsAtOnceAndStoresTheLoadingScreenDate) {
    AtChristmas();
    // A single frame is enough here, because with no backend configured there is nothing to wait
    // for.
    engine.Step();
    EXPECT_TRUE(manager->isInitialize);
    EXPECT_TRUE(Started("Christmas"));
    // The stored text is the end of Christmas, 8 January 2021, with the month written first.
    EXPECT_EQ(store->GetString(LocalData::LoadingSceneEventDate), "01/08/2021 00:00:00");
}

TEST_F(SpecialEventManagerTest, ABackendThatNeverAnswersHoldsOnlyItsOwnEventsBack) {
    // Both windows are equally wide open, so the backend is the only thing that can tell the two
    // events apart.
    UseDates(R"({"Halloween":{"EventStartDate":"2020-01-01T00:00:00Z","EventEndDate":"2030-01-01T00:00:00Z"},
                 "Christmas":{"EventStartDate":"2020-01-01T00:00:00Z","EventEndDate":"2030-01-01T00:00:00Z"}})");
    At(2025, 6, 1);
    Backend(true, false);
    engine.RunFor(Ondara::SpecialEventManager::BACKEND_WAIT_SECONDS - 0.5);
    EXPECT_FALSE(manager->isInitialize) << "it waits for the backend a while";
    engine.RunFor(1);
    ASSERT_TRUE(manager->isInitialize) << "but not for ever";
    EXPECT_TRUE(Event("Halloween").IsEventActive());
    EXPECT_FALSE(Event("Christmas").IsEventActive()) << "Christmas waits for the backend's data";
    EXPECT_EQ(manager->GetActiveEvent(), &Event("Halloween"));

    // The backend answers: the manager starts what has opened.
    Backend(true, true);
    // The manager has already started without Christmas, so these frames show that it still picks
    // up an event whose data arrives late.
    engine.Step();
    engine.Step();
    EXPECT_TRUE(Event("Christmas").IsEventActive());
    EXPECT_EQ(store->GetString(LocalData::LoadingSceneEventDate), "01/01/2030 00:00:00");
}

TEST_F(SpecialEventManagerTest, TheFirstQualifyingCandidateIsChosenForGoodUnderItsOwnEventsKey) {
    AtChristmas();
    GivePanels("Christmas");
    // These two values make the skin bundle's rule hold. They are stored before the first frame,
    // so the discount routine finds them when it first looks at the candidates.
    store->Set(LocalData::TurretIap, 1);
    store->Set(LocalData::AdvancedSilo, 5);
    engine.Step();
    // The choice is made by a routine over time, not in the first frame, so the test runs on for
    // up to 7 seconds.
    ASSERT_TRUE(engine.RunUntil([&] { return Event("Christmas").IsDiscountInitialized; }, 7));
    EXPECT_EQ(store->GetString(Event("Christmas").ChosenDiscountPref()), "christmasskinbundle");
    ASSERT_NE(Event("Christmas").ChosenDiscount(), nullptr);
    EXPECT_EQ(Event("Christmas").ChosenDiscount()->specialItemStoreKey, "christmasskinbundle");
    // The starter packs run at the same moment but were given no panels, so their key would only
    // be filled if the Christmas choice leaked into it.
    EXPECT_FALSE(store->HasData(Event("StarterPacks").ChosenDiscountPref())) << "the starter packs keep their own key";

    // A skin bought later closes the bundle's rule, but the choice stands;
    // no other candidate is chosen even when its rule holds.
    store->Set(LocalData::TurretIap, 0);
    // Eleven shots make the second candidate's rule hold. Without them its refusal below would
    // prove nothing about the stored choice.
    Occur(LocalGameEventType::SHOOT_METEOR, nullptr, 11);
    auto& candidates = Event("Christmas").specialEventDiscountPanels;
    // The first candidate passes although its own rule no longer holds: once a choice is stored,
    // it decides in place of the rules.
    EXPECT_TRUE(Event("Christmas").CheckDiscountCondition(candidates[0], true));
    EXPECT_FALSE(Event("Christmas").CheckDiscountCondition(candidates[1], true)) << "its rule holds now";
}

TEST_F(SpecialEventManagerTest, AStoredChoiceNamingNoCandidateChoosesNothing) {
    AtChristmas();
    GivePanels("Christmas");
    // The key is filled before any frame runs, so the routine meets a choice already made, under a
    // name that matches no candidate. It neither falls back to another candidate nor counts the
    // discount as initialized.
    store->Set(Event("Christmas").ChosenDiscountPref(), "retiredpack");
    // As long as the limit in the successful case, so a choice that was merely slow would still
    // show up.
    engine.RunFor(7);
    EXPECT_FALSE(Event("Christmas").IsDiscountInitialized);
    EXPECT_EQ(Event("Christmas").ChosenDiscount(), nullptr);
}

TEST_F(SpecialEventManagerTest, AFreshCheckWithNoRunningEventIsFalseAndStoresNothing) {
    // In June 2025 the event has been over for five years while its discount window is still open,
    // which separates the two conditions. The check must fail on the event, and must not write a
    // choice on the way.
    UseDates(R"({"Halloween":{"EventStartDate":"2020-01-01T00:00:00Z","EventEndDate":"2020-02-01T00:00:00Z",
                               "DiscountStartDate":"2020-01-01T00:00:00Z","DiscountEndDate":"2030-01-01T00:00:00Z"}})");
    At(2025, 6, 1);
    auto& bundle = Event("Halloween").specialEventDiscountPanels.at(0);
    EXPECT_FALSE(Event("Halloween").CheckDiscountCondition(bundle, true)) << "its discount window outlived the event";
    EXPECT_FALSE(store->HasData(Event("Halloween").ChosenDiscountPref()));
}

TEST_F(SpecialEventManagerTest, ASkinClosesItsEventsDiscountAndValentinesClosesEastersToo) {
    // Only discount ends are given. A missing start counts as open from the beginning, while the
    // missing event end keeps the events themselves closed, so IsDiscountActive answers here
    // without a running event.
    UseDates(R"({"Christmas":{"DiscountEndDate":"2030-01-01T00:00:00Z"},"Valentine":{"DiscountEndDate":"2030-01-01T00:00:00Z"},
                 "Easter":{"DiscountEndDate":"2030-01-01T00:00:00Z"}})");
    At(2025, 6, 1);
    EXPECT_TRUE(Event("Christmas").IsDiscountActive());
    store->Set(LocalData::ChristmasSolarPanel, 1);
    EXPECT_FALSE(Event("Christmas").IsDiscountActive());
    EXPECT_TRUE(Event("Valentine").IsDiscountActive());
    EXPECT_TRUE(Event("Easter").IsDiscountActive());
    // One key closes two discounts: Easter has no skin key of its own in this test and was still
    // open a moment ago.
    store->Set(LocalData::ValentineTurret, 1);
    EXPECT_FALSE(Event("Valentine").IsDiscountActive());
    EXPECT_FALSE(Event("Easter").IsDiscountActive());
}

TEST_F(SpecialEventManagerTest, TheBadgesFirstTapReportsTheChosenBundleThenTheSmallBadgeSlidesIn) {
    RecordingAnalytics analytics;
    analytics.Install();
    AtChristmas();
    GivePanels("Christmas");
    store->Set(LocalData::TurretIap, 1);
    store->Set(LocalData::AdvancedSilo, 5);
    auto* badge = Engine::GameObject::Create("Badge")->AddComponent<Ondara::Badge>();
    // Builds one badge image, switched off at first, with its animation on the same object. An
    // image seen active later was therefore switched on by the badge.
    const auto image = [](const char* name) {
        auto* object = Engine::GameObject::Create(name);
        object->AddComponent<Ondara::EntranceAnimation>();
        object->SetActive(false);
        return object->AddComponent<Engine::Image>();
    };
    badge->bigBadgeObject = image("Big");
    badge->smallBadgeObject = image("Small");
    // Handed over only once both images are set, and before the first frame, so the manager never
    // meets a half-built badge.
    manager->badge = badge;
    ASSERT_TRUE(engine.RunUntil([&] { return Event("Christmas").IsDiscountInitialized; }, 7));
    engine.Step();
    EXPECT_EQ(badge->activeEvent.Get(), &Event("Christmas")) << "the starter packs choose no discount and leave it the badge";
    EXPECT_TRUE(badge->bigBadgeObject->gameObject()->activeSelf());
    EXPECT_FALSE(badge->smallBadgeObject->gameObject()->activeSelf());

    // The tap is stored at once, but the change of images takes time, hence the wait of up to 3
    // seconds before the second tap can hit the small badge.
    badge->OnBadgeClick();
    EXPECT_EQ(store->GetInt(Event("Christmas").BadgeClickedPref()), 1);
    ASSERT_TRUE(engine.RunUntil([&] { return badge->smallBadgeObject->gameObject()->activeSelf(); }, 3));
    EXPECT_FALSE(badge->bigBadgeObject->gameObject()->activeSelf()) << "the big badge slid out first";
    badge->OnBadgeClick();
    const auto& calls = analytics.eventAnalytics->calls;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "Christmas_Big_Badge");
    // Returns "none" when the call has no Bundle parameter; the word comes from this helper and is
    // not something the badge reports.
    const auto bundle = [](const auto& call) -> std::string {
        for (const auto& parameter : call.parameters) {
            if (parameter.name == "Bundle") return std::get<std::string>(parameter.value);
        }
        return "none";
    };
    EXPECT_EQ(bundle(calls[0]), "christmasskinbundle");
    EXPECT_EQ(calls[1].name, "Christmas_Small_Badge");
    EXPECT_EQ(bundle(calls[1]), "none");
}

TEST_F(SpecialEventManagerTest, CountdownTexts) {
    using Engine::TimeSpan;
    struct Case {
        TimeSpan left;
        const char* countdown;
        const char* expires;
    };
    Ondara::LocalizationFacade::UseGameTables();
    auto tables = Engine::Localization::LocalizationSettings::Current().InitializationOperation();
    // The tables load over several frames, and the texts below are built from them, so the loading
    // has to finish first.
    ASSERT_TRUE(engine.RunUntil([&] { return tables->IsDone(); }, 5));
    // Countdown shows three units: from a day upwards it drops the seconds, below that the days.
    // 27 hours become 1d 3h 0min. ExpiresIn keeps all four. Past the end, each non-zero part
    // carries the minus sign, so -65 seconds read -1min -5s.
    const Case cases[] = {
        {TimeSpan(25, 1, 1), "1d 1h 1min", "Expires in 1d 1h 1min 1s"},
        {TimeSpan(27, 0, 0), "1d 3h 0min", "Expires in 1d 3h 0min 0s"},
        {TimeSpan(23, 59, 0), "23h 59min 0s", "Expires in 0d 23h 59min 0s"},
        {TimeSpan(0, -1, -5), "0h -1min -5s", "Expires in 0d 0h -1min -5s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ondara::SpecialEventTexts::Countdown(c.left), c.countdown);
        EXPECT_EQ(Ondara::SpecialEventTexts::ExpiresIn(c.left), c.expires);
    }
}

}  // namespace
}  // namespace Testing
