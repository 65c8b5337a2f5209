/*
 * Exercises the navigator that opens, closes and slides the panels of the game scene, built as a
 * whole by the shared fixture. Nearly everything goes through SceneOpener: index 0 or 1 opens a
 * panel, 10 closes it, and the last argument first closes the panels that are open. State, events
 * and sounds change within that call, while position and visibility follow over the next frames,
 * so tests check once right after the call and again after running time. The later tests cover a
 * panel opened before the navigator's delayed set-up, and the loading screen.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Foundation/Panels/PanelsFixture.h"

namespace {

using Ondara::GameSceneManager;
using Testing::PanelsSceneTest;

class GameSceneManagerTest : public PanelsSceneTest {
protected:
    void SetUp() override {
        // The base goes first: it installs the analytics, the audio backend and the database that
        // the scene is then built over.
        PanelsSceneTest::SetUp();
        BuildScene();
    }

    // Opens (index 0) without closing others and lets the slide finish.
    void OpenAndSettle(const std::string& name, bool closeAll = false) {
        navigator->SceneOpener(name, 0, closeAll);
        // An opening slide is still moving after 0.25 s and has ended by 0.6 s.
        engine.RunFor(0.6);
    }

    // Names come in the order of opening, which the comparisons below rely on.
    std::vector<std::string> OpenedNames() const {
        std::vector<std::string> names;
        for (const auto& scene : navigator->openedScenes) names.push_back(scene->name);
        return names;
    }
};

TEST_F(GameSceneManagerTest, BuiltPanelsStartClosedAndParkedToTheRight) {
    // Has to be an ASSERT, since the loop uses the same index for both lists and would read past
    // the end of the shorter one.
    ASSERT_EQ(navigator->sceneList.size(), Ondara::GAME_PANEL_NAMES.size());
    EXPECT_FLOAT_EQ(navigator->slideDistance, 540.0f);
    for (std::size_t i = 0; i < navigator->sceneList.size(); ++i) {
        const GameSceneManager::SceneModel& scene = *navigator->sceneList[i];
        SCOPED_TRACE(scene.name);
        EXPECT_EQ(scene.name, Ondara::GAME_PANEL_NAMES[i]);
        EXPECT_EQ(scene.order, static_cast<int>(i));
        EXPECT_FALSE(scene.isOpen);
        EXPECT_FALSE(scene.panelObject->activeSelf());
        EXPECT_EQ(scene.panelObject->transform()->localPosition(), Engine::Vector3(540, 0, 0));
        // Five positions, one slide distance apart: 0, 540, 2 * 540 = 1080 and so on up to 4 * 540
        // = 2160.
        EXPECT_EQ(scene.sceneObjsXPos, (std::vector<float>{0, 540, 1080, 1620, 2160}));
    }
    // This panel does not give way to a close that respects closability, which a later test
    // depends on.
    EXPECT_FALSE(Panel("welcome back")->isClosable);
    EXPECT_TRUE(Panel("research")->isClosable);
    EXPECT_FALSE(navigator->IsBlurOpen());
    EXPECT_FALSE(OverlayEnabled());
    EXPECT_FALSE(navigator->UIisBusy);
}

TEST_F(GameSceneManagerTest, SecondPageIndexOpensTheSecondPageOfColoniesAndShippingOnly) {
    struct Case {
        const char* name;
        int index;
        const char* opened;
    };
    const Case cases[] = {{"colonies", 1, "colonies2"}, {"colonies", 0, "colonies"},
                          {"shipping", 1, "shipping2"}, {"research", 1, "research"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.index));
        // Closing the others leaves just this case's panel in the list. The "research" case shows
        // that an index of 1 is ignored for a panel without a second page.
        navigator->SceneOpener(c.name, c.index, true);
        EXPECT_EQ(OpenedNames(), std::vector<std::string>{c.opened});
    }
}

TEST_F(GameSceneManagerTest, OpeningSlidesInOnUnscaledTimeWithOneSoundAndEvent) {
    // A scale of zero stops game time, as in a paused game. A slide driven by scaled time would
    // never leave 540.
    engine.SetTimeScale(0);
    navigator->SceneOpener("research", 0, true);

    EXPECT_TRUE(navigator->CheckSceneOpen("research"));
    EXPECT_TRUE(Panel("research")->isSliding);
    EXPECT_TRUE(PanelShown("research"));
    // No frame has run yet: the panel already counts as open and is shown, but it still stands at
    // its parking place.
    EXPECT_FLOAT_EQ(PanelX("research"), 540);
    EXPECT_TRUE(navigator->IsBlurOpen());
    EXPECT_TRUE(OverlayEnabled());
    EXPECT_EQ(PanelEvents("panel_open"), std::vector<std::string>{"research"});

    engine.RunFor(0.25);
    EXPECT_GT(PanelX("research"), 0);
    EXPECT_LT(PanelX("research"), 540);
    // Adds up to 0.6 s with the step before, enough for the slide to end exactly at 0.
    engine.RunFor(0.35);
    EXPECT_FLOAT_EQ(PanelX("research"), 0);
    EXPECT_FALSE(Panel("research")->isSliding);
    EXPECT_EQ(audio.PlayCount(OPEN_CLIP), 1);
    EXPECT_EQ(audio.PlayCount(CLOSE_CLIP), 0);
}

TEST_F(GameSceneManagerTest, ClosingSlidesOutAndHidesThePanelAndTheBlur) {
    OpenAndSettle("boosts");
    std::vector<std::string> closed;
    navigator->OnSceneClosed.AddListener([&](const std::string& name) { closed.push_back(name); });
    // Drops the opening sound and event, so the counts below belong to the close alone.
    ClearRecords();
    engine.SetTimeScale(0);

    navigator->SceneOpener("boosts", 10, false);
    EXPECT_EQ(closed, std::vector<std::string>{"boosts"});
    EXPECT_FALSE(navigator->CheckSceneOpen("boosts"));
    EXPECT_TRUE(navigator->openedScenes.empty());
    EXPECT_FALSE(navigator->IsBlurOpen());
    EXPECT_FALSE(OverlayEnabled());
    EXPECT_TRUE(PanelShown("boosts"));  // until its slide ends
    EXPECT_EQ(PanelEvents("panel_closed"), std::vector<std::string>{"boosts"});
    EXPECT_EQ(audio.PlayCount(CLOSE_CLIP), 1);

    // The closing slide is the shorter one, over within 0.4 s. The panel is hidden only then,
    // since hiding it at the call would cut the slide off.
    engine.RunFor(0.4);
    EXPECT_FLOAT_EQ(PanelX("boosts"), 540);
    EXPECT_FALSE(PanelShown("boosts"));
    EXPECT_FALSE(Panel("boosts")->isSliding);
    EXPECT_EQ(audio.PlayCount(OPEN_CLIP), 0);
}

TEST_F(GameSceneManagerTest, CloseAllIgnoresClosabilityButTheOverlayCloseRespectsIt) {
    OpenAndSettle("welcome back");
    OpenAndSettle("research");

    // Passing true here respects isClosable, so "research" goes and "welcome back" stays, and with
    // a panel still open the blur stays too.
    navigator->CloseScenes(true);
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"welcome back"});
    EXPECT_TRUE(navigator->IsBlurOpen());

    // An empty name with index 10 matches no panel, so what remains is the closing of the others,
    // and that one does not ask for isClosable.
    navigator->SceneOpener("", 10, true);
    EXPECT_TRUE(navigator->openedScenes.empty());
    EXPECT_FALSE(navigator->IsAnySceneOpen());
    EXPECT_FALSE(navigator->IsBlurOpen());
}

TEST_F(GameSceneManagerTest, ClosingOneOfTwoKeepsTheBlurButDisablesTheOverlay) {
    OpenAndSettle("colonies");
    OpenAndSettle("countdown");
    EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"colonies", "countdown"}));

    navigator->SceneOpener("colonies", 10, false);
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"countdown"});
    EXPECT_TRUE(navigator->IsBlurOpen());
    EXPECT_FALSE(OverlayEnabled());
}

TEST_F(GameSceneManagerTest, ReopeningAnOpenPanel) {
    OpenAndSettle("turret");
    ClearRecords();

    // Without closing the others, a request for a panel that is already open changes nothing and
    // makes neither a sound nor an event.
    navigator->SceneOpener("turret", 0, false);
    EXPECT_EQ(audio.PlayCount(OPEN_CLIP), 0);
    EXPECT_TRUE(analytics.eventAnalytics->calls.empty());

    // With close-others it is closed with the rest and opened again at once.
    navigator->SceneOpener("turret", 0, true);
    EXPECT_EQ(PanelEvents("panel_closed"), std::vector<std::string>{"turret"});
    EXPECT_EQ(PanelEvents("panel_open"), std::vector<std::string>{"turret"});
    // The order matters: the close is completed and reported before the opening begins.
    EXPECT_EQ(audio.PlayedClips(Source::EFFECTS), (std::vector<std::string>{CLOSE_CLIP, OPEN_CLIP}));
    // Long enough for the closing slide to have ended as well. Its last step hides a panel, and
    // must not do so to one that has been opened again.
    engine.RunFor(0.6);
    EXPECT_TRUE(navigator->CheckSceneOpen("turret"));
    EXPECT_TRUE(PanelShown("turret"));
    EXPECT_FLOAT_EQ(PanelX("turret"), 0);
}

TEST_F(GameSceneManagerTest, APanelReopenedDuringItsClosingSlideEndsOpenAndShown) {
    OpenAndSettle("shipping");
    navigator->SceneOpener("shipping", 10, false);
    engine.RunFor(0.15);
    // Guards the premise: if closing became faster than 0.15 s, the reopening would no longer fall
    // into the slide and the test would prove nothing.
    ASSERT_TRUE(Panel("shipping")->isSliding);

    navigator->SceneOpener("shipping", 0, false);
    // Runs well past the end of both slides, so a late hide from the first one would be noticed.
    engine.RunFor(1);
    EXPECT_TRUE(navigator->CheckSceneOpen("shipping"));
    EXPECT_TRUE(PanelShown("shipping"));
    EXPECT_FLOAT_EQ(PanelX("shipping"), 0);
    EXPECT_FALSE(Panel("shipping")->isSliding);
    EXPECT_TRUE(navigator->IsBlurOpen());
}

TEST_F(GameSceneManagerTest, ClosingAClosedPanelStillReportsAndSlides) {
    int closedEvents = 0;
    navigator->OnSceneClosed.AddListener([&](const std::string&) { ++closedEvents; });

    navigator->SceneOpener("ufobank", 10, false);
    // Closing does not ask whether the panel was open, so a listener can be told of a panel that
    // it never saw opening.
    EXPECT_EQ(closedEvents, 1);
    EXPECT_EQ(PanelEvents("panel_closed"), std::vector<std::string>{"ufobank"});
    EXPECT_EQ(audio.PlayCount(CLOSE_CLIP), 1);
    EXPECT_TRUE(Panel("ufobank")->isSliding);
    engine.RunFor(0.4);
    EXPECT_FALSE(PanelShown("ufobank"));
}

TEST_F(GameSceneManagerTest, DisabledBuildingClickClosesOthersAndOpensNothing) {
    OpenAndSettle("research");
    // The flag stops the opening half of the call only. The closing of the others still takes
    // place, so "research" is gone and nothing replaces it.
    navigator->disableBuildingClick = true;
    ClearRecords();

    navigator->SceneOpener("colonies", 0, true);
    EXPECT_FALSE(navigator->IsAnySceneOpen());
    EXPECT_FALSE(navigator->IsBlurOpen());
    EXPECT_TRUE(PanelEvents("panel_open").empty());
    EXPECT_EQ(audio.PlayCount(OPEN_CLIP), 0);
}

TEST_F(GameSceneManagerTest, UnknownNamesOpenAndCloseNothing) {
    OpenAndSettle("research");
    ClearRecords();

    // Names are matched with their case, so "Research" is as unknown as a made-up one. The others
    // are not closed here, because that would remove the open panel for another reason.
    navigator->SceneOpener("Research", 0, false);
    navigator->SceneOpener("nosuchpanel", 10, false);
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"research"});
    EXPECT_TRUE(analytics.eventAnalytics->calls.empty());
    EXPECT_TRUE(audio.PlayedClips(Source::EFFECTS).empty());
}

TEST_F(GameSceneManagerTest, PanelsAddedAtRunTimeJoinTheEndOfTheList) {
    auto panel = Engine::GameObject::Create("halloween scene", scene.panelsCanvas->transform());
    auto added = std::make_shared<GameSceneManager::SceneModel>();
    added->name = "halloween scene";
    // A deliberately wrong order: adding the panel replaces it with the next free index, which is
    // the size of the built list.
    added->order = 99;
    added->panelObject = panel;
    navigator->AddSceneToList(added);

    EXPECT_EQ(added->order, static_cast<int>(Ondara::GAME_PANEL_NAMES.size()));
    EXPECT_EQ(added->sceneObjsXPos.size(), 5u);
    // The same shared object comes back, not a copy, so the caller can go on using its own
    // pointer.
    EXPECT_EQ(navigator->GetScene("halloween scene"), added);
    OpenAndSettle("halloween scene");
    EXPECT_TRUE(navigator->CheckSceneOpen("halloween scene"));
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 0);
}

// The navigator parks every panel 0.1 s after it starts; a panel opened
// earlier (before the first frame or during the wait) must come out shown.
class EarlyOpenTest : public PanelsSceneTest, public ::testing::WithParamInterface<double> {};

TEST_P(EarlyOpenTest, APanelOpenedBeforeTheSetUpIsShownAfterIt) {
    // Built by hand, because the fixture's BuildScene runs 0.2 s and would already be past the
    // set-up.
    scene = Ondara::AddPanelsToGameScene();
    navigator = scene.navigator;
    // A value of 0 runs no frame, and 0.05 s ends in the middle of the 0.1 s wait.
    engine.RunFor(GetParam());
    navigator->SceneOpener("welcome back", 0, false);
    // Covers what is left of the wait and a full opening slide, so the parking has taken place by
    // the time of the checks.
    engine.RunFor(0.7);

    EXPECT_TRUE(navigator->CheckSceneOpen("welcome back"));
    EXPECT_TRUE(PanelShown("welcome back"));
    EXPECT_FLOAT_EQ(PanelX("welcome back"), 0);
    EXPECT_TRUE(navigator->IsBlurOpen());
    // The panels that were not opened are still parked as usual, so the set-up was not simply
    // skipped.
    EXPECT_FALSE(PanelShown("research"));
    EXPECT_FLOAT_EQ(PanelX("research"), 540);

    navigator->SceneOpener("", 10, true);
    engine.RunFor(0.4);
    EXPECT_FALSE(PanelShown("welcome back"));
    EXPECT_FALSE(navigator->IsBlurOpen());
}

// The names are written out because GoogleTest takes only letters, digits and underscores in them,
// and 0.05 has a point.
INSTANTIATE_TEST_SUITE_P(OpenedAfter, EarlyOpenTest, ::testing::Values(0.0, 0.05),
                         [](const ::testing::TestParamInfo<double>& tested) {
                             return tested.param == 0 ? std::string("BeforeTheFirstFrame") : std::string("DuringTheWait");
                         });

TEST_F(GameSceneManagerTest, LoadingScreenShowsAndHidesWithItsParent) {
    Engine::GameObject* screen = navigator->loadingScreen.Get();
    // The parent is switched along with the screen, since a screen below an inactive parent would
    // stay invisible even when active itself.
    Engine::GameObject* parent = screen->transform()->parent()->gameObject();
    ASSERT_FALSE(screen->activeInHierarchy());

    navigator->ActivateLoadingScreen();
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_TRUE(parent->activeSelf());
    navigator->DisableLoadingScreen();
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(parent->activeSelf());
    // Hiding twice is allowed and must not switch the parent back on.
    navigator->DisableLoadingScreen();
    EXPECT_FALSE(parent->activeSelf());
}

}  // namespace
