/*
 * Plays the game scene through the desktop host, driven by events pushed into SDL's queue, and
 * follows astronauts from the rocket to the colony. ScriptedGame wraps the runtime's frame source
 * and calls a script after each step, so key presses, readings and screenshots are tied to frame
 * numbers. The script also ends the host's loop with a quit event; the rest of the walk then runs
 * on the engine alone. The store has to exist, with the policy accepted, before the scene is
 * built.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "App/GameScene.h"
#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/Sdl/RuntimeFrameSource.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "SteppedTimer.h"
#include "World/Rocket/RocketAnimation.h"
#include "support/TestEngine.h"

namespace {

// The game's runtime behind the desktop host, with a script run after each step.
class ScriptedGame final : public Engine::Sdl::FrameSource {
public:
    explicit ScriptedGame(Engine::Runtime& runtime) : inner(runtime) {}
    std::function<void(int)> onStep;

    // The script sees the state the step has just produced. The counter is raised before the call,
    // so the first frame is 1, and it advances only while a script is set.
    void Step(double deltaSeconds) override {
        inner.Step(deltaSeconds);
        if (onStep) onStep(++frame);
    }
    const Engine::DrawList& BuildDrawList() override { return inner.BuildDrawList(); }
    bool QuitRequested() const override { return inner.QuitRequested(); }
    void SendPause(bool paused) override { inner.SendPause(paused); }
    void SendFocus(bool focused) override { inner.SendFocus(focused); }
    void SendQuit() override { inner.SendQuit(); }
    void SendPointer(const Engine::PointerInput& event) override { inner.SendPointer(event); }
    void SendText(std::string_view utf8) override { inner.SendText(utf8); }
    void SendKey(Engine::Key key) override { inner.SendKey(key); }

private:
    Engine::Sdl::RuntimeFrameSource inner;
    int frame = 0;
};

// SDL copies the event into its queue, so the local one may go out of scope. A quit event has no
// use for the key, which then stays SDLK_UNKNOWN.
void Push(Uint32 type, SDL_Keycode key = SDLK_UNKNOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

// The player presses the space bar a dozen times: astronauts leave the
// rocket and walk the road to the colony, and the empty rocket flies off.
TEST(ColonyDesktop, SpacePressesDeployAstronautsWhoWalkToTheColonyAndTheEmptyRocketLaunches) {
    Testing::TestEngine engine;
    auto* store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    store->Set(Ondara::Storage::LocalData::Policy, 1);
    Ondara::App::BuildGameScene();
    auto* wallet = Ondara::AnimalCreator::Instance;
    auto* colonies = Ondara::GameColoniesManager::Instance;
    ASSERT_NE(wallet, nullptr);
    ASSERT_NE(colonies, nullptr);

    std::filesystem::create_directories("screenshots");
    Testing::SteppedTimer timer;
    Engine::Sdl::DesktopHost::Options options;
    options.timer = &timer;
    options.screenshotFolder = "screenshots";
    // Half size: the software renderer fills a quarter of the pixels, and
    // the picture still shows everything (the render test draws full size).
    options.windowWidth = 270;
    options.windowHeight = 480;
    ScriptedGame game(engine.runtime());
    Engine::Sdl::DesktopHost host(game, options);

    double aboard = 0;
    double populationBefore = 0;
    int walkersSeen = 0;
    double onTheWaySeen = 0;
    double leftAboard = 0;
    game.onStep = [&](int frame) {
        if (frame == 70) {
            // Room for 100 lets all twelve arrive; the two readings below are the baseline, taken
            // before the first press goes out.
            colonies->GetColony(0).colonySpec->colonyCapacity = 100;
            aboard = wallet->astronautInRocket;
            populationBefore = colonies->GetColony(0).colonyPopulation;
        }
        // One press every sixth frame: 70, 76 and so on up to 136, twelve in all, since 142 is
        // excluded.
        if (frame >= 70 && frame < 70 + 12 * 6 && (frame - 70) % 6 == 0) Push(SDL_KEYDOWN, SDLK_SPACE);
        // Late enough for all twelve to be out and early enough that none has arrived, as the two
        // counts of 12 below require. The number aboard is read before it is set to zero.
        if (frame == 240) {
            walkersSeen = wallet->astronautParent->childCount();
            leftAboard = wallet->astronautInRocket;
            onTheWaySeen = colonies->GetColony(0).colonyOnTheWayPopulation;
            host.RequestScreenshot("screenshots/desktop-walkers.png");
            wallet->astronautInRocket = 0;  // the last one left: the rocket goes to refill
        }
        if (frame == 375) host.RequestScreenshot("screenshots/desktop-rocket-climbing.png");
        // Quitting five frames after the last screenshot request leaves the host time to draw and
        // save it.
        if (frame == 380) Push(SDL_QUIT);
    };
    ASSERT_EQ(host.Run(), 0);

    EXPECT_EQ(walkersSeen, 12) << "every press sent one astronaut out";
    EXPECT_EQ(onTheWaySeen, 12);
    EXPECT_EQ(leftAboard, aboard - 12);
    EXPECT_NE(Ondara::RocketAnimation::Instance->Situation, 0) << "the empty rocket is away";
    // The rest of the walk needs no window.
    ASSERT_TRUE(engine.RunUntil([&] { return colonies->GetColony(0).colonyOnTheWayPopulation == 0; }, 30));
    // At least twelve more, as the colony may also have grown in other ways meanwhile.
    EXPECT_GE(colonies->GetColony(0).colonyPopulation, populationBefore + 12) << "all twelve arrived";
    for (const char* shot : {"desktop-walkers.png", "desktop-rocket-climbing.png"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("screenshots") / shot)) << shot;
    }
}

}  // namespace
