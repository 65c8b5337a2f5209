/*
 * Builds the contents of the settings panels once and connects their buttons. AddSettingsPanels
 * finds the cards, creates the SettingsMain object and passes it to the fill functions, whose tap
 * handlers call back into it. Handlers keep Refs and member-function pointers by value, since they
 * run long after the fill function has returned. The switches act on GameSettings instead, apart
 * from the reminder, which goes through a seam.
 */
#include "Interface/Settings/SettingsPanels.h"

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/Display/LocalizationItemDisplay.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Sound/GameSettings.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Settings/LowResPage.h"
#include "Interface/Settings/SendLogClicker.h"
#include "Interface/Settings/SettingsMain.h"
#include "Interface/Settings/SettingsPageParts.h"
#include "Interface/Settings/SettingsSeams.h"
#include "Interface/Settings/StatsPage.h"
#include "Interface/Settings/TimeMachinePage.h"
#include "Interface/Settings/ToggleController.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;
using namespace SettingsPageParts;

// Six rows from 180 in steps of 84 put the last at -240, with its lower edge at -277. The
// shortcuts, 56 high at -312, begin at -284 and end at -340, just inside the card's edge at -350.
// A further row or a larger step would run into them.
constexpr float MENU_ROW_STEP = 84;
constexpr float MENU_ROW_HEIGHT = 74;
constexpr float MENU_SHORTCUTS_Y = -312;
// Four rows from 118 in steps of 72 end at -98 - 31 = -129. The links cover -142 to -198, the
// legal chips -207 to -245, and the back button starts at -250. The bands are only a few units
// apart, so moving one means checking its neighbours.
constexpr float ABOUT_FIRST_ROW_Y = 118;
constexpr float ABOUT_ROW_STEP = 72;
constexpr float ABOUT_ROW_HEIGHT = 62;
constexpr float ABOUT_LINKS_Y = -170;
constexpr float ABOUT_LEGAL_Y = -226;
// The sixth row ends at 195 - 5 * 76 - 33 = -218, above the back button's top at -250; a seventh
// would reach -294. The first row's top, 228, stays below the title's rule at 250.
constexpr float LANGUAGE_FIRST_ROW_Y = 195;
constexpr float LANGUAGE_ROW_STEP = 76;
constexpr float LANGUAGE_ROW_HEIGHT = 66;
constexpr float CHECK_SIZE = 44;

// The same green that Switch gives a track that is on, used here behind the language check mark.
const Color TRACK_ON = Color::FromBytes(60, 190, 120);

// A table row pairing a box name and a text key with the SettingsMain method its tap calls, so one
// loop can build and connect the rows.
struct MenuEntry {
    const char* name;
    const char* key;
    void (SettingsMain::*open)();
};

// A small rounded button with a centred label, for the shortcuts and links.
RectTransform* Chip(RectTransform* card, const std::string& name, const std::string& key, float x, float y, float width,
                    float height, float fontSize, SettingsMain* menu, void (SettingsMain::*open)()) {
    auto* chip = MakeBox(name, card, x, y, width, height);
    // Half the height as corner radius gives round ends; the label is 16 narrower and 8 lower than
    // the chip to keep the text off them.
    AddImage(chip, ROW_COLOR, height / 2);
    KeyLabel("Label", chip, key, 0, 0, width - 16, height - 8, fontSize, HudIcons::DIM_TEXT, Engine::TextAlign::CENTER);
    Engine::Ref<SettingsMain> target(menu);
    TapButton(chip, [target, open] {
        if (SettingsMain* m = target.Get()) (m->*open)();
    });
    return chip;
}

void FillMenu(RectTransform* card, SettingsMain* menu) {
    Title(card, "settings_title");
    const std::vector<MenuEntry> entries = {
        {"OptionsButton", "settings_options", &SettingsMain::OpenSettingsSetting},
        {"StatsButton", "settings_stats", &SettingsMain::OpenStats},
        {"TimeMachineButton", "settings_timemachine", &SettingsMain::OpenTimeMachine},
        {"AboutButton", "settings_about", &SettingsMain::OpenAbout},
        {"LanguageButton", "settings_main_language", &SettingsMain::Universe},
        {"RateUsButton", "settings_rateus", &SettingsMain::OpenRateUsPanel},
    };
    Engine::Ref<SettingsMain> target(menu);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // RowY is not used here: its step of 96 would put the sixth row at -300, over the
        // shortcuts.
        auto* row = Row(card, entries[i].name, FIRST_ROW_Y - MENU_ROW_STEP * static_cast<float>(i), entries[i].key,
                        MENU_ROW_HEIGHT);
        // The down chevron is turned a quarter about z so that it points sideways, as a sign that
        // the row leads to another page.
        Icon("Go", row, HudIcons::CHEVRON_DOWN, 180, 0, 36)->transform()->SetLocalEulerAngles({0, 0, 90});
        // Copied out of the table, which is gone by the time the row is tapped.
        const auto open = entries[i].open;
        TapButton(row, [target, open] {
            if (SettingsMain* m = target.Get()) (m->*open)();
        });
    }
    // Shortcuts to the turret and the gem store, side by side under the pages.
    Chip(card, "TurretButton", "menu_turret", -111, MENU_SHORTCUTS_Y, 210, 56, 28, menu, &SettingsMain::Turret);
    Chip(card, "UfoStoreButton", "settings_main_ufostore", 111, MENU_SHORTCUTS_Y, 210, 56, 28, menu,
         &SettingsMain::UfoStore);
}

// Uses settings and menu unchecked here; AddSettingsPanels makes sure of both before the call.
void FillSwitches(RectTransform* card, GameSettings* settings, SettingsMain* menu) {
    Title(card, "settings_options");
    Engine::Ref<GameSettings> target(settings);
    struct SwitchEntry {
        const char* name;
        const char* key;
        ToggleType type;
    };
    const std::vector<SwitchEntry> entries = {
        {"MusicRow", "settings_music", ToggleType::Music},
        {"SfxRow", "settings_sfx", ToggleType::SFX},
        {"LowPerformanceRow", "settings_lowperformance", ToggleType::LowPerformance},
        {"ReminderRow", "settings_reminder", ToggleType::Reminder},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* row = Row(card, entries[i].name, RowY(static_cast<int>(i)), entries[i].key);
        Engine::GameObject* toggle = Switch(row, entries[i].type, 150, 1);
        Engine::Ref<Engine::GameObject> toggleRef(toggle);
        std::function<void()> flip;
        // Music, effects and low performance hand their switch object to GameSettings, and the tap
        // calls the matching method there. The reminder's switch is not stored there, so its
        // handler keeps a Ref and passes the object along at the tap. An entry with a new
        // ToggleType needs its own case, or flip stays empty.
        switch (entries[i].type) {
            case ToggleType::Music:
                settings->musicToggle = toggle;
                flip = [target] { if (GameSettings* s = target.Get()) s->SettingMusicButton(); };
                break;
            case ToggleType::SFX:
                settings->sfxToggle = toggle;
                flip = [target] { if (GameSettings* s = target.Get()) s->SettingSfxButton(); };
                break;
            case ToggleType::LowPerformance:
                settings->lowPerformanceToggle = toggle;
                flip = [target] { if (GameSettings* s = target.Get()) s->SettingLowPerformanceButton(); };
                break;
            case ToggleType::Reminder:
                flip = [toggleRef] { SettingsSeams::SettingReminderButton(toggleRef.Get()); };
                break;
        }
        // The whole row takes the tap, not only the small switch.
        TapButton(row, std::move(flip));
    }
    // The back button opens the main menu by name and does not rely on which page was open before.
    Engine::Ref<SettingsMain> back(menu);
    BackButton(card, [back] {
        if (SettingsMain* m = back.Get()) m->OpenSettingsMain();
    });
}

// The about page: the account id, the support mails and the community links.
void FillAbout(RectTransform* card, SettingsMain* menu) {
    Title(card, "settings_about");
    // Over the title, unseen: a quick double tap sends the bug report.
    auto* hidden = MakeBox("SendLogArea", card, 20, TITLE_Y, 320, 70);
    AddImage(hidden, Engine::Color::FromBytes(0, 0, 0, 0));
    // The clicker receives the pointer click itself, so this area gets no TapButton.
    hidden->gameObject()->AddComponent<SendLogClicker>();
    // Starts empty and is kept in the menu object because FillIDs writes the account id into it
    // each time OpenAbout runs.
    menu->ID_2 = Label("AccountId", card, "", 0, 195, ROW_WIDTH, 56, 30, HudIcons::TEXT,
                       Engine::TextAlign::CENTER);
    // A tap on the id line shows the about page afresh.
    Engine::Ref<SettingsMain> idTarget(menu);
    // Covers exactly the box of the id label above it; the two must move together.
    auto* idArea = MakeBox("AccountIdArea", card, 0, 195, ROW_WIDTH, 56);
    AddImage(idArea, Engine::Color::FromBytes(0, 0, 0, 0));
    TapButton(idArea, [idTarget] {
        if (SettingsMain* m = idTarget.Get()) m->IdClose();
    });
    // The table type is the menu's, but the methods here send mail and open no page.
    const std::vector<MenuEntry> entries = {
        {"ReportButton", "settings_report", &SettingsMain::SendEmail},
        {"FeedbackButton", "settings_feedback", &SettingsMain::SendFeedbacks},
        {"TranslationButton", "settings_translation", &SettingsMain::TranslationMail},
        {"BugReportButton", "settings_bugreport", &SettingsMain::SendBugLogMail},
    };
    Engine::Ref<SettingsMain> target(menu);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Tighter than the menu's rows, so the links and the back button fit below.
        auto* row = Row(card, entries[i].name, ABOUT_FIRST_ROW_Y - ABOUT_ROW_STEP * static_cast<float>(i), entries[i].key,
                        ABOUT_ROW_HEIGHT);
        const auto send = entries[i].open;
        TapButton(row, [target, send] {
            if (SettingsMain* m = target.Get()) (m->*send)();
        });
    }
    const std::vector<std::pair<const char*, void (SettingsMain::*)()>> links = {
        {"link_facebook", &SettingsMain::Facebook}, {"link_discord", &SettingsMain::Discord}, {"link_instagram", &SettingsMain::Instagram}};
    for (std::size_t i = 0; i < links.size(); ++i) {
        // The boxes stand at -150, 0 and 150; at 136 wide they are 14 apart and reach 218 at the
        // sides. The text key also makes the name, so "link_discord" gives "link_discordButton".
        auto* link = MakeBox(std::string(links[i].first) + "Button", card, -150 + 150 * static_cast<float>(i),
                             ABOUT_LINKS_Y, 136, 56);
        AddImage(link, ROW_COLOR, 28);
        KeyLabel("Label", link, links[i].first, 0, 0, 124, 48, 26, HudIcons::DIM_TEXT, Engine::TextAlign::CENTER);
        const auto open = links[i].second;
        TapButton(link, [target, open] {
            if (SettingsMain* m = target.Get()) (m->*open)();
        });
    }
    Chip(card, "TermsButton", "settings_terms", -111, ABOUT_LEGAL_Y, 210, 38, 20, menu, &SettingsMain::TermsPage);
    Chip(card, "PrivacyButton", "settings_privacy", 111, ABOUT_LEGAL_Y, 210, 38, 20, menu, &SettingsMain::PrivacyPage);
    BackButton(card, [target] {
        if (SettingsMain* m = target.Get()) m->OpenSettingsMain();
    });
}

// The language page: one row per locale, named in its own language, with a
// check mark on the selected one; a tap switches the language at once.
void FillLanguages(RectTransform* card, SettingsMain* menu) {
    Title(card, "settings_main_language");
    // The rows are made once from the locales available now; a locale added later gets no row.
    const auto& locales = Engine::Localization::LocalizationSettings::Current().AvailableLocales();
    for (std::size_t i = 0; i < locales.size(); ++i) {
        const float y = LANGUAGE_FIRST_ROW_Y - LANGUAGE_ROW_STEP * static_cast<float>(i);
        auto* row = MakeBox("Language_" + locales[i].code, card, 0, y, ROW_WIDTH, LANGUAGE_ROW_HEIGHT);
        AddImage(row, ROW_COLOR, 22);
        // A plain label, not a KeyLabel, so the language's name stays the same whichever language
        // is selected.
        Label("Label", row, locales[i].name, -40, 0, 320, 56, 32, HudIcons::TEXT, Engine::TextAlign::LEFT);
        auto* check = MakeBox("Check", row, 170, 0, CHECK_SIZE, CHECK_SIZE);
        AddImage(check, TRACK_ON, CHECK_SIZE / 2, false);
        Label("Mark", check, "\u2713", 0, 0, CHECK_SIZE, CHECK_SIZE, 30, Color::white(), Engine::TextAlign::CENTER, true);
        auto* display = row->gameObject()->AddComponent<Localization::Display::LocalizationItemDisplay>();
        // Despite its name, this field takes the locale's code, not the name shown on the row.
        display->languageName = locales[i].code;
        // Each row has its own check mark, handed to the row's display component and not set on or
        // off here.
        display->checkImage = check->gameObject();
        Engine::Ref<Localization::Display::LocalizationItemDisplay> target(display);
        TapButton(row, [target] {
            if (auto* d = target.Get()) d->SetLanguage();
        });
    }
    Engine::Ref<SettingsMain> back(menu);
    BackButton(card, [back] {
        if (SettingsMain* m = back.Get()) m->OpenSettingsMain();
    });
}

}  // namespace

// The menu card, the switch card and the settings object are required: without one of them the
// function returns null before creating anything, the low-performance panel included. The other
// pages are optional, and a missing card just leaves its page unfilled.
SettingsMain* AddSettingsPanels(GameSettings* settings) {
    RectTransform* menuCard = Card("settingsmain");
    RectTransform* switchCard = Card("settingssetting");
    if (menuCard == nullptr || switchCard == nullptr || settings == nullptr) return nullptr;
    // Created before the pages are filled, because their handlers take Refs to it and FillAbout
    // stores the id text in it.
    auto* menu = Engine::GameObject::Create("SettingsMain")->AddComponent<SettingsMain>();
    FillMenu(menuCard, menu);
    FillSwitches(switchCard, settings, menu);
    if (RectTransform* aboutCard = Card("settingsabout")) FillAbout(aboutCard, menu);
    if (RectTransform* statsCard = Card("settingsstats")) FillStatsPage(statsCard, menu);
    if (RectTransform* timeCard = Card("settingstimetravel")) FillTimeMachinePage(timeCard, menu);
    if (RectTransform* sureCard = Card("timetravelsure")) FillSureScreen(sureCard, menu);
    if (RectTransform* languageCard = Card("language")) FillLanguages(languageCard, menu);
    // The watcher is an object of its own, so the pointer returned here is not needed.
    AddLowResPanel();
    return menu;
}

}  // namespace Ondara
