/*
 * Builds the statistics page on a card and connects it to the code that fills it. FillStatsPage
 * adds the title and info button, attaches a StatsDisplay, gives it three tappable status rows,
 * and then lays out the figures. Load and figure texts start empty: the rows' widgets go to the
 * display and the figures' text objects to StatsManager. The wallet and the colonies manager each
 * receive the display too. A manager that does not exist yet is skipped, so the page can be built
 * without it, but nothing here connects it later.
 */
#include "Interface/Settings/StatsPage.h"

#include <string>
#include <vector>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/StatsDisplay.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Components/StretchUIButton.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Info/BasicInfoButton.h"
#include "Interface/Settings/SettingsMain.h"
#include "Interface/Settings/SettingsPageParts.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace SettingsPageParts;
using Engine::Color;
using Engine::RectTransform;

// Rows sit at 200, 112 and 24. With a height of 78 and a step of 88 there is a gap of 10 between
// them, and the last row ends at -15, just above the first figure line at -42. Changing a step or
// adding a row means checking this fit again.
constexpr float STATUS_FIRST_Y = 200;
constexpr float STATUS_STEP = 88;
constexpr float STATUS_HEIGHT = 78;
constexpr float FIGURES_FIRST_Y = -42;
constexpr float FIGURE_STEP = 24;
// Where the page's info button sits on the popup's 1080-wide canvas (twice the panel's units).
constexpr float INFO_X = 190;
constexpr float POPUP_UNITS_PER_PANEL_UNIT = 2;

// What differs between status rows; open is the StatsDisplay method that a tap on the row calls.
struct StatusRow {
    const char* name;
    const char* titleKey;
    const char* icon;
    StatsDisplay::RowId id;
    void (StatsDisplay::*open)();
};

// One status row: the whole row is one button whose pieces press together.
StatsDisplay::ChangeableVisuals AddStatusRow(RectTransform* card, StatsDisplay* display, const StatusRow& entry, float y) {
    // Collects the widgets that StatsDisplay needs to reach later. The row background goes in one
    // list, while the disk and the load pill share the dark list.
    StatsDisplay::ChangeableVisuals visuals;
    visuals.iD = entry.id;
    auto* row = MakeBox(entry.name, card, 0, y, ROW_WIDTH, STATUS_HEIGHT);
    visuals.backgroundImages.emplace_back(AddImage(row, display->emptyColor, 22));
    auto* content = MakeStretched("Content", row);
    auto* disk = MakeBox("Disk", content, -180, 0, 58, 58);
    Engine::Image* diskImage = AddImage(disk, display->emptyDarkColor, 29);
    visuals.darkBackgroundImages.emplace_back(diskImage);
    Icon("Icon", disk, entry.icon, 0, 0, 42);
    visuals.titleText = KeyLabel("Title", content, entry.titleKey, -62, 0, 170, 56, 27,
                              Color::white(), Engine::TextAlign::LEFT, true);
    // The load sits on a dark pill, so its text reads on either look.
    auto* pill = MakeBox("Load", content, 96, 0, 136, 62);
    visuals.darkBackgroundImages.emplace_back(AddImage(pill, display->emptyDarkColor, 18, false));
    visuals.utilizationText = Label("Utilization", pill, "", 0, 0, 124, 56, 20, Color::white(), Engine::TextAlign::CENTER);
    Engine::Image* goImage = Icon("GoButton", content, HudIcons::GO_BUTTON, 190, 0, 46);
    visuals.infoButtonDefault = goImage;

    auto* button = row->gameObject()->AddComponent<StretchUIButton>();
    // The press tint is aimed at the disk image, although the button component sits on the whole
    // row.
    button->targetGraphic = diskImage;
    button->colors.pressedColor = Color(0.75f, 0.75f, 0.8f, 1);
    // The handler holds a Ref and looks it up on each tap, so a tap after the display is gone does
    // nothing. The method pointer is copied because entry refers to a local list in FillStatsPage,
    // which no longer exists when the player taps.
    Engine::Ref<StatsDisplay> target(display);
    const auto open = entry.open;
    button->onClick.AddListener([target, open] {
        if (StatsDisplay* d = target.Get()) (d->*open)();
    });
    return visuals;
}

// Pairs a label's localization key with the StatsManager field that receives the matching value
// text, so a new figure needs just one more table entry.
struct Figure {
    const char* key;
    Engine::Ref<Engine::GameObject> StatsManager::*text;
};

// Builds one line per table entry, top to bottom in list order. Without a StatsManager the labels
// still appear, but their values stay blank.
void AddFigures(RectTransform* card, StatsManager* stats) {
    const std::vector<Figure> figures = {
        {"stats_population", &StatsManager::colonyPopulationText},
        {"settings_stats_colonyvalue", &StatsManager::colonyValueText},
        {"settings_stats_left_minworth", &StatsManager::mineralValueText},
        {"settings_stats_left_miningratepast", &StatsManager::miningRatePerAstronautText},
        {"settings_stats_left_astclonrate", &StatsManager::astronautsCloningRateText},
        {"settings_stats_left_scipoint", &StatsManager::sciencePointBonusText},
        {"settings_stats_left_lifetimeearn", &StatsManager::lifetimeEarningsText},
        {"settings_stats_left_meteortake", &StatsManager::meteorTakeDownsText},
        {"settings_stats_left_timetr", &StatsManager::timeTravelsText},
    };
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // Lines go downwards: the first is at -42 and the ninth, with i = 8, at -42 - 24 * 8 =
        // -234.
        const float y = FIGURES_FIRST_Y - FIGURE_STEP * static_cast<float>(i);
        // The key also names the objects, such as "stats_population_label" and
        // "stats_population_value", so keys must differ to keep the names distinct.
        const std::string name = figures[i].key;
        // The names are the long part of a row (most of all in German and Russian); the figures stay short.
        KeyLabel(name + "_label", card, figures[i].key, -80, y, 280, 24, 19, HudIcons::DIM_TEXT,
              Engine::TextAlign::LEFT);
        Engine::UIText* value = Label(name + "_value", card, "", 140, y, 160, 24, 19, HudIcons::TEXT,
                                      Engine::TextAlign::RIGHT, true);
        // The manager is given the game object that carries the text, not the text component
        // itself.
        if (stats != nullptr) stats->*(figures[i].text) = value->gameObject();
    }
}

void AddInfoButton(RectTransform* card) {
    auto* rect = MakeBox("InfoButton", card, INFO_X, TITLE_Y, 52, 52);
    AddImage(rect, Color::white())->sprite = HudIcons::QUESTION_MARK;
    auto* info = rect->gameObject()->AddComponent<BasicInfoButton>();
    info->textLocalizationId = "stats_info";
    // The popup opens from the button's own place, converted to canvas units: x = 190 on the card
    // becomes 380. Moving the button through INFO_X or TITLE_Y moves this start point with it.
    info->infoPanelData.StartPosition = {INFO_X * POPUP_UNITS_PER_PANEL_UNIT, TITLE_Y * POPUP_UNITS_PER_PANEL_UNIT, 0};
    Engine::Ref<BasicInfoButton> target(info);
    TapButton(rect, [target] {
        if (BasicInfoButton* b = target.Get()) b->OpenInfoPanel();
    });
}

}  // namespace

StatsDisplay* FillStatsPage(RectTransform* card, SettingsMain* menu) {
    Title(card, "settings_stats");
    AddInfoButton(card);
    auto* display = card->gameObject()->AddComponent<StatsDisplay>();
    // Both instances are read once, while the page is built, so they need to exist by then for the
    // display to get them.
    display->researchManager = ResearchManager::Instance;
    display->epicResearchManager = EpicResearchManager::Instance;
    // The upgrades row has to stay last, because its load text is reached through
    // visualsList.back() after the loop.
    const std::vector<StatusRow> rows = {
        {"ColoniesRow", "colonies_1_header", HudIcons::HOUSE, StatsDisplay::COLONIES, &StatsDisplay::OpenColony},
        {"ShippingRow", "transportation_1_header", HudIcons::TRUCK, StatsDisplay::SHIPPING, &StatsDisplay::OpenShipping},
        {"UpgradesRow", "stats_upgrades", HudIcons::FLASK, StatsDisplay::UPGRADES, &StatsDisplay::OpenResearch},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        display->visualsList.push_back(
            AddStatusRow(card, display, rows[i], STATUS_FIRST_Y - STATUS_STEP * static_cast<float>(i)));
    }
    // Until an upgrade is first seen, the upgrades row reads as nothing to buy.
    display->visualsList.back().utilizationText->text = "";

    StatsManager* stats = StatsManager::Instance;
    if (stats != nullptr) stats->statsPanel = card->gameObject();
    AddFigures(card, stats);
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->statsDisplay = display;
    if (GameColoniesManager* colonies = GameColoniesManager::Instance) colonies->statsDisplay = display;

    // Back looks the menu up when tapped, so the page does not keep a raw pointer to it.
    Engine::Ref<SettingsMain> back(menu);
    BackButton(card, [back] {
        if (SettingsMain* m = back.Get()) m->OpenSettingsMain();
    });
    return display;
}

}  // namespace Ondara
