#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Desktop/GameProcess.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "support/Backend/LoopbackBackend.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

// The values that tell the device's save from the cloud's: none of them
// changes while the restored game plays its few seconds.
struct Marks {
    std::optional<std::string> diamond, prestige, language;
    std::optional<int> map;
    bool operator==(const Marks&) const = default;
};

const Marks DEVICE{"111", "7", "en", 0};
const Marks CLOUD{"999", "55", "de", 2};

std::string CloudSave() {
    return R"({"lifetimeearnings":"1000000","diamond":"999","prestigestable":"55","language":"de","map":"2",)"
           R"("TutorialIndex":"11","policy":"1","money":"5000"})";
}

void WriteDeviceSave(const std::filesystem::path& folder, const std::string& deviceId) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "device_id") << deviceId;
    Engine::SqlitePreferencesStore store(folder);
    store.SetInt("policy", 1);
    store.SetInt("TutorialIndex", 11);
    store.SetString("lifetimeearnings", "100");
    store.SetString("diamond", *DEVICE.diamond);
    store.SetString("prestigestable", *DEVICE.prestige);
    store.SetString("language", *DEVICE.language);
    store.SetInt("map", *DEVICE.map);
}

Marks ReadMarks(const std::filesystem::path& folder) {
    Engine::SqlitePreferencesStore store(folder);
    return {store.GetString("diamond"), store.GetString("prestigestable"), store.GetString("language"), store.GetInt("map")};
}

// Taps the restore and its confirmation over and over: whenever the offer
// is open, the next pair accepts it.
std::vector<std::string> Arguments(const std::filesystem::path& folder, const std::string& backend) {
    std::vector<std::string> arguments{"--headless", "--seconds", "9", "--data-dir", folder.string(), "--backend", backend};
    for (int second = 1; second < 8; ++second) {
        const std::string at = std::to_string(second);
        arguments.insert(arguments.end(), {"--at", at + ".5:tap:BackupRestoreButton", "--at", at + ".9:tap:BackupConfirmRestore"});
    }
    return arguments;
}

// The real executable restores the cloud save 100 times and is killed with
// SIGKILL at random moments: before, inside and after the restore's write.
// Its store opens every time and holds the device's save or the cloud's.
TEST(RestoreKillProcess, AKillDuringARestoreLeavesTheOldSaveOrTheRestoredOneNeverAMix) {
    constexpr int RESTORES = 100;
    constexpr int WORKERS = 10;
    LoopbackBackend backend;
    TempDir root;
    std::vector<std::string> devices;
    for (int worker = 0; worker < WORKERS; ++worker) {
        devices.push_back("00000000-0000-4000-8000-0000000000" + std::to_string(10 + worker));
        backend.WithState([&](BackendState& state) {
            state.FindById(state.AddAccount(devices.back()))->cloudSave = CloudSave();
            return 0;
        });
    }

    // One whole run, not killed, says how long a restore takes here.
    const std::filesystem::path calibration = root.path() / "calibration";
    WriteDeviceSave(calibration, devices[0]);
    const auto started = std::chrono::steady_clock::now();
    {
        GameProcess game(Arguments(calibration, backend.baseUrl()));
        ASSERT_EQ(game.Wait(), 0) << game.errors();
        ASSERT_NE(game.errors().find("[NetworkManager] Cloud save processed."), std::string::npos) << game.errors();
    }
    const auto wholeRun = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_EQ(ReadMarks(calibration), CLOUD);

    std::vector<int> restored(WORKERS, 0);
    std::vector<std::string> faults(WORKERS);
    std::vector<std::thread> threads;
    for (int worker = 0; worker < WORKERS; ++worker) {
        threads.emplace_back([&, worker] {
            std::mt19937 random(static_cast<unsigned>(worker + 1));
            const std::filesystem::path folder = root.path() / devices[static_cast<std::size_t>(worker)];
            for (int run = 0; run < RESTORES / WORKERS && faults[worker].empty(); ++run) {
                WriteDeviceSave(folder, devices[static_cast<std::size_t>(worker)]);
                {
                    GameProcess game(Arguments(folder, backend.baseUrl()));
                    if (run % 2 == 0) {
                        // Close to the write: it follows the confirming tap by a frame or two.
                        game.WaitForError("Script: tap BackupConfirmRestore");
                        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<>(0, 4000)(random)));
                    } else {
                        std::this_thread::sleep_for(
                            std::chrono::microseconds(std::uniform_int_distribution<long long>(0, wholeRun.count())(random)));
                    }
                    game.Signal(SIGKILL);
                    game.Wait();
                }
                const Marks found = ReadMarks(folder);
                if (found == CLOUD) {
                    ++restored[worker];
                } else if (!(found == DEVICE)) {
                    faults[worker] = "run " + std::to_string(run) + " left a mix: diamond " + found.diamond.value_or("-") +
                                     ", language " + found.language.value_or("-");
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    int restoredRuns = 0;
    for (int worker = 0; worker < WORKERS; ++worker) {
        EXPECT_EQ(faults[worker], "") << "worker " << worker;
        restoredRuns += restored[worker];
    }
    RecordProperty("restored", restoredRuns);
    // The kills fall on both sides of the write.
    EXPECT_GT(restoredRuns, 0);
    EXPECT_LT(restoredRuns, RESTORES);
}

}  // namespace
}  // namespace Testing
