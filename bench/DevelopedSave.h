#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace Engine {
class Renderer;
class Runtime;
}  // namespace Engine

namespace Ondara::App {
class GameApp;
}

namespace Bench {

// Writes the save of a developed colony into a data folder: the privacy policy
// accepted, the tutorial done, four colonies at level 20, all 22 vehicles at
// the best model, every basic and epic research at its maximum, seven solar
// panels and the turret. A first run of the game learns the research and
// vehicle keys; the values then go straight into the folder's prefs.db.
void WriteDevelopedSave(const std::filesystem::path& folder);

// The game on a copy of the developed save, past its start-up timeline, with
// the colonies made roomy so walkers keep coming. Frames run at 60 a second,
// headless (the null renderer: no draw list) or drawn (a renderer that reads
// the list, with the world in it).
class DevelopedColony {
public:
    explicit DevelopedColony(bool drawn);
    ~DevelopedColony();
    DevelopedColony(const DevelopedColony&) = delete;
    DevelopedColony& operator=(const DevelopedColony&) = delete;

    // False (with the benchmark told why) when the game scene did not come up.
    bool ready() const { return isReady; }
    // Sends out walkers until `count` are on the road (outside timed parts).
    void KeepWalkers(std::size_t count);
    std::size_t walkers() const;
    void Frame();
    Engine::Runtime& runtime();
    // Draw commands read in the last drawn frame.
    std::size_t commandsRead() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    bool drawn;
    bool isReady = false;
};

}  // namespace Bench
