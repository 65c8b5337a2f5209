/*
 * Tests the rating panel: how the stars light up, what each button decides, when the store's
 * review flow is launched and how a held planet change goes on. SetUp puts a recording store in
 * place before a panel is opened. The outcome is then read from the database, the recorded calls
 * and StoryManager. The panel also keeps a start time in the database, so the tests about a stored
 * time write it before BuildHud.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Text/DateText.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"
#include "Interface/Hud/HudFixture.h"
#include "Interface/RateUs/RateUsScp.h"

namespace Testing {
namespace {

using Ondara::RateUsScp;

// A store that records the flow and answers as told.
class RecordingReview : public Services::StoreReviewService {
public:
    // The answer holds either an error or an info with the text "token". The launch records that
    // text, so "launch token" proves that the info from the request was passed on.
    Engine::Task<Services::ReviewFlowRequest> RequestReviewFlowAsync() override {
        calls.push_back("request");
        Services::ReviewFlowRequest answer;
        if (refuse) {
            answer.error = "no review today";
        } else {
            answer.info = Services::ReviewInfo{"token"};
        }
        co_return answer;
    }
    Engine::Task<void> LaunchReviewFlowAsync(Services::ReviewInfo info) override {
        calls.push_back("launch " + info.token);
        co_return;
    }
    // Read when the request is made, so a test may still set it after SetUp.
    bool refuse = false;
    std::vector<std::string> calls;
};

class RateUsTest : public HudSceneTest {
protected:
    void SetUp() override {
        HudSceneTest::SetUp();
        review = std::make_shared<RecordingReview>();
        // The fixture keeps its own pointer to the same object, so the tests can read the calls
        // that the panel makes.
        RateUsScp::UseReviewService(review);
    }
    // The panel opened as the settings menu or the planet pass open it.
    RateUsScp* Open() {
        panels.navigator->SceneOpener("rateus", 0, true);
        // The panel gets 0.6 seconds to open, so that what the tests read from it has been set.
        engine.RunFor(0.6);
        const auto scene = panels.navigator->GetScene("rateus");
        return scene->panelObject->GetComponentInChildren<RateUsScp>(true);
    }
    // The planet pass to the third planet with no science points banked: the change waits under the cover.
    void HoldPlanetPass() {
        auto* story = Ondara::StoryManager::Instance;
        // Planets count from zero, so 2 is the third one. The pass test expects the same number in
        // mapIndex once the change goes on.
        story->changeIndex = 2;
        story->waitingForRateUs = true;
        Ondara::PrestigeManager::Instance->prestigeStable = 0;
    }
    // 1 after a rating or "never", 0 after "later", as the tables below expect.
    int Displayable() { return database->GetInt(LocalData::RateUsDisplayable); }

    std::shared_ptr<RecordingReview> review;
};

TEST_F(RateUsTest, TheFirstStartStoresItsTimeAndTheStarsLightUpToTheOneTapped) {
    BuildHud();
    RateUsScp* rate = Open();
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(rate->displayable);
    Engine::DateTime stored;
    // The stored text has to read back as exactly the panel's own time, so storing it may lose
    // nothing.
    ASSERT_TRUE(Engine::Text::TryParseBinaryDate(database->GetString(LocalData::RateUsSavedTime), stored));
    EXPECT_EQ(stored, rate->savedTime);

    struct Case {
        int star;
        int lit;
        bool canRate;
    };
    // Stars count from zero, so tapping star 4 lights five. Rating is allowed from the fourth star
    // on: star 3 gives true, star 2 gives false. The taps go up and down, so stars have to go out
    // again as well as light up.
    for (const Case& c : {Case{4, 5, true}, Case{2, 3, false}, Case{3, 4, true}, Case{0, 1, false}}) {
        rate->ClickStar(c.star);
        int lit = 0;
        for (const auto& star : rate->rateButtons) lit += star->sprite == rate->activeButtonSprite ? 1 : 0;
        EXPECT_EQ(lit, c.lit) << "star " << c.star;
        EXPECT_EQ(rate->canRate, c.canRate) << "star " << c.star;
    }
}

TEST_F(RateUsTest, OutsideThePlanetPassTheButtonsDecideWithoutMovingOn) {
    BuildHud();
    struct Case {
        const char* name;
        int star;
        void (RateUsScp::*button)();
        int stored;
        std::vector<std::string> review;
    };
    // Three stars store the answer but leave the store alone, while five ask it and then launch
    // the review. "Later" and "never" do not call the store even with five stars tapped, and
    // differ only in the stored value.
    const std::vector<Case> cases = {
        {"three stars, rate", 2, &RateUsScp::RateUS, 1, {}},
        {"five stars, rate", 4, &RateUsScp::RateUS, 1, {"request", "launch token"}},
        {"later", 4, &RateUsScp::RemindMeLater, 0, {}},
        {"never", 4, &RateUsScp::NeverShow, 1, {}},
    };
    for (const Case& c : cases) {
        // The cases share one scene, so a stored 1 or calls from the last case would otherwise
        // carry over.
        database->Set(LocalData::RateUsDisplayable, 0);
        review->calls.clear();
        RateUsScp* rate = Open();
        ASSERT_TRUE(IsOpen("rateus")) << c.name;
        rate->ClickStar(c.star);
        (rate->*c.button)();
        engine.RunFor(0.6);
        EXPECT_FALSE(IsOpen("rateus")) << c.name;
        EXPECT_EQ(Displayable(), c.stored) << c.name;
        EXPECT_EQ(review->calls, c.review) << c.name;
        EXPECT_FALSE(Ondara::StoryManager::Instance->mapChanging) << c.name;
    }
}

struct PassCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores, and has to differ between cases.
    const char* name;
    int star;
    const char* button;  // the panel's button, tapped
    int stored;
    std::vector<std::string> review;
};

class RateUsPlanetPassTest : public RateUsTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(RateUsPlanetPassTest, EveryButtonCarriesTheHeldChangeOn) {
    const PassCase& c = GetParam();
    BuildHud();
    HoldPlanetPass();
    RateUsScp* rate = Open();
    rate->ClickStar(c.star);
    // Stopped after the panel has opened, so the button has to work while game time stands still.
    Engine::Time::SetTimeScale(0);  // the fade holds the game under the cover
    Engine::Transform* button = rate->transform()->Find(c.button);
    ASSERT_NE(button, nullptr);
    const Engine::ScreenRect rect = Engine::RectTransform::Of(button->gameObject())->screenRect();
    // A tap at the button's centre and not a method call, so the button's wiring is tested too.
    // Press and release get a frame each.
    Engine::Input::SimulatePointerDown(rect.x + rect.w / 2, rect.y + rect.h / 2);
    engine.Step();
    Engine::Input::SimulatePointerUp(rect.x + rect.w / 2, rect.y + rect.h / 2);
    engine.Step();
    EXPECT_TRUE(Ondara::StoryManager::Instance->mapChanging) << "the change goes on";
    EXPECT_EQ(Engine::Time::timeScale(), 1) << "the game runs again";
    EXPECT_EQ(Ondara::StoryManager::Instance->mapIndex, 2);
    EXPECT_EQ(Displayable(), c.stored);
    EXPECT_EQ(review->calls, c.review);
}

// The same four choices as outside the planet pass, with the same stored values and store calls:
// the held change must not alter the decision itself.
INSTANTIATE_TEST_SUITE_P(Buttons, RateUsPlanetPassTest,
                         ::testing::Values(PassCase{"FiveStarsRate", 4, "RateButton", 1, {"request", "launch token"}},
                                           PassCase{"ThreeStarsRate", 2, "RateButton", 1, {}},
                                           PassCase{"Later", 4, "LaterButton", 0, {}},
                                           PassCase{"Never", 4, "NeverButton", 1, {}}),
                         [](const ::testing::TestParamInfo<PassCase>& tested) { return std::string(tested.param.name); });

TEST_F(RateUsTest, AStoreThatRefusesEndsTheFlowQuietly) {
    BuildHud();
    review->refuse = true;
    RateUsScp* rate = Open();
    rate->ClickStar(4);
    rate->RateUS();
    engine.Step();
    // After a refusal nothing is launched and no review info is kept, yet the answer still counts
    // as given and 1 is stored.
    EXPECT_EQ(review->calls, (std::vector<std::string>{"request"}));
    EXPECT_FALSE(rate->_playReviewInfo.has_value());
    EXPECT_EQ(Displayable(), 1);
}

TEST_F(RateUsTest, AStoredTimeIsKept) {
    const Engine::DateTime earlier = Engine::Clock::UtcNow().AddHours(-30);
    // Written before the HUD is built, so the panel finds a time already there and has to take it
    // over. Thirty hours back cannot be mistaken for the present.
    database->Set(LocalData::RateUsSavedTime, Engine::Text::FormatBinaryDate(earlier));
    BuildHud();
    EXPECT_EQ(Open()->savedTime, earlier);
}

TEST_F(RateUsTest, AStoredTimeThatIsNoDateStartsAgainNow) {
    // Text that does not parse as a date is handled like a missing time: the panel takes the
    // current one and writes it over the old text.
    database->Set(LocalData::RateUsSavedTime, std::string("soon"));
    BuildHud();
    EXPECT_EQ(Open()->savedTime, Engine::Clock::UtcNow());
    EXPECT_NE(database->GetString(LocalData::RateUsSavedTime), "soon");
}

}  // namespace
}  // namespace Testing
