/*
 * Plays the game in a desktop host by a script of taps and checks that the collector's icon counts
 * gems in and leads to its cell in the shop. The script is a chain of stages: one either sets a
 * wait or polls the game until a state is reached, then names the next. What the stages see is
 * copied into locals, and the expectations are checked once the host has stopped and the app is
 * shut down. Two tests run the same play at different window sizes, each with its own screenshot
 * folder.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Views/RewardEffectView.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "LiveOps/Rewards/UfoBankAnim.h"
#include "LiveOps/Shop/GemVaultItemCellView.h"
#include "LiveOps/Shop/ShopPanelController.h"
#include "PlaySteps.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/TempDir.h"

namespace {

using Ondara::UfoBank;
using Ondara::UfoBankAnim;
using Ondara::UfoBankAnimSitu;

constexpr const char* ICON = "GemCollectorIcon";

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from x 0
// to 10 and one that begins at x 10 give false.
bool Overlap(const Engine::ScreenRect& a, const Engine::ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The HUD's elements near the icon that one of its parts covers, by name.
std::vector<std::string> CoveredNeighbours() {
    std::vector<std::string> covered;
    // The icon's parts are checked one by one, so a neighbour may lie in the gaps between them.
    // Each entry names the pair, as in "Ufo over TaskBar".
    for (const char* part : {"Ufo", "Count", "Gain"}) {
        const Engine::ScreenRect mine = Testing::HudRect(std::string(ICON) + "/" + part);
        for (const char* other : {"TopHud/Gems", "TopHud/Science", "DoubleEarningIcon", "ActiveBoosts", "BottomHud/MiniMaxiSwitch",
                                  "BottomHud/BottomBar", "BottomHud/RocketLoad", "BottomHud/BigDeployButton", "TaskBar"}) {
            if (Overlap(mine, Testing::HudRect(other))) covered.push_back(std::string(part) + " over " + other);
        }
    }
    return covered;
}

// A gem of the icon's, shown and on its way up, or none.
Engine::GameObject* RisingGem() {
    const UfoBankAnim* anim = UfoBankAnim::Instance;
    if (anim == nullptr) return nullptr;
    for (const UfoBankAnim::GemModel& model : anim->gemList) {
        // Passes over models without a gem object, gems that have landed and gems that are hidden;
        // the first one left is returned.
        if (model.gem && !model.landed && model.gem->activeInHierarchy()) return model.gem.Get();
    }
    return nullptr;
}

// The first shown cell of the gem vault in the shop's list, or null when there is no shop, its
// list is hidden or no such cell is active.
Engine::Transform* ShownVaultCell() {
    const Ondara::Shop::ShopPanelController* shop = Ondara::Shop::ShopPanelController::Instance;
    Engine::RectTransform* content = shop != nullptr ? shop->scrollerContent.Get() : nullptr;
    if (content == nullptr || !content->gameObject()->activeInHierarchy()) return nullptr;
    for (Engine::Transform* child : content->transform()->GetChildren()) {
        if (child->gameObject()->activeInHierarchy() && child->gameObject()->GetComponent<Ondara::Shop::GemVaultItemCellView>() != nullptr) {
            return child;
        }
    }
    return nullptr;
}

// A player past the tutorial sees the collector's icon on the HUD, gathers
// gems (one flies up into the icon, which shows what it brings and counts it
// in), sees the reward icon's gems for the collector fly to it, and taps the
// icon: the shop opens at the collector's cell.
void PlayTheCollectorIcon(int width, int height, const std::string& folder) {
    // Declared before the game that is given it, so the folder object is destroyed after the game.
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / folder;
    std::filesystem::create_directories(shots);
    Testing::PhoneSizedGame game(data, shots, width, height);
    Testing::ScriptedSource& source = game.source;
    Engine::Sdl::DesktopHost& host = game.host;
    const auto drawn = [&game](double seconds) { return game.DrawnFrames(seconds); };

    int stage = 0;
    int wait = 0;
    // Starts with an entry because an empty list means success: if stage 3 is never reached, the
    // check still fails.
    std::vector<std::string> covered{"not looked at"};
    std::string countAtRest, countInFlight, countLanded, gainInFlight, countAfterReward;
    bool gainShownInFlight = false, gainHiddenAfter = false, vaultShown = false;
    float vaultBelowTop = -1;
    // Both start at the opposite of the value expected at the end, so a stage that never ran
    // cannot pass for one that did.
    UfoBankAnimSitu inFlight = UfoBankAnimSitu::stay, afterwards = UfoBankAnimSitu::open;
    source.script = [&](int frame) {
        // A limit for the whole play. Stages 5, 6 and 70 poll without a limit of their own, so a
        // gem that never comes would otherwise keep the host running.
        if (frame > drawn(40)) source.done = true;
        // Counts down one per call and skips the stage meanwhile: a wait of 2 skips two calls, and
        // the stage runs on the third.
        if (wait > 0) {
            --wait;
            return;
        }
        // Looked up at every call instead of captured once, as the play starts before the colony
        // is entered. The bank must exist from stage 2 and the icon from stage 3, where they are
        // used without a null check.
        UfoBank* bank = UfoBank::Instance;
        UfoBankAnim* anim = UfoBankAnim::Instance;
        switch (stage) {
            case 0:  // the privacy question, then the colony without its tutorial
                wait = drawn(3.5);
                stage = 1;
                return;
            case 1:
                // The rectangle's middle is 270, 690: 250 + 40 / 2 and 680 + 20 / 2.
                game.TapAt({250, 680, 40, 20});
                wait = drawn(0.5);
                stage = 2;
                return;
            case 2:
                if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
                // The base of all later counts: 120 at rest, 170 after the share of 50, 195 after
                // the reward of 25.
                bank->gatheredGem = 120;
                wait = drawn(6.5);
                stage = 3;
                return;
            case 3:
                host.RequestScreenshot(shots / "01-collector-icon.png");
                covered = CoveredNeighbours();
                countAtRest = anim->countText->text;
                stage = 4;
                return;
            case 4:  // a purchase's share reaches the collector
                bank->SavedGemPlus(50);
                stage = 5;
                return;
            case 5:
                // Polled, not timed: the state, the count and the gain are read in the very call
                // that first finds a gem in the air, before it has been counted in.
                if (RisingGem() == nullptr) return;
                host.RequestScreenshot(shots / "02-gem-rising.png");
                inFlight = anim->ufoBankAnimSitu;
                countInFlight = anim->countText->text;
                gainShownInFlight = anim->gemText->activeInHierarchy();
                gainInFlight = anim->gainText->text;
                stage = 6;
                return;
            case 6:
                // An empty list means that no gem is left in flight, so the count is read only
                // now. The icon gets another 1.5 seconds before stage 7 looks at whether it has
                // gone back.
                if (!anim->gemList.empty()) return;
                host.RequestScreenshot(shots / "03-gem-landed.png");
                countLanded = anim->countText->text;
                wait = drawn(1.5);
                stage = 7;
                return;
            case 7:  // the reward icon's gems for the collector fly to its icon
                afterwards = anim->ufoBankAnimSitu;
                gainHiddenAfter = !anim->gemText->activeInHierarchy();
                Ondara::RewardEffectView::Instance->GiveGemWithAnimation(25, Engine::Vector3::zero(), {"rewarded_ad", "rewarded_ad"}, true);
                stage = 70;
                return;
            case 70:  // the first are in: the icon takes them as the rest arrive
                // The icon was back at rest in stage 7, so finding it open again is the sign that
                // the reward's gems have reached it.
                if (anim->ufoBankAnimSitu != UfoBankAnimSitu::open) return;
                host.RequestScreenshot(shots / "04-reward-gems-flying.png");
                wait = drawn(3);
                stage = 71;
                return;
            case 71:
                host.RequestScreenshot(shots / "05-reward-gems-in.png");
                countAfterReward = anim->countText->text;
                game.TapAt(Testing::HudRect(std::string(ICON) + "/Ufo"));
                wait = drawn(1.5);
                stage = 8;
                return;
            case 8: {
                host.RequestScreenshot(shots / "06-collector-cell.png");
                Engine::Transform* cell = ShownVaultCell();
                vaultShown = cell != nullptr;
                const Ondara::Shop::ShopPanelController* shop = Ondara::Shop::ShopPanelController::Instance;
                // Measures from the list's top edge down to the cell's: 0 when they are level,
                // positive when the cell lies lower.
                if (cell != nullptr && shop->scroller) {
                    vaultBelowTop = Engine::RectTransform::Of(cell->gameObject())->screenRect().y -
                                    Engine::RectTransform::Of(shop->scroller.Get())->screenRect().y;
                }
                // Leaves two calls before the play ends, so the last screenshot can still be
                // drawn.
                wait = 2;
                stage = 9;
                return;
            }
            default:
                source.done = true;
        }
    };
    ASSERT_EQ(host.Run(), 0);
    game.app.Shutdown(true);

    // Stage 9 is set only at the end of stage 8; a smaller number, or 70 or 71, tells where the
    // play stuck.
    EXPECT_EQ(stage, 9) << "the play got through";
    EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
    EXPECT_EQ(countAtRest, "120");
    EXPECT_EQ(inFlight, UfoBankAnimSitu::open) << "the icon opens before the gem rises";
    EXPECT_TRUE(gainShownInFlight);
    EXPECT_EQ(gainInFlight, "+50");
    EXPECT_EQ(countInFlight, "120") << "the gem's share is counted in as it lands";
    EXPECT_EQ(countLanded, "170");
    EXPECT_EQ(afterwards, UfoBankAnimSitu::stay) << "the icon rises back once the gems are in";
    EXPECT_TRUE(gainHiddenAfter);
    EXPECT_EQ(countAfterReward, "195") << "the reward's gems went into the collector through its icon";
    EXPECT_TRUE(vaultShown) << "the tap opens the shop at the collector's cell";
    // One pixel above the list's edge is tolerated, for rounding.
    EXPECT_GE(vaultBelowTop, -1);
    EXPECT_LT(vaultBelowTop, 100) << "the collector's cell shows at the list's top";
}

TEST(GemCollectorIconPlay, TheIconTakesAGemAndOpensTheCollectorOnASmallPhone) { PlayTheCollectorIcon(540, 960, "gem-collector-icon-540"); }

TEST(GemCollectorIconPlay, TheIconFitsAFullHdPhone) { PlayTheCollectorIcon(1080, 1920, "gem-collector-icon-1080"); }

}  // namespace
