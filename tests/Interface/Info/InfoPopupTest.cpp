/*
 * Tests the info popup: how it grows, which layout it fills, what a second open or a close does,
 * where it is parented and how taps reach it. The fixture builds the scene and one popup, and the
 * tests hand InfoPanelManager records whose done action raises doneCount. Position and scale are
 * read from the popup's own transform. They are tweened, so the engine has to run between an open
 * or close and a check of the end state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/PanelsFixture.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Info/BasicInfoButton.h"
#include "Interface/Info/InfoPanelDisplay.h"
#include "Interface/Info/InfoPanelManager.h"
#include "Interface/Info/InfoPopupBuild.h"

namespace {

using Engine::Vector3;
using Ondara::InfoPanelData;
using Ondara::InfoPanelDisplay;
using Ondara::InfoPanelManager;

class InfoPopupTest : public Testing::PanelsSceneTest {
protected:
    void SetUp() override {
        PanelsSceneTest::SetUp();
        BuildScene();
        manager = Ondara::AddInfoPopup();
        display = manager->infoPanelDisplay.Get();
        // The popup gets one frame before the test begins. The records are cleared after it, so
        // that the counts start with the test's own actions.
        engine.StepFrames(1);
        ClearRecords();
    }

    Engine::Transform* Popup() const { return display->transform(); }

    // A record that grows from (100, -200, 5) to end, counting its closes in doneCount.
    InfoPanelData Record(const std::string& text, const std::string& sprite, Vector3 end = {}, Vector3 scale = {}) {
        // The done action captures the fixture through this, so a record is good only as long as
        // its fixture lives.
        return InfoPanelData(text, sprite, {100, -200, 5}, end, false, {}, [this] { ++doneCount; }, scale, false);
    }

    // Both are set in SetUp from the popup that was built there, and own nothing.
    InfoPanelManager* manager = nullptr;
    InfoPanelDisplay* display = nullptr;
    int doneCount = 0;
};

TEST_F(InfoPopupTest, StartsHiddenAndGrowsFromTheStartToItsTarget) {
    EXPECT_EQ(Popup()->localScale(), Vector3::zero());
    struct Case {
        Vector3 end, scale;
        Vector3 expectedEnd, expectedScale;
    };
    // A zero end means the parent's centre at the start's depth; a zero scale means one.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {1, 1, 1}},
        {{30, 40, 99}, {0.5f, 0.5f, 1}, {30, 40, 5}, {0.5f, 0.5f, 1}},
    };
    // In the second case the target's depth of 99 is dropped for the start's 5, so (30, 40, 99)
    // ends at (30, 40, 5).
    for (const Case& c : cases) {
        manager->OpenInfoPanel(Record("Hello", "", c.end, c.scale));
        // Read before any frame has run: the popup already sits at its start with no size, also in
        // the second round, where the first one left it fully grown.
        EXPECT_EQ(Popup()->localPosition(), Vector3(100, -200, 5));
        EXPECT_EQ(Popup()->localScale(), Vector3::zero());
        // This loop checks nothing if no tween is running, so it is the end values further down
        // that prove the movement.
        for (const auto& tween : Engine::TweenManager::Current().TweensOf(Popup())) {
            EXPECT_FLOAT_EQ(tween->duration(), InfoPanelDisplay::OPEN_SECONDS);
            EXPECT_EQ(tween->ease(), Engine::Ease::OUT_QUAD);
        }
        // Long enough for both tweens to finish, which the exact comparisons below need.
        engine.RunFor(0.4);
        EXPECT_EQ(Popup()->localPosition(), c.expectedEnd);
        EXPECT_EQ(Popup()->localScale(), c.expectedScale);
    }
    // Two cases, one open sound for each.
    EXPECT_EQ(audio.PlayCount(OPEN_CLIP), 2);
    EXPECT_EQ(Popup()->parent()->gameObject(), display->defaultParentCanvas.Get());
}

TEST_F(InfoPopupTest, FillsTheLayoutThatFitsTheRecord) {
    struct Case {
        const char* text;
        const char* sprite;
        bool dark, exclamation;
        float pictureY;  // with a picture
    };
    // Empty text and text of spaces both count as no text, and the picture then moves from y 235
    // to 119. The text label stays active beside a picture even so, and holds the string as given.
    // Without a sprite the words go to the label made for text alone.
    const std::vector<Case> cases = {
        {"Mines faster", "hud/flask", false, false, 235},
        {"  ", "hud/flask", true, true, 119},
        {"", "hud/flask", false, true, 119},
        {"Only words", "", true, false, 0},
    };
    // One display is filled again in each round, so a label, picture or colour left over from the
    // round before would fail here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        display->SetData(c.text, c.dark, c.sprite, c.exclamation);
        const bool picture = std::string(c.sprite).size() > 0;
        EXPECT_EQ(display->infoText->gameObject()->activeSelf(), picture);
        EXPECT_EQ(display->infoImage->gameObject()->activeSelf(), picture);
        EXPECT_EQ(display->infoTextWithoutImage->gameObject()->activeSelf(), !picture);
        if (picture) {
            EXPECT_EQ(display->infoText->text, c.text);
            EXPECT_EQ(display->infoImage->sprite, c.sprite);
            EXPECT_FLOAT_EQ(Engine::RectTransform::Of(display->infoImage->gameObject())->anchoredPosition().y, c.pictureY);
        } else {
            EXPECT_EQ(display->infoTextWithoutImage->text, c.text);
        }
        // Both labels take the colour, the hidden one too: white for a dark record, black for the
        // other.
        const Engine::Color textColor = c.dark ? Engine::Color::white() : Engine::Color::black();
        EXPECT_EQ(display->infoText->color, textColor);
        EXPECT_EQ(display->infoTextWithoutImage->color, textColor);
        EXPECT_EQ(display->headerInfoImage->sprite,
                  c.exclamation ? Ondara::HudIcons::EXCLAMATION_MARK : Ondara::HudIcons::QUESTION_MARK);
    }
}

TEST_F(InfoPopupTest, ASecondOpenReplacesTheRecordAndACloseRunsItsActionOnce) {
    // The first record counts in a variable of its own, so an action run for the wrong record can
    // be told apart.
    int firstDone = 0;
    InfoPanelData first = Record("First", "");
    first.DoneAction = [&firstDone] { ++firstDone; };
    manager->OpenInfoPanel(first);
    engine.RunFor(0.4);

    InfoPanelData second = Record("Second", "");
    second.StartPosition = {-50, 60, 0};
    manager->OpenInfoPanel(second);
    EXPECT_EQ(Popup()->localScale(), Vector3::zero()) << "starts over from nothing";
    EXPECT_EQ(Popup()->localPosition(), Vector3(-50, 60, 0));
    EXPECT_EQ(display->infoTextWithoutImage->text, "Second");
    engine.RunFor(0.1);

    manager->CloseInfoPanel();  // while still growing
    EXPECT_EQ(doneCount, 1) << "at once, not at the end of the shrink";
    engine.RunFor(0.1);
    // This second close comes 0.1 seconds after the first, with the shrink still under way. It
    // must not run the action again.
    manager->CloseInfoPanel();  // again while shrinking
    engine.RunFor(0.4);
    // The first record was replaced and not closed, so its action does not run at all.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(doneCount, 1);
    EXPECT_EQ(Popup()->localScale(), Vector3::zero());
    EXPECT_EQ(Popup()->localPosition(), Vector3(-50, 60, 0)) << "back where it grew from";
    // Each of the two close calls played the sound, although the action ran once.
    EXPECT_EQ(audio.PlayCount(CLOSE_CLIP), 2);

    // The sound count starts again from zero here, to show that closing a hidden popup makes no
    // sound and runs no action.
    audio.Clear();
    manager->CloseInfoPanel();  // hidden
    EXPECT_EQ(audio.PlayCount(CLOSE_CLIP), 0);
    EXPECT_EQ(doneCount, 1);
}

TEST_F(InfoPopupTest, OpensInTheGivenCanvasKeepingItsLocalValues) {
    auto* canvas = Engine::UIFactory::MakeCanvas("ResearchCanvas", 20);
    InfoPanelData data = Record("Here", "");
    data.ParentCanvas = canvas->gameObject();
    // The popup moves under the record's canvas, but the start position is taken as local to it:
    // (100, -200, 5) must come out unchanged and not be converted from the old parent.
    manager->OpenInfoPanel(data);
    EXPECT_EQ(Popup()->parent(), canvas->transform());
    EXPECT_EQ(Popup()->localPosition(), Vector3(100, -200, 5));
}

TEST_F(InfoPopupTest, AnInfoButtonTakesTheTextOfTheCurrentLanguageAtEachOpen) {
    Ondara::LocalizationFacade::UseGameTables();
    auto& tables = Engine::Localization::LocalizationSettings::Current();
    const auto ready = tables.InitializationOperation();
    // The texts below need loaded tables, so the engine runs until loading is done. The ASSERT
    // ends the test if the limit is reached first.
    ASSERT_TRUE(engine.RunUntil([&ready] { return ready->IsDone(); }, 5));
    tables.SetSelectedLocale(tables.GetLocale("en"));

    auto* button = Engine::GameObject::Create("InfoButton")->AddComponent<Ondara::BasicInfoButton>();
    button->textLocalizationId = "yes";
    // The record's own text does not show as long as textLocalizationId names an entry.
    button->infoPanelData = Record("unused", "");
    button->OpenInfoPanel();
    EXPECT_EQ(display->infoTextWithoutImage->text, "Yes");
    tables.SetSelectedLocale(tables.GetLocale("de"));
    // Opened again without a close in between. The entry is looked up anew, so the same id gives
    // "Yes" before the change of language and "Ja" after it.
    button->OpenInfoPanel();
    EXPECT_EQ(display->infoTextWithoutImage->text, "Ja");

    // An id of spaces counts as none, and the record's InfoText is shown as it stands.
    button->textLocalizationId = " ";
    button->infoPanelData.InfoText = "As written";
    button->OpenInfoPanel();
    EXPECT_EQ(display->infoTextWithoutImage->text, "As written");
}

TEST_F(InfoPopupTest, ATapOnTheCrossOrOutsideTheCardClosesAndOneOnTheCardDoesNot) {
    // Press and release are a frame apart, so that the UI sees both. The 0.4 seconds after them
    // let a close finish its shrink.
    const auto tap = [this](Engine::Vector2 at) {
        Engine::Input::SimulatePointerDown(at.x, at.y);
        engine.Step();
        Engine::Input::SimulatePointerUp(at.x, at.y);
        engine.RunFor(0.4);
    };
    // The centre is taken from the rectangle on screen at the moment of the call, so the popup has
    // to be fully grown before this is used.
    const auto centreOf = [this](const char* path) {
        const Engine::ScreenRect rect = Engine::RectTransform::Of(Popup()->Find(path)->gameObject())->screenRect();
        return Engine::Vector2(rect.x + rect.w / 2, rect.y + rect.h / 2);
    };
    manager->OpenInfoPanel(Record("Tap", ""));
    engine.RunFor(0.4);
    tap(centreOf("Card"));
    EXPECT_EQ(Popup()->localScale(), Vector3::one());

    tap(centreOf("Card/CloseButton"));
    EXPECT_EQ(Popup()->localScale(), Vector3::zero());
    manager->OpenInfoPanel(Record("Tap", ""));
    engine.RunFor(0.4);
    // This point lies near the corner of the screen, off the card.
    tap({10, 10});
    EXPECT_EQ(Popup()->localScale(), Vector3::zero());
    // The cross and the tap outside make two closes. The tap on the card added none.
    EXPECT_EQ(doneCount, 2);
}

}  // namespace
