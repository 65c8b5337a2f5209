/*
 * Leads the player to a goal by checking, on each pass of a loop, which panel is open and pointing
 * a finger from there. WalkPanelPath picks the case, and PointOnPage serves an open page until
 * that page changes or done holds. No position is stored, so a player who leaves a page is simply
 * picked up by the matching case on the next pass.
 */
#include "Tasks/Tutorial/Tutorials/PanelPaths.h"

#include "Tasks/Tutorial/TutorialUtils.h"
#include "Tasks/Tutorial/Tutorials/StepActions.h"

namespace Ondara::Tasks::Tutorial::Steps {

namespace {

// Shows the finger on the page's target (once it can be found) until the page
// changes or the walk is done.
Engine::Task<void> PointOnPage(const std::function<bool(FingerConfig&)>& find, std::function<bool()> pageChanged,
                               const std::function<bool()>& done, const Engine::CancellationToken& token) {
    FingerConfig config;
    // The first two tests come before find, so find runs only while its page is up. An empty find
    // never succeeds, and the wait then ends through the other two.
    auto found = Until([&] { return pageChanged() || done() || (find && find(config)); }, token);
    co_await found;
    if (pageChanged() || done()) co_return;
    TutorialUtils* utils = TutorialUtils::Instance;
    if (utils != nullptr) utils->ShowFinger(config, true);
    auto left = Until([&] { return pageChanged() || done(); }, token);
    co_await left;
    if (TutorialUtils* now = TutorialUtils::Instance) now->DisableFinger(config, true);
}

}  // namespace

Engine::Task<void> WalkPanelPath(const PanelPath& path, std::function<bool()> done, Engine::CancellationToken token) {
    const bool paged = !path.secondPage.empty();
    auto secondOpen = [&] { return paged && IsPanelOpen(path.secondPage); };
    auto firstOpen = [&] { return IsPanelOpen(path.panel); };
    while (!done()) {
        TutorialUtils* utils = TutorialUtils::Instance;
        // The second page is tested first, because the first panel may still count as open along
        // with it.
        if (secondOpen()) {
            auto page = PointOnPage(path.onSecondPage, [&] { return !secondOpen(); }, done, token);
            co_await page;
        } else if (firstOpen()) {
            auto page = PointOnPage(path.onPanel, [&] { return !firstOpen() || secondOpen(); }, done, token);
            co_await page;
        } else {
            if (utils != nullptr) {
                utils->BlockMapInteraction(path.building);
                utils->Show3DFinger(path.fingerAt);
            }
            auto opened = Until([&] { return firstOpen() || secondOpen() || done(); }, token);
            co_await opened;
            // This also runs when done ended the wait, so the building's exemption from the map
            // lock does not outlast it.
            if (TutorialUtils* now = TutorialUtils::Instance) {
                now->BlockMapInteraction();
                now->Disable3DFinger();
            }
        }
    }
}

}  // namespace Ondara::Tasks::Tutorial::Steps
