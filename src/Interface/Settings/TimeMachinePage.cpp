/*
 * Builds the time machine page and the confirmation that guards a trip. FillTimeMachinePage lays
 * out the figures, progress bar and travel button, then hands them to PrestigeManager, which owns
 * the values shown. Travel only opens the confirmation; its Yes button is what calls
 * PrestigeManager::PrestigeButton. FillSureScreen builds that confirmation hidden and stores it in
 * the menu, so it must have run before the menu can show the panel.
 */
#include "Interface/Settings/TimeMachinePage.h"

#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Settings/SettingsMain.h"
#include "Interface/Settings/SettingsPageParts.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace SettingsPageParts;
using Engine::Color;
using Engine::RectTransform;

const Color DARK_LABEL = Color::FromBytes(16, 20, 40);

// Places a dim caption 26 above y and the bold value 12 below it. Just the value text is returned,
// as the caption does not change afterwards. The value box is 8 taller than its font size, so size
// 48 gets a height of 56.
Engine::UIText* Figure(RectTransform* parent, const char* name, const char* key, float x, float y, float width,
                       float valueSize) {
    KeyLabel(std::string(name) + "Label", parent, key, x, y + 26, width, 30, 20, HudIcons::DIM_TEXT,
          Engine::TextAlign::CENTER);
    return Label(name, parent, "", x, y - 12, width, valueSize + 8, valueSize, HudIcons::TEXT, Engine::TextAlign::CENTER, true);
}

// Makes the button's box, sprite and label but no tap handler; the caller adds that with TapButton
// on the returned box.
Engine::RectTransform* WideButton(RectTransform* parent, const char* name, const std::string& key, float x, float y,
                                  float width, const char* sprite) {
    auto* button = MakeBox(name, parent, x, y, width, 76);
    AddImage(button, Color::white())->sprite = sprite;
    KeyLabel("Label", button, key, 0, 4, width - 30, 56, 30, DARK_LABEL, Engine::TextAlign::CENTER,
          true);
    return button;
}

}  // namespace

void FillTimeMachinePage(RectTransform* card, SettingsMain* menu) {
    Title(card, "settings_timemachine");
    KeyLabel("Text", card, "settings_timemachine_text", 0, 205, ROW_WIDTH, 70, 22,
          HudIcons::DIM_TEXT, Engine::TextAlign::CENTER);

    auto* gainBox = MakeBox("Gain", card, 0, 105, ROW_WIDTH, 110);
    AddImage(gainBox, ROW_COLOR, 24);
    // Positions inside the gain box are relative to the box, hence 0, 0 here, while the two
    // figures below are placed on the card directly.
    Engine::UIText* gain = Figure(gainBox, "GainText", "settings_timemachine_bonus", 0, 0, ROW_WIDTH - 20, 48);
    Engine::UIText* current = Figure(card, "CurrentText", "settings_timemachine_activepoints", -112, 10, 210, 30);
    Engine::UIText* next = Figure(card, "NextText", "timemachine_after", 112, 10, 210, 30);

    // The percentage stands beside its bar, where a full bar does not swallow it.
    Engine::Slider* bar = ProgressBar("PointProgress", card, -40, -62, ROW_WIDTH - 160, 30, HudIcons::CYAN);
    // The bar's right end is at ROW_WIDTH / 2 - 120 and this label starts at ROW_WIDTH / 2 - 105,
    // which leaves a gap of 15. A change to the bar's width or offset has to move the label too.
    Engine::UIText* barText = Label("Percent", card, "", ROW_WIDTH / 2 - 60, -62, 90, 28, 22, HudIcons::TEXT,
                                    Engine::TextAlign::LEFT, true);
    // Ties the bar to its percentage text. PrestigeManager receives this component further down,
    // not the slider itself.
    auto* progress = bar->gameObject()->AddComponent<SliderPercentageBar>();
    progress->mySlider = bar;
    progress->sliderText = barText->gameObject();

    auto* dailyGem = MakeBox("DailyGem", card, 0, -122, 300, 44);
    AddImage(dailyGem, Color::FromBytes(40, 120, 200, 200), 22, false);
    Icon("Gem", dailyGem, HudIcons::GEM, -118, 0, 36);
    KeyLabel("Label", dailyGem, "prestige_20gems", 20, 0, 230, 38, 22, HudIcons::TEXT,
          Engine::TextAlign::CENTER, true);

    // The button starts with the greyed sprite; PrestigeManager gets both sprites below so that it
    // can switch between them.
    RectTransform* travel = WideButton(card, "TravelButton", "settings_timemachine_button", 0, -200, 300, HudIcons::BUTTON_GREYED);
    Engine::Ref<SettingsMain> target(menu);
    // A tap brings up the sure screen and then its prestige panel. No points are banked at this
    // stage.
    Engine::Button* travelButton = TapButton(travel, [target] {
        if (SettingsMain* m = target.Get()) {
            m->SureScreen();
            m->OpenPrestigeSurePanel();
        }
    });

    BackButton(card, [target] {
        if (SettingsMain* m = target.Get()) m->OpenSettingsMain();
    });

    // Without a PrestigeManager the page still opens, with empty figures and a greyed travel
    // button. The text fields take game objects, while the button and the slider fields take
    // components.
    if (PrestigeManager* prestige = PrestigeManager::Instance) {
        prestige->prestigeGO = card->gameObject();
        prestige->prestigeDailyGemGO = dailyGem->gameObject();
        prestige->prestigeButton = travelButton;
        prestige->prestigeButtonImage = travel->gameObject();
        prestige->enabledPrestigeButtonImage = HudIcons::BUTTON_READY;
        prestige->disabledPrestigeButtonImage = HudIcons::BUTTON_GREYED;
        prestige->prestigeButtonSlider = progress;
        prestige->prestigeAmountText = gain->gameObject();
        prestige->currentIncomeText = current->gameObject();
        prestige->nextIncomeText = next->gameObject();
    }
}

// The sure screen: the trip starts only once the player confirms it here; no
// goes back to the time machine page.
void FillSureScreen(RectTransform* card, SettingsMain* menu) {
    auto* panel = MakeStretched("PrestigeSurePanel", card);
    Icon("Planet", panel, HudIcons::PLANET, 0, 150, 130);
    KeyLabel("Text", panel, "timemachine_sure_text", 0, 0, ROW_WIDTH, 150, 30, HudIcons::TEXT, Engine::TextAlign::CENTER);
    Engine::Ref<SettingsMain> target(menu);
    TapButton(WideButton(panel, "YesButton", "yes", -110, -170, 200, HudIcons::BUTTON_READY), [target] {
        // The menu and the manager are checked separately, so a confirmed trip still runs if the
        // menu has gone.
        SettingsMain* m = target.Get();
        if (m != nullptr) m->ClosePrestigeSurePanel();
        // The screen cannot be tapped away: without points to bank, back to the page.
        PrestigeManager* prestige = PrestigeManager::Instance;
        // Exactly 1 gathered is not enough: at 1 the player returns to the page, and above 1 the
        // trip starts. The panel has been closed by then in both cases.
        if (prestige != nullptr && prestige->prestigeGathered > 1) {
            prestige->PrestigeButton();
        } else if (m != nullptr) {
            m->OpenTimeMachine();
        }
    });
    auto* no = MakeBox("NoButton", panel, 110, -170, 200, 76);
    AddImage(no, ROW_COLOR, 38);
    KeyLabel("Label", no, "no", 0, 0, 170, 56, 30, HudIcons::TEXT, Engine::TextAlign::CENTER, true);
    // No closes the panel before reopening the page, just as Yes does, so the confirmation is not
    // left open behind it.
    TapButton(no, [target] {
        if (SettingsMain* m = target.Get()) {
            m->ClosePrestigeSurePanel();
            m->OpenTimeMachine();
        }
    });
    // Hidden only once it is complete; the menu shows it on request through prestigeSurePanel. The
    // menu is used directly here, so it must not be null.
    panel->gameObject()->SetActive(false);
    menu->prestigeSurePanel = panel->gameObject();
}

}  // namespace Ondara
