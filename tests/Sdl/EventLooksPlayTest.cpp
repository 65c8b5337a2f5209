// The colony during Christmas, played through the desktop host at the phone's
// two common sizes, beside the same view out of season and during Halloween: a
// delivery at the shipping belt with a meteor crossing above it, then a click
// that knocks the meteor down. In season the vehicle, the belt's boxes and the
// meteor wear the event's look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Economy/Shipping/ShippingBoxManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Stats/StatsManager.h"
#include "Engine/Platform/Log.h"
#include "Engine/World/Camera.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "PlaySteps.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Meteors/MeteorScript.h"

namespace {

using namespace Testing;
using Ondara::ShippingManager;
using Ondara::Storage::LocalData;

struct LooksRun {
    int width, height;
    const char* event;  // empty: out of season
    // A part that the meteor's rock and each of the belt's boxes show.
    const char* rockPart;
    const char* boxPart;
};

// A player past the tutorial with two vehicles, so that the deliveries go on.
void SeedPlayer(const TempDir& data) {
    Ondara::App::GameApp app({true, 0, data.path().string(), ""});
    app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
    auto& store = *Ondara::Storage::LocalDatabase::Instance;
    store.Set(LocalData::Policy, 1);
    store.Set(LocalData::TutorialIndex, 11);
    store.Set(LocalData::VehicleSize, 4);
    store.Set(Ondara::Storage::StoredKey{"vehicle0", false, Ondara::Storage::StoredKeyType::INT}, 1);
    store.Set(Ondara::Storage::StoredKey{"vehicle1", false, Ondara::Storage::StoredKeyType::INT}, 2);
    app.Shutdown();
    Engine::Log::CloseFile();
}

// The event from a week before the play's day; out of season, last year's Christmas, over by now.
void WriteDates(const TempDir& data, const std::string& event) {
    const bool running = !event.empty();
    const char* year = running ? "2026" : "2025";
    const char* next = running ? "2027" : "2026";
    std::ofstream(data.path() / "remote_config.json") << R"({"specialEventDates":{")" << (running ? event : "Christmas")
                                                      << R"(":{"EventStartDate":")" << year << R"(-12-10T00:00:00Z","EventEndDate":")"
                                                      << next << R"(-01-08T00:00:00Z","DiscountStartDate":")" << year
                                                      << R"(-12-10T00:00:00Z","DiscountEndDate":")" << year << R"(-12-26T00:00:00Z"}}})";
}

bool LoadingAtTheBelt(bool seasonal) {
    const ShippingManager* fleet = ShippingManager::Instance;
    const auto* events = Ondara::SpecialEventManager::Instance;
    if (fleet == nullptr || events == nullptr || !events->isInitialize || fleet->situ != 3 || !fleet->handlingCar) return false;
    return seasonal == (fleet->handlingCar.Get() == fleet->noelCar.Get());
}

// The game on the desktop host at the run's window size, the device clock in
// the test's hands, standing at a day in December 2026.
struct SizedGame {
    SizedGame(const TempDir& data, const std::filesystem::path& shots, const LooksRun& run, int framesPerDrawn)
        : clock(Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC)),
          app({false, 0, data.path().string(), ""}),
          source((app.runtime().SetClockSource(&clock), app.runtime()), framesPerDrawn),
          host(source, PlayedGame::Options(timer, shots, run.width, run.height)) {}

    Engine::ManualClockSource clock;
    Ondara::App::GameApp app;
    ScriptedSource source;
    SteppedTimer timer;
    Engine::Sdl::DesktopHost host;
};

class EventLooksPlay : public ::testing::TestWithParam<LooksRun> {};

TEST_P(EventLooksPlay, ADeliveryAndAMeteorWearTheEventsLook) {
    const LooksRun run = GetParam();
    const float scale = static_cast<float>(run.width) / 540;
    TempDir data;
    SeedPlayer(data);
    const bool seasonal = *run.event != 0;
    WriteDates(data, run.event);
    const std::filesystem::path shots = std::filesystem::current_path() /
                                        ("event-looks-play-" + std::to_string(run.width) + "x" + std::to_string(run.height) + "-" +
                                         (seasonal ? run.event : "OutOfSeason"));
    std::filesystem::create_directories(shots);

    bool loading = false, seasonalTruck = false, boxesShown = false, boxesLook = false, rockLook = false;
    int takeDownsBefore = -1, takeDownsAfter = -1;
    {
        // The wait for the seasonal truck spans many deliveries: few drawn frames,
        // and fewer still in the large window, keep the play short.
        const int framesPerDrawn = 3 * PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME * static_cast<int>(scale);
        SizedGame play(data, shots, run, framesPerDrawn);
        ScriptedSource& source = play.source;
        Engine::Sdl::DesktopHost& host = play.host;
        source.beforeStep = [&] { play.clock.Advance(Engine::TimeSpan::FromSeconds(1.0 / 60)); };

        int readyFrame = -1;
        Engine::Ref<Ondara::MeteorScript> meteor;
        Engine::Vector3 meteorAt;
        const auto framesFor = [&](double seconds) { return static_cast<int>(seconds * 60 / framesPerDrawn); };
        source.script = [&](int frame) {
            if (readyFrame < 0) {
                if (Ondara::SceneHelper::IsGameScene() && LoadingAtTheBelt(seasonal)) {
                    readyFrame = frame;
                    // A meteor held still above the belt, where the delivery is seen.
                    auto* meteors = Ondara::MeteorManager::Instance;
                    meteors->disableMeteorSpawning = true;
                    meteor = meteors->TutorialAstronautMeteors();
                    meteor->transform()->SetPosition({3, meteors->meteorParent->position().y, 1});
                    meteor->speed = 0;
                }
                // Some ten minutes of deliveries at the most: the seasonal truck takes about one in nine.
                if (frame > 36000 / framesPerDrawn) source.done = true;
                return;
            }
            const int since = frame - readyFrame;
            if (since == framesFor(0.6)) {
                const ShippingManager* fleet = ShippingManager::Instance;
                loading = fleet->situ == 3;
                seasonalTruck = fleet->handlingCar.Get() == fleet->noelCar.Get() && fleet->handlingCar->activeInHierarchy();
                const auto* belt = Ondara::ShippingBoxManager::activeInstance;
                boxesShown = belt != nullptr && !belt->OnTheWayList.empty();
                boxesLook = boxesShown;
                for (const auto& box : belt->OnTheWayList) boxesLook = boxesLook && box.boxObj->transform()->Find(run.boxPart) != nullptr;
                rockLook = meteor && meteor->rotater && meteor->rotater->transform()->Find(run.rockPart) != nullptr;
                host.RequestScreenshot(shots / "01-delivery.png");
            }
            if (since == framesFor(0.8)) {
                takeDownsBefore = Ondara::StatsManager::Instance->meteorTakeDowns;
                if (meteor) meteorAt = Engine::Camera::main()->WorldToScreenPoint(meteor->transform()->position()) * scale;
                PushMouse(SDL_MOUSEBUTTONDOWN, meteorAt.x, meteorAt.y);
                PushMouse(SDL_MOUSEBUTTONUP, meteorAt.x, meteorAt.y);
            }
            if (since == framesFor(1.4)) {
                takeDownsAfter = Ondara::StatsManager::Instance->meteorTakeDowns;
                host.RequestScreenshot(shots / "02-meteor-knocked.png");
            }
            if (since == framesFor(1.6)) source.done = true;
        };
        ASSERT_EQ(host.Run(), 0);
        play.app.Shutdown(true);
        Engine::Log::CloseFile();
        ASSERT_GE(readyFrame, 0) << "a delivery reached the belt";
    }

    EXPECT_TRUE(loading) << "the vehicle waits at the belt while it loads";
    EXPECT_EQ(seasonalTruck, seasonal) << "the event's own vehicle makes the delivery";
    EXPECT_TRUE(boxesShown);
    EXPECT_TRUE(boxesLook) << "every box on the belt shows a " << run.boxPart;
    EXPECT_TRUE(rockLook) << "the meteor's rock shows a " << run.rockPart;
    EXPECT_EQ(takeDownsAfter, takeDownsBefore + 1) << "the click knocked the meteor down";
    for (const char* name : {"01-delivery.png", "02-meteor-knocked.png"}) EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, EventLooksPlay,
                         ::testing::Values(LooksRun{540, 960, "Christmas", "Snow", "Present"},
                                           LooksRun{540, 960, "", "Stone", "Crate"},
                                           LooksRun{1080, 1920, "Christmas", "Snow", "Present"},
                                           LooksRun{1080, 1920, "", "Stone", "Crate"},
                                           LooksRun{540, 960, "Halloween", "Pumpkin", "Pumpkin"}),
                         [](const auto& tested) {
                             return std::to_string(tested.param.width) + "x" + std::to_string(tested.param.height) + "_" +
                                    (*tested.param.event != 0 ? tested.param.event : "OutOfSeason");
                         });

}  // namespace
