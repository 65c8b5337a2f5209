/*
 * Builds the lower part of the HUD and wires it to the components that run it. BuildBottomHud
 * creates the shared root, then a deploy object and a layout object, and hands their components to
 * the builders, which fill in buttons, images and positions. The small, big and advanced deploy
 * buttons all feed one DeployAstronautButton through BindDeploy, while the menu buttons call
 * MenuButtons. HudScene carries the shared results, so bottomHud and menu must be set before the
 * builders that use them run.
 */
#include <string>
#include <vector>

#include "Economy/Planets/StoryManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Hud/DeployAstronautButton.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/HudLayout.h"
#include "Interface/Hud/MenuButtons.h"
#include "Interface/Hud/MiniMaxiButton.h"
#include "Interface/Hud/MinimizeMaximize.h"
#include "Interface/Hud/RocketCapacityBarDisplay.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::TextAlign;

// Shown and hidden heights of the bar's centre. At 190 high it covers -960 to -770 when shown;
// hidden at -1160 its top lies at -1065, below the shown bar's lower edge.
constexpr float BAR_Y = -865;
constexpr float BAR_HIDDEN_Y = -1160;
// The same pair for the big deploy buttons, which start at the hidden height while the bar starts
// at the shown one.
constexpr float BIG_Y = -850;
constexpr float BIG_HIDDEN_Y = -1200;
constexpr float SLOT = 154;

// One slot of the bar: object name, icon, label key and the MenuButtons method that a tap calls. A
// null name marks the slot kept for the deploy button.
struct MenuEntry {
    const char* name;
    const char* icon;
    const char* label;
    void (MenuButtons::*toggle)();
};

// Builds one menu slot, 140 wide inside a pitch of 154, which leaves a gap of 14 between
// neighbours.
void AddMenuButton(Engine::RectTransform* bar, MenuButtons& menu, const MenuEntry& entry, float x) {
    auto* button = MakeBox(entry.name, bar, x, 0, SLOT - 14, 164);
    AddImage(button, Engine::Color::FromBytes(34, 44, 86, 235), 30);
    Icon("Icon", button, entry.icon, 0, 22, 76);
    KeyLabel("Label", button, entry.label, 0, -52, SLOT - 22, 40, 26, HudIcons::DIM_TEXT,
          TextAlign::CENTER, true);
    // The callbacks hold a Ref and check it on each use, so they do nothing once the menu is gone.
    Engine::Ref<MenuButtons> target(&menu);
    // Copied out because the entry lives in a list local to BuildBottomBar; a callback that kept a
    // reference to it would dangle after the build.
    auto toggle = entry.toggle;
    TapButton(
        button, [target, toggle] { if (MenuButtons* m = target.Get()) (m->*toggle)(); },
        [target] { if (MenuButtons* m = target.Get()) m->ButtonDownPhase(); },
        [target] { if (MenuButtons* m = target.Get()) m->ButtonUpPhase(); });
}

// Press and release of any deploy button go to the one deploy button.
void BindDeploy(Engine::Button* button) {
    // Down and up are bound separately, not as a click, because normal mode needs to know how long
    // the finger stays. The instance is looked up at press time, so the listeners can be added
    // while the deploy object is still inactive.
    button->onPointerDown.AddListener([] {
        if (DeployAstronautButton::Instance != nullptr) DeployAstronautButton::Instance->ButtonDownPhase();
    });
    button->onPointerUp.AddListener([] {
        if (DeployAstronautButton::Instance != nullptr) DeployAstronautButton::Instance->ButtonUpPhase();
    });
}

void BuildBottomBar(HudScene& hud, DeployAstronautButton& deploy, MinimizeMaximize& frame) {
    auto* bar = MakeBox("BottomBar", hud.bottomHud, 0, BAR_Y, 1080, 190);
    hud.bottomBar = bar;
    AddImage(bar, Engine::Color::FromBytes(12, 18, 42, 238), 0);
    AddImage(MakeBox("Edge", bar, 0, 95, 1080, 4), HudIcons::PANEL_EDGE, 0, false);
    // Hidden position first, then the shown one; the big buttons' records below keep the same
    // order.
    frame.bottomBarUIObject = {bar, {0, BAR_HIDDEN_Y}, {0, BAR_Y}};

    const std::vector<MenuEntry> entries = {
        {"ResearchButton", HudIcons::FLASK, "menu_research", &MenuButtons::ToggleResearchPanel},
        {"BoostsButton", HudIcons::BOLT, "menu_boosts", &MenuButtons::ToggleBoostPanel},
        {"TurretButton", HudIcons::TURRET, "menu_turret", &MenuButtons::ToggleTurretPanel},
        {nullptr, nullptr, nullptr, nullptr},
        {"ShopButton", HudIcons::SHOP, "menu_shop", &MenuButtons::ToggleUFOMarketPanel},
        {"LeaderboardButton", HudIcons::TROPHY, "menu_leaderboard", &MenuButtons::ToggleLeaderboardPanel},
        {"SettingsButton", HudIcons::GEAR, "menu_settings", &MenuButtons::ToggleSettingsPanel},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Centres seven slots on the bar: index 0 lands at -462, index 3 at 0 and index 6 at 462.
        const float x = -3 * SLOT + static_cast<float>(i) * SLOT;
        if (entries[i].name != nullptr) {
            AddMenuButton(bar, *hud.menu, entries[i], x);
            continue;
        }
        // The middle slot holds the small deploy button, raised over the bar.
        auto* small = MakeBox("SmallDeployButton", bar, x, 18, 176, 176);
        Engine::Image* smallImage = AddImage(small, Engine::Color::white());
        smallImage->sprite = HudIcons::DEPLOY_SMALL;
        // The tap action is empty because BindDeploy handles the press; an action here would come
        // on top of it.
        Engine::Button* smallButton = TapButton(small, {});
        // The button's own state transition is off, since DeployAstronautButton shows the locked
        // state by swapping sprites.
        smallButton->transition = Engine::Selectable::Transition::NONE;
        BindDeploy(smallButton);
        auto* placeholder = MakeBox("SmallDeployPlaceholder", bar, x, 18, 176, 176);
        placeholder->gameObject()->SetActive(false);
        // The same image is registered both as the advanced-mode button and as the normal-mode
        // icon, so SetAdvancedLook and SetNormalLook write to the same sprite.
        deploy.smallAstronautButton = smallImage;
        deploy.smallAstronautButtonComponent = smallButton;
        deploy.smallAstronautIconImage = smallImage;
        frame.smallAstronautButton = small->gameObject();
        frame.smallAstronautButtonPlaceholder = placeholder->gameObject();
    }
}

void BuildBigButtons(HudScene& hud, DeployAstronautButton& deploy, MinimizeMaximize& frame) {
    constexpr float WIDTH = 640;
    constexpr float HEIGHT = 190;
    auto* big = MakeBox("BigDeployButton", hud.bottomHud, 0, BIG_HIDDEN_Y, WIDTH, HEIGHT);
    // A transparent image over the full 640 by 190, so the button has one surface of its own
    // beneath the separate visible parts.
    Engine::Image* hit = AddImage(big, Engine::Color::clear());
    (void)hit;
    auto part = [&](const char* name, float x, float width, const char* sprite) {
        Engine::Image* image = AddImage(MakeBox(name, big, x, 0, width, HEIGHT), Engine::Color::white(), 0, false);
        image->sprite = sprite;
        return image;
    };
    // The end pieces are 190 squares centred at -225 and 225, and the middle is 450 wide between
    // those centres. Each end therefore reaches 95 units under the middle and leaves no seam.
    deploy.leftBackgroundImage = part("Left", -(WIDTH - HEIGHT) / 2, HEIGHT, HudIcons::DEPLOY_LEFT);
    deploy.rightBackgroundImage = part("Right", (WIDTH - HEIGHT) / 2, HEIGHT, HudIcons::DEPLOY_RIGHT);
    deploy.centerBackgroundImage = part("Center", 0, WIDTH - HEIGHT, HudIcons::DEPLOY_CENTER);
    deploy.tiledMidImage = part("Stripes", 0, WIDTH - HEIGHT, HudIcons::DEPLOY_STRIPES);
    deploy.bigAstronautIconImage = Icon("Astronaut", big, HudIcons::ASTRONAUT, -190, 8, 128);
    KeyLabel("Label", big, "deploy_button", 60, 8, 380, 110, 66, HudIcons::TEXT, TextAlign::CENTER, true);
    Engine::Button* bigButton = TapButton(big, {});
    bigButton->transition = Engine::Selectable::Transition::NONE;
    BindDeploy(bigButton);
    deploy.bigAstronautButton = big->gameObject();
    deploy.bigAstronautButtonComponent = bigButton;
    frame.bigButtonUIObject = {big, {0, BIG_HIDDEN_Y}, {0, BIG_Y}};

    // Takes the big button's exact place and size but starts inactive; ActivateHoldButton later
    // swaps the two.
    auto* advanced = MakeBox("AdvancedDeployButton", hud.bottomHud, 0, BIG_HIDDEN_Y, WIDTH, HEIGHT);
    Engine::Image* body = AddImage(advanced, Engine::Color::white());
    body->sprite = HudIcons::AUTO_BODY;
    Engine::Image* arrows = Icon("Arrows", advanced, HudIcons::AUTO_ICON, -200, 8, 110);
    KeyLabel("Label", advanced, "auto_deploy_button", 60, 8, 400, 110, 60, HudIcons::TEXT,
          TextAlign::CENTER, true);
    Engine::Button* advancedButton = TapButton(advanced, {});
    advancedButton->transition = Engine::Selectable::Transition::NONE;
    BindDeploy(advancedButton);
    advanced->gameObject()->SetActive(false);
    deploy.advancedBigAstronautButton = advanced->gameObject();
    // Order matters: the sprite lists are matched to these images by index, body first and arrows
    // second.
    deploy.advancedButtonImage = {body, arrows};
    deploy.advancedButtonSprites = {HudIcons::AUTO_BODY, HudIcons::AUTO_ICON};
    deploy.advancedButtonPassiveSprites = {HudIcons::AUTO_BODY_GREY, HudIcons::AUTO_ICON_GREY};
    frame.advancedBigButtonUIObject = {advanced, {0, BIG_HIDDEN_Y}, {0, BIG_Y}};
}

// Fills in the sprites that the locks switch between. The active ones repeat those the builders
// put on the images, so lifting a lock brings back the starting look; a new sprite has to be
// changed in both places.
void SetDeploySprites(DeployAstronautButton& deploy) {
    deploy.customAstronautButtonSprite = HudIcons::AUTO_SMALL;
    deploy.customAstronautButtonDisabledSprite = HudIcons::AUTO_SMALL_GREY;
    deploy.astronautButton = HudIcons::DEPLOY_SMALL;
    deploy.greyAstronautButton = HudIcons::DEPLOY_SMALL_GREY;
    deploy.astronautIcon = HudIcons::ASTRONAUT;
    deploy.greyAstronautIcon = HudIcons::ASTRONAUT_GREY;
    deploy.tiledMid = HudIcons::DEPLOY_STRIPES;
    deploy.greyTiledMid = HudIcons::DEPLOY_STRIPES_GREY;
    deploy.leftBackground = HudIcons::DEPLOY_LEFT;
    deploy.greyLeftBackground = HudIcons::DEPLOY_LEFT_GREY;
    deploy.centerBackground = HudIcons::DEPLOY_CENTER;
    deploy.greyCenterBackground = HudIcons::DEPLOY_CENTER_GREY;
    deploy.rightBackground = HudIcons::DEPLOY_RIGHT;
    deploy.greyRightBackground = HudIcons::DEPLOY_RIGHT_GREY;
}

// The rocket's load: a short track that fills from its left, a rocket riding over it.
void BuildRocketBar(HudScene& hud) {
    // The fill is far wider than the track and the mask cuts it down: 136 / 0.172 is about 791
    // units, of which only the middle 136 can be seen.
    constexpr float TRACK = 136;
    constexpr float VISIBLE_SHARE = 0.172f;
    auto* widget = Pill("RocketLoad", hud.bottomHud, -410, -660, 230, 170, HudIcons::PANEL);
    auto* holder = MakeBox("Bar", widget, 0, -95, 230, 10);
    auto* track = MakeBox("Track", holder, 0, 70, TRACK, 22);
    AddImage(track, Engine::Color::FromBytes(8, 12, 30, 230), 11, false);
    track->gameObject()->AddComponent<Engine::Mask>();
    Engine::Image* fill = AddImage(MakeBox("Fill", track, 0, 0, TRACK / VISIBLE_SHARE, 22), HudIcons::ACCENT, 0, false);
    fill->type = Engine::Image::Type::FILLED;
    // The empty position. The fill's left edge is at about -395, and 0.414 of 791 is about 327, so
    // the filled part ends at -68, the track's left edge. The bar would look full at 0.586, where
    // the fill reaches 68.
    fill->fillAmount = 0.414f;
    // Starts at x -68, level with the end of the empty fill.
    Engine::Image* rocket = Icon("Rocket", holder, HudIcons::ROCKET, -68, 110, 62);
    auto* display = widget->gameObject()->AddComponent<RocketCapacityBarDisplay>();
    display->capacityBar = fill;
    display->rocketImage = rocket->rectTransform();
}

}  // namespace

// Entry point for the bottom HUD; hud.hudCanvas must already exist, as everything here is placed
// beneath it.
void BuildBottomHud(HudScene& hud) {
    auto* bottom = MakeStretched("BottomHud", hud.hudCanvas);
    hud.bottomHud = bottom;
    hud.menu = bottom->gameObject()->AddComponent<MenuButtons>();
    bottom->gameObject()->AddComponent<MenuButtonAnims>();

    // The deploy button and the layout switch wake once their objects are in place.
    auto* deployObject = Engine::GameObject::Create("DeployAstronautButton", bottom->transform());
    // Deactivated before the component is added, so the component does not wake while its
    // references are still empty.
    deployObject->SetActive(false);
    auto* deploy = deployObject->AddComponent<DeployAstronautButton>();
    auto* frameObject = Engine::GameObject::Create("MinimizeMaximize", bottom->transform());
    frameObject->SetActive(false);
    auto* frame = frameObject->AddComponent<MinimizeMaximize>();

    // The builders need hud.bottomHud, and BuildBottomBar also dereferences hud.menu, so both are
    // assigned above.
    BuildRocketBar(hud);
    BuildBigButtons(hud, *deploy, *frame);
    BuildBottomBar(hud, *deploy, *frame);
    // Done before activation, so a lock applied as soon as the button wakes finds its sprites set.
    SetDeploySprites(*deploy);

    auto* switchRect = MakeBox("MiniMaxiSwitch", bottom, 470, -690, 96, 96);
    AddImage(switchRect, HudIcons::PANEL, 48);
    Engine::Image* chevron = Icon("Chevron", switchRect, HudIcons::CHEVRON_UP, 0, 0, 64);
    auto* switcher = switchRect->gameObject()->AddComponent<MiniMaxiButton>();
    switcher->switchButtonImage = chevron;
    switcher->minimizeSprite = HudIcons::CHEVRON_DOWN;
    switcher->maximizeSprite = HudIcons::CHEVRON_UP;
    switcher->_shouldMinimize = false;  // the HUD starts minimised: the first tap maximises
    Engine::Ref<MiniMaxiButton> target(switcher);
    TapButton(switchRect, [target] { if (MiniMaxiButton* s = target.Get()) s->MiniMaxiCommander(); });
    hud.switcher = switcher;

    deployObject->SetActive(true);
    frameObject->SetActive(true);
    hud.deploy = deploy;
    hud.frame = frame;
    // BottomBarShown reads this reference; while it is unset, a held deploy button sends nothing
    // beyond its first request.
    if (StoryManager* story = StoryManager::Instance) story->MainUIBottomBar = hud.bottomBar->gameObject();
}

}  // namespace Ondara
