/*
 * Each frame maps the bar's percentage to an index and activates only the list entry at that
 * index.
 */
#include "Interface/Hud/RocketBarScp.h"

#include "Interface/Components/PercentBar.h"

namespace Ondara {

// Tests run from high to low, so each needs only its lower bound: 10 fails the test for 11 and
// gives 2.
int RocketBarScp::LookIndex(int percentage) {
    if (percentage > 30) return 0;
    if (percentage >= 11) return 1;
    if (percentage >= 6) return 2;
    if (percentage >= 1) return 3;
    if (percentage == 0) return 4;
    return -1;
}

void RocketBarScp::Update() {
    if (!barObj) return;
    const int shown = LookIndex(barObj->_percentage);
    for (std::size_t i = 0; i < spriteList.size(); ++i) {
        if (spriteList[i]) spriteList[i]->SetActive(static_cast<int>(i) == shown);
    }
}

}  // namespace Ondara
