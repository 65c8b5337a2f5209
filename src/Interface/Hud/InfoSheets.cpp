/*
 * Fills explanation panels from a table and makes the round buttons that open them. Build looks up
 * each panel's card by name and FillSheet lays out icon, texts and close button on it. Opening and
 * closing both run through a MenuButtons component added to the tapped button itself, reached by a
 * member function pointer.
 */
#include "Interface/Hud/InfoSheets.h"

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Settings/SettingsPageParts.h"

namespace Ondara::InfoSheets {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;

// The panel's card is 492 x 700 on a 540 x 960 window (one unit per pixel).
constexpr float TEXT_WIDTH = 420;

// One row of the table: the panel to fill, what it shows, and the MenuButtons method its close
// button calls.
struct Sheet {
    const char* panel;
    const char* icon;
    const char* titleKey;
    const char* textKey;
    void (MenuButtons::*close)();
};

// Positions are offsets within the card, the button sitting lowest at -250. The disk is 150 wide
// with a corner radius of 75, which makes it a circle.
void FillSheet(RectTransform* card, const Sheet& sheet) {
    auto* disk = MakeBox("IconDisk", card, 0, 190, 150, 150);
    AddImage(disk, Color::FromBytes(30, 40, 82), 75, false);
    Icon("Icon", disk, sheet.icon, 0, 0, 110);
    KeyLabel("Title", card, sheet.titleKey, 0, 70, TEXT_WIDTH, 64, 40, HudIcons::TEXT, Engine::TextAlign::CENTER, true);
    KeyLabel("Text", card, sheet.textKey, 0, -60, TEXT_WIDTH, 170, 28, HudIcons::DIM_TEXT, Engine::TextAlign::CENTER);
    auto* button = MakeBox("CloseButton", card, 0, -250, 240, 80);
    AddImage(button, HudIcons::ACCENT, 40);
    KeyLabel("Label", button, "close", 0, 0, 200, 60, 32, Color::FromBytes(16, 20, 40), Engine::TextAlign::CENTER, true);
    auto* handlers = button->gameObject()->AddComponent<MenuButtons>();
    Engine::Ref<MenuButtons> target(handlers);
    // Copied out of the sheet because the table is local to Build, while the tap handler runs long
    // after it is gone.
    const auto close = sheet.close;
    TapButton(button, [target, close] {
        if (MenuButtons* m = target.Get()) (m->*close)();
    });
}

}  // namespace

void Build() {
    const std::vector<Sheet> sheets = {
        {"maxshipping", HudIcons::TRUCK, "transportation_1_maxrate", "info_maxshippingrate", &MenuButtons::MaxShippingClose},
        {"fleetsize", HudIcons::TRUCK, "transportation_1_fleetsize", "info_fleetsize", &MenuButtons::FleetSizeClose},
        {"astromulti", HudIcons::ASTRONAUT, "info_astromulti_title", "info_astromulti", &MenuButtons::AstroMultiClose},
        {"countdown", HudIcons::ROCKET, "epic_name_Rocket Multiplier", "info_countdown", &MenuButtons::CountdownClose},
        {"comingsoon", HudIcons::HOUSE, "info_comingsoon_title", "info_comingsoon", &MenuButtons::ComingSoonClose},
    };
    for (const Sheet& sheet : sheets) {
        // A panel that has no card is skipped and the remaining sheets are still filled.
        if (RectTransform* card = SettingsPageParts::Card(sheet.panel)) FillSheet(card, sheet);
    }
}

void AddInfoButton(RectTransform* parent, const std::string& name, float x, float y, float size,
                   void (MenuButtons::*open)()) {
    auto* button = MakeBox(name, parent, x, y, size, size);
    // Half the size as radius keeps the button round at any size: 40 gives a radius of 20 and a
    // mark of 28.
    AddImage(button, Color::FromBytes(60, 74, 130), size / 2);
    Icon("Mark", button, HudIcons::QUESTION_MARK, 0, 0, size * 0.7f);
    auto* handlers = button->gameObject()->AddComponent<MenuButtons>();
    Engine::Ref<MenuButtons> target(handlers);
    // The component is looked up through the Ref at each tap, and a null result makes the tap do
    // nothing.
    TapButton(button, [target, open] {
        if (MenuButtons* m = target.Get()) (m->*open)();
    });
}

}  // namespace Ondara::InfoSheets
