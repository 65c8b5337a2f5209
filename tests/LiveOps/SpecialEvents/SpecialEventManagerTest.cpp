#include <memory>

#include <gtest/gtest.h>

#include "Economy/Views/SpecialEventsView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Time/Clock.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

class SpecialEventManagerTest : public ::testing::Test {
protected:
    // An event from days before now to days after now.
    static std::shared_ptr<Ondara::SpecialEvent> Event(const std::string& name, int fromDays, int toDays) {
        const Engine::DateTime now = Engine::Clock::UtcNow();
        auto event = std::make_shared<Ondara::SpecialEvent>();
        event->name = name;
        event->startDate = Engine::DateTime(now.Ticks() + fromDays * Engine::TimeSpan::TICKS_PER_DAY);
        event->endDate = Engine::DateTime(now.Ticks() + toDays * Engine::TimeSpan::TICKS_PER_DAY);
        return event;
    }

    TestEngine engine;
};

TEST_F(SpecialEventManagerTest, AnEventIsActiveStrictlyBetweenItsDates) {
    auto* events = Engine::GameObject::Create("Events")->AddComponent<Ondara::SpecialEventManager>();
    const Engine::DateTime now = Engine::Clock::UtcNow();
    auto past = std::make_shared<Ondara::SpecialEvent>();
    past->name = "Valentine";
    past->startDate = Engine::DateTime(now.Ticks() - 10 * Engine::TimeSpan::TICKS_PER_DAY);
    past->endDate = now;
    auto running = std::make_shared<Ondara::SpecialEvent>();
    running->name = "Halloween";
    running->startDate = Engine::DateTime(now.Ticks() - Engine::TimeSpan::TICKS_PER_DAY);
    running->endDate = Engine::DateTime(now.Ticks() + Engine::TimeSpan::TICKS_PER_DAY);
    events->specialEvents = {past, running};
    EXPECT_EQ(events->GetActiveEvent(), running);
    EXPECT_EQ(events->GetEvent("Valentine"), past);
    EXPECT_EQ(events->GetEvent("Easter"), nullptr);
}

TEST_F(SpecialEventManagerTest, TheEconomysViewGetsTheFirstRunningEventAstronautAndStartsEventsByName) {
    auto* events = Engine::GameObject::Create("Events")->AddComponent<Ondara::SpecialEventManager>();
    ASSERT_EQ(Ondara::SpecialEventsView::Instance, events);
    Engine::GameObject* skeleton = Engine::GameObject::Create("Skeleton");
    auto over = Event("Valentine", -10, -1);
    over->customAstronautModel = Engine::GameObject::Create("Cupid");
    auto plain = Event("Easter", -1, 1);
    auto halloween = Event("Halloween", -1, 1);
    halloween->customAstronautModel = skeleton;
    halloween->customAstronautSpawnChance = 30;
    events->specialEvents = {over, plain, halloween};

    const auto astronaut = Ondara::SpecialEventsView::Instance->ActiveEventAstronaut();
    ASSERT_TRUE(astronaut.has_value());
    EXPECT_EQ(astronaut->customAstronautModel, skeleton);
    EXPECT_EQ(astronaut->customAstronautSpawnChance, 30);
    halloween->endDate = Engine::Clock::UtcNow();
    EXPECT_FALSE(Ondara::SpecialEventsView::Instance->ActiveEventAstronaut().has_value());

    Ondara::SpecialEventsView::Instance->StartEvent("Halloween");
    Ondara::SpecialEventsView::Instance->StartEvent("Christmas");  // no such event: nothing
    EXPECT_TRUE(halloween->started);
    EXPECT_FALSE(plain->started);
}

}  // namespace
}  // namespace Testing
