/*
 * Checks the settings screens from the switches up to the support mails. The first tests build a
 * switch by hand and follow its tweens; the later ones use SettingsMain for opening pages, showing
 * ids and writing mails. The stored settings, the session ids source and the mail composer are
 * replaced or preset by the tests, so what SettingsMain reads is known. A switch only draws a
 * value, and the button handlers in SettingsMain are what change it.
 */
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/MailComposer.h"
#include "support/TempDir.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Panels/PanelsFixture.h"
#include "Foundation/Storage/LocalData.h"
#include "Interface/Settings/SettingsMain.h"
#include "Interface/Settings/SettingsPanels.h"
#include "Interface/Settings/SettingsSeams.h"
#include "Interface/Settings/ToggleController.h"

namespace {

using Engine::Color;
using Ondara::SettingsMain;
using Ondara::ToggleController;
using Ondara::ToggleType;
using Ondara::Storage::LocalData;

const Color TRACK_OFF = Color::FromBytes(70, 70, 70);
const Color HANDLE_OFF = Color::FromBytes(200, 200, 200);
const Color TRACK_ON = Color::FromBytes(0, 200, 100);
const Color HANDLE_ON = Color::white();
// The handle's x when off. The on position is its mirror image, 26.
constexpr float OFF_X = -26;

class SettingsPanelTest : public Testing::PanelsSceneTest {
protected:
    // A switch as the settings page makes it: the track's image under the handle's.
    ToggleController* MakeSwitch(ToggleType type) {
        auto* canvas = Engine::UIFactory::MakeCanvas("Canvas", 0);
        auto* track = Engine::UIFactory::MakeBox("Switch", canvas, 0, 0, 104, 52);
        trackImage = Engine::UIFactory::AddImage(track, TRACK_OFF);
        // The y of 4 is not zero on purpose of the check: on negates both axes, so the handle must
        // go from (-26, 4) to (26, -4).
        handle = Engine::UIFactory::MakeBox("Handle", track, OFF_X, 4, 42, 42);
        handleImage = Engine::UIFactory::AddImage(handle, HANDLE_OFF);
        // Kept inactive while the component is added, so that it does not wake before its handle,
        // colours and type are set. Activating the object at the end wakes it.
        track->gameObject()->SetActive(false);
        auto* toggle = track->gameObject()->AddComponent<ToggleController>();
        toggle->uiHandleRectTransform = handle;
        toggle->backgroundActiveColor = TRACK_ON;
        toggle->handleActiveColor = HANDLE_ON;
        toggle->toggleType = type;
        track->gameObject()->SetActive(true);
        return toggle;
    }

    // Null when there is no tween and also when there are several, so a non-null result proves
    // there is exactly one.
    std::shared_ptr<Engine::Tween> OnlyTweenOf(const void* target) {
        const auto tweens = Engine::TweenManager::Current().TweensOf(target);
        return tweens.size() == 1 ? tweens.front() : nullptr;
    }

    // Compared with a small margin, because a faded colour is the result of float arithmetic.
    static void ExpectColor(Color shown, Color expected) {
        EXPECT_NEAR(shown.r, expected.r, 1e-4f);
        EXPECT_NEAR(shown.g, expected.g, 1e-4f);
        EXPECT_NEAR(shown.b, expected.b, 1e-4f);
        EXPECT_NEAR(shown.a, expected.a, 1e-4f);
    }

    // On means the position negated on both axes, a half turn about y and the two active colours.
    // It holds only once the tweens are over, so callers run the engine for 0.7 s first.
    void ExpectDrawn(bool on) {
        EXPECT_FLOAT_EQ(handle->anchoredPosition().x, on ? -OFF_X : OFF_X);
        EXPECT_FLOAT_EQ(handle->anchoredPosition().y, on ? -4.0f : 4.0f);
        EXPECT_NEAR(handle->transform()->localEulerAngles().y, on ? 180.0f : 0.0f, 0.01f);
        ExpectColor(trackImage->color, on ? TRACK_ON : TRACK_OFF);
        ExpectColor(handleImage->color, on ? HANDLE_ON : HANDLE_OFF);
    }

    // These three point at the parts of the switch made last; each MakeSwitch call overwrites
    // them.
    Engine::RectTransform* handle = nullptr;
    Engine::Image* trackImage = nullptr;
    Engine::Image* handleImage = nullptr;
};

TEST_F(SettingsPanelTest, ASwitchDrawsItsStoredValueWhenItWakes) {
    struct Case {
        ToggleType type;
        // A pointer, so that the table refers to the key itself and the loop can both store
        // through it and print its name.
        const Ondara::Storage::StoredKey* key;
        int stored;  // -1: absent
        bool on;
    };
    const std::vector<Case> cases = {
        {ToggleType::Music, &LocalData::MusicSetting, 1, true},
        {ToggleType::SFX, &LocalData::SfxSetting, 0, false},
        {ToggleType::LowPerformance, &LocalData::PerformanceSetting, 1, true},
        {ToggleType::Reminder, &LocalData::ReminderSetting, -1, false},
        {ToggleType::Reminder, &LocalData::ReminderSetting, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key->Key);
        // An absent value is simply not written. The absent Reminder case has to come before the
        // stored one, because the cases share one database and nothing is erased between them.
        if (c.stored >= 0) database->Set(*c.key, c.stored);
        ToggleController* toggle = MakeSwitch(c.type);
        // A missing key reads as 0, which draws the switch off.
        EXPECT_EQ(toggle->value, c.stored < 0 ? 0 : c.stored);
        // The toggle must remember the off position even when it wakes on, since the on position
        // is derived from it.
        EXPECT_FLOAT_EQ(toggle->handlePosition.x, OFF_X);
        // Longer than the slowest tween, the 0.6 s fade of the track.
        engine.RunFor(0.7);
        ExpectDrawn(c.on);
    }
}

TEST_F(SettingsPanelTest, SwapToggleSlidesTurnsAndFadesWithoutStoringAnything) {
    database->Set(LocalData::MusicSetting, 0);
    ToggleController* toggle = MakeSwitch(ToggleType::Music);
    engine.RunFor(0.7);

    toggle->SwapToggle(true);
    toggle->SwapToggle(true);  // takes over the running tweens
    // No frame has run yet, so the turn cannot be part of a tween.
    EXPECT_NEAR(handle->transform()->localEulerAngles().y, 180.0f, 0.01f) << "turned at once";
    // The slide is registered under the handle's transform and the fades under their images, so
    // each is looked up by its own target. Had the second SwapToggle call added tweens beside the
    // first ones, these would be null.
    const auto slide = OnlyTweenOf(handle->transform());
    const auto trackFade = OnlyTweenOf(trackImage);
    const auto handleFade = OnlyTweenOf(handleImage);
    ASSERT_TRUE(slide && trackFade && handleFade);
    // std::get throws if the end value has another type, so this also checks that the slide moves
    // a two-part position.
    EXPECT_EQ(std::get<Engine::Vector2>(slide->endValue()).x, -OFF_X);
    EXPECT_FLOAT_EQ(slide->duration(), 0.4f);
    EXPECT_EQ(slide->ease(), Engine::Ease::IN_OUT_BACK);
    EXPECT_EQ(std::get<Color>(trackFade->endValue()), TRACK_ON);
    EXPECT_FLOAT_EQ(trackFade->duration(), 0.6f);
    EXPECT_EQ(std::get<Color>(handleFade->endValue()), HANDLE_ON);
    EXPECT_FLOAT_EQ(handleFade->duration(), 0.4f);
    engine.RunFor(0.7);
    ExpectDrawn(true);
    // The database still holds the 0 written at the start, although the switch is drawn on.
    EXPECT_EQ(database->GetInt(LocalData::MusicSetting), 0) << "the switch stores nothing";

    toggle->SwapToggle(false);
    engine.RunFor(0.7);
    ExpectDrawn(false);
}

TEST_F(SettingsPanelTest, TheSettingsButtonsRedrawTheirSwitchesOnThePage) {
    BuildScene();
    // The pages are added before the navigator is asked to open one of them.
    ASSERT_NE(Ondara::AddSettingsPanels(scene.settings), nullptr);
    navigator->SceneOpener("settingssetting", 0, true);
    engine.RunFor(1.0);
    Engine::Transform* music = PanelObject("settingssetting")->transform()->Find("Background/MusicRow/Switch/Handle");
    ASSERT_NE(music, nullptr);
    // The sign is enough to tell the states apart: off lies at a negative x, on at a positive one.
    EXPECT_GT(Engine::RectTransform::Of(music->gameObject())->anchoredPosition().x, 0) << "music starts on";

    // One press has to reach both the drawing and the sound: the handle slides to the off side and
    // the music source is muted.
    scene.settings->SettingMusicButton();
    engine.RunFor(0.7);
    EXPECT_LT(Engine::RectTransform::Of(music->gameObject())->anchoredPosition().x, 0);
    EXPECT_TRUE(audio.muted(Source::MUSIC));
}

TEST_F(SettingsPanelTest, EachMenuHandlerOpensItsPageAndFiresItsEvent) {
    BuildScene();
    SettingsMain* menu = Ondara::AddSettingsPanels(scene.settings);
    ASSERT_NE(menu, nullptr);
    struct Case {
        void (SettingsMain::*handler)();
        const char* panel;
        const char* event;  // as the event service records it; empty: none
    };
    // The page "settingsabout" is reached twice: OpenAbout fires its event, while IdClose opens
    // the same page without one.
    const std::vector<Case> cases = {
        {&SettingsMain::OpenSettingsMain, "settingsmain", "Menu"},
        {&SettingsMain::OpenSettingsSetting, "settingssetting", "Settings"},
        {&SettingsMain::OpenTimeMachine, "settingstimetravel", "Time_Machiene_UI"},
        {&SettingsMain::OpenStats, "settingsstats", "Stats"},
        {&SettingsMain::OpenAbout, "settingsabout", "About"},
        {&SettingsMain::SureScreen, "timetravelsure", ""},
        {&SettingsMain::Universe, "language", ""},
        {&SettingsMain::OpenRateUsPanel, "rateus", ""},
        {&SettingsMain::Turret, "turret", ""},
        {&SettingsMain::UfoStore, "ufostore", ""},
        {&SettingsMain::IdClose, "settingsabout", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // Clears what the previous handler recorded, so that each case sees its own events only.
        ClearRecords();
        (menu->*c.handler)();
        engine.RunFor(0.8);
        EXPECT_TRUE(navigator->CheckSceneOpen(c.panel));
        std::vector<std::string> named;
        for (const auto& call : analytics.eventAnalytics->calls) {
            // Panels record their own opening and closing under these two names; they are left out
            // so that only the handler's event remains.
            if (call.name != "panel_open" && call.name != "panel_closed") named.push_back(call.name);
        }
        // The whole list is compared, so an extra or repeated event fails too. OpenStats must
        // leave exactly one entry, SureScreen none.
        EXPECT_EQ(named, std::string(c.event).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});
    }
}

TEST_F(SettingsPanelTest, TheAboutPageShowsTheAccountIdOnlyWhileShown) {
    auto* menu = Engine::GameObject::Create("SettingsMain")->AddComponent<SettingsMain>();
    auto* text = Engine::UIFactory::AddText(Engine::UIFactory::MakeBox("ID_2", Engine::UIFactory::MakeCanvas("C", 0), 0, 0, 10, 10), "", 10,
                                            Color::white());
    menu->ID_2 = text;
    menu->FillIDs();
    EXPECT_EQ(text->text, "<color=#ED1E79>ID:</color>  VANTO-") << "nothing known yet";
    menu->id2 = "AB12";
    // With the text hidden, the id is known but the shown line must stay as it was; it is filled
    // in on the first call after the text is shown again.
    text->gameObject()->SetActive(false);
    menu->FillIDs();
    EXPECT_EQ(text->text, "<color=#ED1E79>ID:</color>  VANTO-");
    text->gameObject()->SetActive(true);
    menu->FillIDs();
    EXPECT_EQ(text->text, "<color=#ED1E79>ID:</color>  VANTO-AB12");
}

TEST_F(SettingsPanelTest, FillIDsTakesTheSessionsIdsOnlyWhileConnected) {
    using Ondara::SettingsSeams::SessionIds;
    struct Case {
        const char* name;
        // nullopt stands for no session. In SessionIds the first flag says whether it is connected
        // and the second whether it has a user, followed by the three ids in the order of the
        // fields below.
        std::optional<SessionIds> session;
        std::string id, id2, storeId;
    };
    // The last case replaces id2 alone: with a connection but no user it becomes "Error", while id
    // and storeId keep their old values.
    const std::vector<Case> cases = {
        {"no session keeps the old ids", std::nullopt, "old1", "old2", "old3"},
        {"offline keeps the old ids", SessionIds{false, true, "d", "v", "g"}, "old1", "old2", "old3"},
        {"connected with a user", SessionIds{true, true, "dev-1", "V42", "g+7"}, "dev-1", "V42", "g+7"},
        {"connected without a user", SessionIds{true, false, "", "", ""}, "old1", "Error", "old3"},
    };
    auto* menu = Engine::GameObject::Create("SettingsMain")->AddComponent<SettingsMain>();
    auto* box = Engine::UIFactory::MakeBox("ID_2", Engine::UIFactory::MakeCanvas("C", 0), 0, 0, 10, 10);
    menu->ID_2 = Engine::UIFactory::AddText(box, "", 10, Color::white());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // FillIDs may overwrite these, so each case starts again from the same old ids.
        menu->id = "old1";
        menu->id2 = "old2";
        menu->storeId = "old3";
        const std::optional<SessionIds> session = c.session;
        // The source holds its own copy of the session, so it does not depend on the loop's
        // variable once the pass is over.
        Ondara::SettingsSeams::SetSessionIdsSource([session] { return session; });
        menu->FillIDs();
        EXPECT_EQ(menu->id, c.id);
        EXPECT_EQ(menu->id2, c.id2);
        EXPECT_EQ(menu->storeId, c.storeId);
        EXPECT_EQ(menu->ID_2->text, "<color=#ED1E79>ID:</color>  VANTO-" + c.id2);
    }
}

TEST_F(SettingsPanelTest, TheSupportMailsAreExactLinksWithEverythingEscaped) {
    auto* menu = Engine::GameObject::Create("SettingsMain")->AddComponent<SettingsMain>();
    // This id depends on the machine, so the expected links are built with it, escaped in the same
    // way as the code under test.
    const std::string device = SettingsMain::MyEscapeURL(Engine::Application::deviceUniqueIdentifier());
    // The ids hold a space, an ampersand, an equals sign and a plus, which would split or change
    // the link if left as they are. They must come out as d%201, V%26x%3D1 and g%2B7.
    menu->id = "d 1";
    menu->id2 = "V&x=1";
    menu->storeId = "g+7";
    struct Case {
        void (SettingsMain::*send)();
        std::string url;
    };
    const std::vector<Case> cases = {
        {&SettingsMain::SendEmail, "mailto:support@ondara.example?subject=Report%20with%20ID&body=ID1%3A%20d%201%20ID2%3A%20V%26x%3D1"
                                   "%20ID3%3A%20" + device + "%20ID4%3A%20g%2B7"},
        {&SettingsMain::SendFeedbacks, "mailto:support@ondara.example?subject=Feedback&body=ID%3A%20" + device},
        {&SettingsMain::TranslationMail,
         "mailto:support@ondara.example?subject=Translation%20Help&body=Hi%20there%21%20I%20enjoy%20playing%20the%20game%20so"
         "%20I%20would%20not%20mind%20giving%20you%20guys%20a%20hand%20on%20translating%20the%20game%20to%20_%20_%20_%20."
         "%20Thank%20you%2C%20%28Name%20Surname%29%20%28Contact%20details%29"},
    };
    for (const Case& c : cases) {
        (menu->*c.send)();
        // If no link was opened, the empty fallback differs from the expected one and the check
        // fails without throwing.
        EXPECT_EQ(Engine::Application::lastOpenedURL().value_or(""), c.url);
    }
    // Letters, the hyphen, dot, underscore and tilde pass through. A space becomes %20, not a
    // plus, and the accented letter is escaped byte by byte, its two UTF-8 bytes giving %C3%A9.
    EXPECT_EQ(SettingsMain::MyEscapeURL("a-b.c_d~e +/\xc3\xa9"), "a-b.c_d~e%20%2B%2F%C3%A9");
}

// Takes the mails it is given, or refuses them all.
class RecordingComposer final : public Engine::MailComposer {
public:
    void Compose(const Engine::MailMessage& message, const std::string& chooserTitle) override {
        // Thrown before anything is stored, so a refused mail leaves mails and title untouched.
        if (refuse) throw std::runtime_error("no mail app");
        mails.push_back(message);
        title = chooserTitle;
    }
    std::vector<Engine::MailMessage> mails;
    std::string title;
    bool refuse = false;
};

TEST_F(SettingsPanelTest, TheBugReportCarriesTheIdsTheGameTimeAndTheLog) {
    // Declared first, so the folder is removed after the other locals. The log is closed at the
    // end of the test, before that happens.
    Testing::TempDir folder;
    Engine::Log::OpenFile(folder.path());
    Engine::Log::Info("[Test] a line support reads");
    RecordingComposer composer;
    Engine::MailComposer::Set(engine.runtime(), &composer);
    auto* menu = Engine::GameObject::Create("SettingsMain")->AddComponent<SettingsMain>();
    // The report states the game time, so the clock is brought to two seconds for the "Game Time:
    // 2" expected below.
    engine.RunFor(2.0);
    const std::string consent =
        "I accept to share my device ID to Quillon Technology only for internal debugging purposes.\n\n";

    menu->SendBugLogMail();  // no session yet
    ASSERT_EQ(composer.mails.size(), 1u);
    // Refers into the composer's vector, so it must not be used after the next mail is sent, which
    // may move the elements.
    const Engine::MailMessage& mail = composer.mails.front();
    EXPECT_EQ(mail.recipient, "support@ondara.example");
    EXPECT_EQ(mail.subject, "Ondara Bug Report");
    EXPECT_EQ(composer.title, "Choose an app to send email to Quillon Support");
    const std::string device = Engine::Application::deviceUniqueIdentifier();
    // rfind with position 0 returns 0 only if the body starts with this text. The body may go on
    // after the 2, with decimals for instance. Without a session, the device's own id and ERROR
    // fill the two id lines.
    EXPECT_EQ(mail.body.rfind(consent + "Device Id: " + device + "\nVanto Id: ERROR\nGame Time: 2", 0), 0u) << mail.body;
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments.front(), folder.path() / Engine::Log::FILE_NAME);

    // The session is offline, yet the report takes its ids, unlike FillIDs, which ignores an
    // offline session.
    Ondara::SettingsSeams::SetSessionIdsSource(
        [] { return std::optional<Ondara::SettingsSeams::SessionIds>({false, true, "dev-1", "V42", "g"}); });
    menu->SendBugLogMail();
    ASSERT_EQ(composer.mails.size(), 2u);
    EXPECT_EQ(composer.mails.back().body.rfind(consent + "Device Id: dev-1\nVanto Id: V42\nGame Time: 2", 0), 0u);

    // Once an earlier part of the log exists beside the current one, both are attached, the
    // current one first.
    std::ofstream(folder.path() / "game.log.1") << "the earlier part\n";
    menu->SendBugLogMail();
    ASSERT_EQ(composer.mails.size(), 3u);
    EXPECT_EQ(composer.mails.back().attachments,
              std::vector<std::filesystem::path>({folder.path() / "game.log", folder.path() / "game.log.1"}));

    composer.refuse = true;
    // The composer throws here, and the test goes on only because SendBugLogMail does not let the
    // exception out.
    menu->SendBugLogMail();  // logged, not thrown
    EXPECT_EQ(composer.mails.size(), 3u);
    // Unregistered because the composer is a local that ends with the test.
    Engine::MailComposer::Set(engine.runtime(), nullptr);
    Engine::Log::CloseFile();
}

}  // namespace
