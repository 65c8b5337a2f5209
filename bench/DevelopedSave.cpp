/*
 * Builds the save of a far advanced game and runs the game on copies of it. Writing takes two
 * passes: a short headless run asks the live managers for their keys and maximum values, then,
 * with that game gone, the pairs go straight into the folder's preferences. Each DevelopedColony
 * copies one shared save into a folder of its own, starts the game there and steps it frame by
 * frame, with or without a draw list.
 */
#include "DevelopedSave.h"

#include <string>
#include <utility>
#include <vector>

#include "App/GameApp.h"
#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "Engine/Render/DrawList.h"
#include "Engine/World/WorldSystem.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/TempDir.h"

namespace Bench {

namespace {

using Ondara::Storage::LocalData;

constexpr int COLONY_LEVEL = 20;
constexpr int SOLAR_PANELS = 7;
constexpr int START_FRAMES = 10 * 60;  // the loading scene and the game scene's start-up timeline

// Steps a fresh game into its game scene with the privacy policy accepted.
bool IntoGameScene(Ondara::App::GameApp& app) {
    app.StepHeadless();  // the loading scene makes the key store
    if (Ondara::Storage::LocalDatabase::Instance != nullptr) {
        Ondara::Storage::LocalDatabase::Instance->Set(LocalData::Policy, 1);
    }
    for (int frame = 0; frame < START_FRAMES; ++frame) app.StepHeadless();
    return Ondara::SceneHelper::IsGameScene();
}

// Works on any list whose tiers hold item pointers in tierSpec, so basic and epic research share
// it. Each item gives its stored key paired with its maxResearchNum.
template <typename Tiers>
void AddMaxLevels(const Tiers& tiers, std::vector<std::pair<std::string, int>>& out) {
    for (const auto& tier : tiers) {
        for (const auto& item : tier.tierSpec) out.emplace_back(item->StoredKey.Key, item->maxResearchNum);
    }
}

// The keys of a developed colony that the running game names (research items, vehicles, tutorial steps).
std::vector<std::pair<std::string, int>> LearnDevelopedValues(const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, int>> values;
    Ondara::App::GameApp app({true, 0, folder.string(), ""});
    // Without a game scene the list stays empty, and the save then gets just the fixed entries its
    // caller adds.
    if (!IntoGameScene(app)) return values;
    if (const auto* basic = Ondara::ResearchManager::Instance) AddMaxLevels(basic->tierList, values);
    if (const auto* epic = Ondara::EpicResearchManager::Instance) AddMaxLevels(epic->tierList, values);
    if (const auto* fleet = Ondara::ShippingManager::Instance) {
        // The size of the list itself is the stored value, not the size less one: with 10 models,
        // the pairs read vehicle0 = 10, vehicle1 = 10 and so on.
        const int best = static_cast<int>(fleet->carList.size());
        for (int spot = 0; spot < Ondara::ShippingManager::MaxPossibleVehicleSize; ++spot) {
            values.emplace_back("vehicle" + std::to_string(spot), best);
        }
    }
    if (const auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) values.emplace_back(LocalData::TutorialIndex.Key, tutorial->StepCount());
    app.Shutdown();
    return values;
}

// A copy of the developed save made once per process, for every benchmark to copy again.
const std::filesystem::path& SharedSave() {
    static const Testing::TempDir folder;
    // This static exists for its initialiser, which C++ runs once however often the function is
    // called. It comes after the folder because it writes into it.
    static const bool written = [] {
        WriteDevelopedSave(folder.path());
        return true;
    }();
    (void)written;
    return folder.path();
}

}  // namespace

void WriteDevelopedSave(const std::filesystem::path& folder) {
    // The learning run plays in the target folder itself. Its game is destroyed before this
    // returns, so no running game holds the store opened below.
    std::vector<std::pair<std::string, int>> values = LearnDevelopedValues(folder);
    Engine::Log::CloseFile();
    for (int slot = 0; slot < Ondara::GameColoniesManager::SLOT_COUNT; ++slot) {
        values.emplace_back(Ondara::GameColoniesManager::LevelKey(slot).Key, COLONY_LEVEL);
    }
    values.emplace_back(LocalData::VehicleSize.Key, Ondara::ShippingManager::MaxPossibleVehicleSize);
    values.emplace_back(LocalData::SiloLevel.Key, SOLAR_PANELS);
    values.emplace_back(LocalData::TurretIap.Key, 1);
    values.emplace_back(LocalData::Policy.Key, 1);
    auto prefs = Engine::SqlitePreferencesStore::Open(folder);
    prefs->BeginTransaction();
    // Written in list order, so for a key that occurs twice the later value stays.
    for (const auto& [key, value] : values) prefs->SetInt(key, value);
    // Stored as text: 1E+21 is beyond even a 64-bit integer, which ends near 9.2E+18.
    prefs->SetString(LocalData::Money.Key, "1E+21");
    prefs->CommitTransaction();
    prefs->Flush();
}

// Members are destroyed in reverse order, so the game goes before the folder it plays in.
struct DevelopedColony::Parts {
    // Takes each frame's list as a window's renderer would, and draws nothing.
    class ListReader final : public Engine::Renderer {
    public:
        // Overwrites instead of adding up, so the number is that of the latest list; a caller that
        // wants a total sums it frame by frame.
        void Draw(const Engine::DrawList& list) override { commands = list.commands.size(); }
        std::size_t commands = 0;
    };

    Testing::TempDir data;
    std::unique_ptr<Ondara::App::GameApp> app;
    ListReader reader;
};

DevelopedColony::DevelopedColony(bool drawn) : parts(std::make_unique<Parts>()), drawn(drawn) {
    std::filesystem::copy(SharedSave(), parts->data.path(), std::filesystem::copy_options::recursive);
    // This log was copied along from the run that made the save. Removing a file that does not
    // exist is no error here.
    std::filesystem::remove(parts->data / "game.log");
    parts->app = std::make_unique<Ondara::App::GameApp>(Ondara::App::AppOptions{true, 0, parts->data.path().string(), ""});
    isReady = IntoGameScene(*parts->app);
    // The code below needs the colonies manager of a running game scene, so it is not reached
    // without one; callers check ready() before anything else.
    if (!isReady) return;
    // Room for every walker sent, so none waits in the rocket.
    for (int slot = 0; slot < Ondara::GameColoniesManager::SLOT_COUNT; ++slot) {
        auto& colony = Ondara::GameColoniesManager::Instance->GetColony(slot);
        if (colony.colonySpec != nullptr) colony.colonySpec->colonyCapacity = 1e12;
    }
    if (drawn) Engine::WorldSystem::Of(runtime()).SetDrawing(true);
}

DevelopedColony::~DevelopedColony() {
    if (parts->app) {
        // The runtime points at the reader inside parts, so it is detached before the game shuts
        // down and is destroyed.
        runtime().SetRenderer(nullptr);
        parts->app->Shutdown();
        parts->app.reset();
    }
    Engine::Log::CloseFile();
}

Engine::Runtime& DevelopedColony::runtime() { return parts->app->runtime(); }

// Counts the children of the wallet's astronautParent; a missing wallet or parent counts as no
// walkers.
std::size_t DevelopedColony::walkers() const {
    const auto* wallet = Ondara::AnimalCreator::Instance;
    const Engine::Transform* road = wallet != nullptr ? wallet->astronautParent.Get() : nullptr;
    return road != nullptr ? road->childCount() : 0;
}

// Calls ChickenCreator up to 20 times between frames, refilling astronautInRocket and timer2
// before each call. At one walker a call, 1000 walkers take about 50 frames, or more if some
// arrive meanwhile. The frame limit ends the loop even when the count is never reached, so callers
// read walkers() for the real number.
void DevelopedColony::KeepWalkers(std::size_t count) {
    auto* wallet = Ondara::AnimalCreator::Instance;
    if (wallet == nullptr) return;
    // The rocket lets one out a frame at most; a crowd needs more, spread over a few frames.
    constexpr int PER_FRAME = 20;
    constexpr int MAX_FRAMES = 2000;
    const double aboard = wallet->astronautInRocket;
    for (int frame = 0; walkers() < count && frame < MAX_FRAMES; ++frame) {
        for (int i = 0; i < PER_FRAME && walkers() < count; ++i) {
            wallet->astronautInRocket = 100;
            wallet->timer2 = 1;
            wallet->ChickenCreator();
        }
        Frame();
    }
    // Puts back the number from before the loop, so the refills of 100 do not stay in the game.
    wallet->astronautInRocket = aboard;
}

void DevelopedColony::Frame() {
    if (drawn) {
        // Set again before each drawn step, which goes to the runtime directly because
        // StepHeadless makes no draw list.
        runtime().SetRenderer(&parts->reader);
        runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
    } else {
        parts->app->StepHeadless();
    }
}

// Stays 0 for a colony that is not drawn, since its reader is never attached.
std::size_t DevelopedColony::commandsRead() const { return parts->reader.commands; }

}  // namespace Bench
