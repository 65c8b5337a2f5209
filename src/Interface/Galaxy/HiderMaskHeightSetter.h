#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// The veil over the map above the planets the player may reach: its edge
// stands at the table's height for the planet after the farthest reached.
class HiderMaskHeightSetter : public Engine::Behaviour {
public:
    static constexpr int TABLE_SIZE = 20;
    int planetYPos[TABLE_SIZE] = {400,  1000, 1800, 2500, 3300, 4000,  4600,  5350,  6000,  6800,
                                  7450, 8250, 8950, 9500, 10300, 11000, 11700, 12500, 13200, 14000};

    void UpdatePosition();
    // The table entry for a planet and the highest planet reached, kept inside the table.
    static int MaskIndex(int mapIndex, int maxMapNum);

protected:
    void OnEnable() override { UpdatePosition(); }
};

}  // namespace Ondara
