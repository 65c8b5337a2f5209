/*
 * Switches the leaderboard panel between its two boards: one call shows the chosen page, hides the
 * other and lights the matching tab, so page and tab stay in step.
 */
#include "Interface/Leaderboards/LeaderboardButtons.h"

#include "Interface/Components/TabFaces.h"

namespace Ondara::Panels::Leaderboard {

void LeaderboardButtons::Show(bool allTimeBoard) {
    if (Engine::GameObject* board = planet.Get()) board->SetActive(!allTimeBoard);
    if (Engine::GameObject* board = allTime.Get()) board->SetActive(allTimeBoard);
    if (allTimeBoard) {
        // The chosen tab and its label go in first, the other pair second.
        TabFaces::Light(allTimeTab.Get(), allTimeTabLabel.Get(), planetTab.Get(), planetTabLabel.Get());
    } else {
        TabFaces::Light(planetTab.Get(), planetTabLabel.Get(), allTimeTab.Get(), allTimeTabLabel.Get());
    }
}

}  // namespace Ondara::Panels::Leaderboard
