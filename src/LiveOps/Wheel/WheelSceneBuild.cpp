/*
 * Builds the wheel feature in code: a manager object, a hidden panel on its own canvas and a
 * hidden badge in the HUD's event column. AddWheelToGameScene registers the pictures, then fills
 * the manager while its object is inactive, and activates it last. The builders share state
 * through the manager and the panel display, storing in them the objects they will later drive.
 * BuildWheel must run before the spin animator is added, because it creates the circle that turns.
 * Taps go back to the manager or display through weak references that are checked on each tap.
 */
#include "LiveOps/Wheel/WheelSceneBuild.h"

#include <string>

#include "Economy/Research/EpicResearchManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/World/Animator.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Interface/Components/PanelCloseButton.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "LiveOps/Rewards/RewardsIcons.h"
#include "LiveOps/Shop/ShopUIButtons.h"
#include "LiveOps/SpecialEvents/EventPictures.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "LiveOps/Wheel/WheelOfFortuneManager.h"
#include "LiveOps/Wheel/WheelOfFortunePanelDisplay.h"
#include "LiveOps/Wheel/WheelPictures.h"

namespace Ondara::WheelOfFortune {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace PanelLook;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;
using RewardType = WheelSlice::RewardType;
using GemLevel = WheelSlice::GemLevel;

// Over the HUD and the named panels, under the shop's claims and the ads.
constexpr int WHEEL_SORTING_ORDER = 33;
// The wheel's own units (a slice's wedge reaches 250), scaled by wheelSize onto the panel.
constexpr float RADIUS = 250;
// Height of the wheel's centre above the card's centre. The rim reaches 285 units out and the spin
// count's top edge is at -182, so a wheelSize above about 1.5 would make the two overlap.
constexpr float WHEEL_Y = 250;
// The badge inside is 10 lower than its row, which leaves a gap between neighbours in the column.
constexpr float ROW_HEIGHT = 120;
constexpr float BADGE_WIDTH = 191;

const Color FESTIVE = Color::FromBytes(170, 30, 45, 235);
const Color SEPARATOR = Color::FromBytes(255, 214, 110);

// Chance, index and weight keep their defaults here (100, 0 and 0). Kinds that pass no level are
// stored as Low.
WheelSlice Slice(const std::string& icon, const char* description, RewardType type, GemLevel level = GemLevel::Low) {
    WheelSlice slice;
    slice.sliceIcon = icon;
    slice.sliceDescription = description;
    slice.rewardType = type;
    slice.gemLevel = level;
    return slice;
}

// Takes the first Astroclicker research entry that has an image, skipping null items. The lookup
// happens once, while the slices are being made, so a research list filled later does not change
// the slice; with no manager or no match the astronaut icon stands in.
std::string AstroclickerPicture() {
    if (const EpicResearchManager* epic = EpicResearchManager::Instance) {
        for (const auto& tier : epic->tierList) {
            for (const auto& item : tier.tierSpec) {
                if (item != nullptr && item->eResearchName == "Astroclicker" && !item->eResearchImage.empty()) return item->eResearchImage;
            }
        }
    }
    return HudIcons::ASTRONAUT;
}

// One slice of each kind and level, the kinds taking turns round the wheel.
std::vector<WheelSlice> DefaultSlices() {
    // Position in this list is the slice's place on the wheel, counted from the top. No two
    // neighbours share a kind, and that holds across the join too, where the last vault meets the
    // first gem slice. Keep both in mind when adding or moving an entry.
    return {Slice(HudIcons::GEM, "wheel_slice_gems", RewardType::Gem, GemLevel::Low),
            Slice(WheelPictures::SPIN, "wheel_spins", RewardType::SpinEarning),
            Slice(Shop::DailyRewards::RewardsIcons::VAULT, "ufostore_gemcollector", RewardType::PiggyBank, GemLevel::Low),
            Slice(HudIcons::GEM, "wheel_slice_gems", RewardType::Gem, GemLevel::Mid),
            Slice(Shop::DailyRewards::RewardsIcons::VAULT, "ufostore_gemcollector", RewardType::PiggyBank, GemLevel::Mid),
            Slice(AstroclickerPicture(), "epic_name_Astroclicker", RewardType::AstroClicker),
            Slice(HudIcons::GEM, "wheel_slice_gems", RewardType::Gem, GemLevel::High),
            Slice(Shop::DailyRewards::RewardsIcons::VAULT, "ufostore_gemcollector", RewardType::PiggyBank, GemLevel::High)};
}

// Setting both anchors to one point gives the rectangle a fixed size, so it does not stretch with
// its parent. Callers set the position afterwards, since it is measured from this anchor to this
// pivot.
RectTransform* Anchored(RectTransform* rect, Engine::Vector2 anchor, Engine::Vector2 pivot) {
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    return rect;
}

// The mould every slice is cloned from: a root growing out of the wheel's
// centre, its wedge, icon and amount near the rim.
Engine::GameObject* SliceTemplate(RectTransform* parent) {
    auto* root = MakeBox("WheelSlice", parent, 0, 0, 144, 213);
    // With the pivot at the bottom middle and placed on the centre, rotating a clone swings it
    // round the wheel like a clock hand.
    root->SetPivot({0.5f, 0});
    root->SetAnchoredPosition({0, 0});
    auto* view = root->gameObject()->AddComponent<WheelSliceView>();
    // Every reference stored in the view must point inside this root: OnCloned maps each one to
    // the clone's own child. A new reference added to the view needs a line there as well, or
    // clones would keep pointing at the mould.
    view->parentTransform = root;
    auto* background = Anchored(MakeBox("Background", root, 0, 0, RADIUS, RADIUS), {0.5f, 0}, {0.5f, 0});
    background->SetAnchoredPosition({0, 0});
    view->background = AddImage(background, Color::white(), 0, false);
    // Icon and amount keep their distance from the centre whatever the root's size.
    auto* icon = Anchored(MakeBox("Icon", root, 0, 0, 80, 80), {0.5f, 0}, {0.5f, 0.5f});
    // The icon covers 148 to 228 from the centre and the amount 98 to 142, so they do not touch
    // and both stay within the wedge's 250.
    icon->SetAnchoredPosition({0, 188});
    view->icon = AddImage(icon, Color::white(), 0, false);
    auto* amount = Label("Amount", root, "", 0, 0, 92, 44, 34, HudIcons::TEXT, TextAlign::CENTER, true);
    Anchored(RectTransform::Of(amount->gameObject()), {0.5f, 0}, {0.5f, 0.5f})->SetAnchoredPosition({0, 120});
    view->rewardAmount = amount;
    // The description shows on the claim panel; on the wheel it would crowd the slice.
    auto* description = Label("Description", root, "", 0, 0, 140, 30, 22, HudIcons::TEXT, TextAlign::CENTER);
    description->gameObject()->SetActive(false);
    view->description = description;
    // The mould itself stays hidden, so a clone has to be activated before it shows.
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

Engine::GameObject* SeparatorTemplate(RectTransform* parent) {
    // Like a slice, the line pivots at its lower end on the wheel's centre, so turning it points
    // it along a boundary between slices.
    auto* line = Anchored(MakeBox("Separator", parent, 0, 0, 7, RADIUS), {0.5f, 0.5f}, {0.5f, 0});
    line->SetAnchoredPosition({0, 0});
    AddImage(line, SEPARATOR, 3, false);
    line->gameObject()->SetActive(false);
    return line->gameObject();
}

Engine::Button* LabelButton(const std::string& name, RectTransform* parent, float x, float y, float width, float height, Color color,
                            const std::string& key, std::function<void()> click) {
    auto* rect = MakeBox(name, parent, x, y, width, height);
    AddImage(rect, color, height / 2.5f);
    // An empty key makes a button without a label. The text box is 40 narrower and 30 lower than
    // the button: 380 by 100 for the 420 by 130 claim button.
    if (!key.empty()) KeyLabel("Label", rect, key, 0, 0, width - 40, height - 30, 46, DARK_TEXT, TextAlign::CENTER, true);
    return TapButton(rect, std::move(click));
}

void BuildWheel(WheelOfFortuneManager& manager, RectTransform* card) {
    auto* wheel = MakeBox("Wheel", card, 0, WHEEL_Y, 2 * RADIUS, 2 * RADIUS);
    // Scaling the parent resizes rim, slices, hub and pointer together, so the sizes below stay in
    // wheel units.
    wheel->transform()->SetLocalScale({manager.wheelSize, manager.wheelSize, 1});
    manager.wheelOfFortuneTransform = wheel;
    AddImage(MakeBox("Rim", wheel, 0, 0, 2 * RADIUS + 70, 2 * RADIUS + 70), Color::white(), 0, false)->sprite = WheelPictures::RIM;
    // Only what hangs under the circle turns during a spin. Rim, hub and pointer are its siblings
    // and stay still. Creation order is also drawing order: the rim lies under the slices, the hub
    // and pointer over them.
    auto* circle = MakeBox("Circle", wheel, 0, 0, 2 * RADIUS, 2 * RADIUS);
    manager.wheelCircleTransform = circle;
    manager.wheelSlicesParentTransform = MakeBox("Slices", circle, 0, 0, 2 * RADIUS, 2 * RADIUS);
    manager.wheelSeparatorsParentTransform = MakeBox("Separators", circle, 0, 0, 2 * RADIUS, 2 * RADIUS);
    auto* moulds = MakeBox("Templates", wheel, 0, 0, 2 * RADIUS, 2 * RADIUS);
    manager.wheelSliceTemplate = SliceTemplate(moulds);
    manager.wheelSeparatorTemplate = SeparatorTemplate(moulds);
    AddImage(MakeBox("Hub", wheel, 0, 0, 86, 86), Color::white(), 0, false)->sprite = WheelPictures::HUB;
    // The pointer marks where slice 0 is drawn: straight up.
    AddImage(MakeBox("Pointer", wheel, 0, RADIUS + 22, 70, 90), Color::white(), 0, false)->sprite = WheelPictures::POINTER;
}

void BuildClaimPanel(WheelOfFortunePanelDisplay& panel, RectTransform* canvas) {
    // Stretched over the whole panel and built after the card, this dim layer covers the wheel and
    // its buttons while a reward waits to be claimed. It is a child of the panel, so hiding the
    // panel hides it too.
    auto* claim = MakeStretched("RewardClaimPanel", canvas);
    AddImage(claim, POPUP_DIM, 0, true);
    auto* card = MakeBox("Card", claim, 0, 0, 800, 860);
    AddImage(card, CARD, 40, true);
    KeyLabel("Title", card, "wheel_you_won", 0, 330, 700, 90, 64, HudIcons::ACCENT, TextAlign::CENTER, true);
    auto* disk = MakeBox("Disk", card, 0, 110, 300, 300);
    AddImage(disk, DISK, 150, false);
    panel.rewardIcon = Icon("Icon", disk, "", 0, 0, 220);
    panel.rewardAmountText = Label("Amount", card, "", 0, -110, 700, 90, 72, HudIcons::TEXT, TextAlign::CENTER, true);
    panel.rewardDescriptionText = Label("Description", card, "", 0, -195, 700, 60, 40, SOFT_TEXT, TextAlign::CENTER);
    // The click holds a weak reference, so a tap that arrives after the display is gone does
    // nothing.
    Engine::Ref<WheelOfFortunePanelDisplay> target(&panel);
    LabelButton("ClaimButton", card, 0, -330, 420, 130, BUY, "rewarded_ad_claim", [target] {
        if (WheelOfFortunePanelDisplay* display = target.Get()) display->GiveRewardedIndex();
    });
    panel.rewardClaimPanel = claim->gameObject();
    claim->gameObject()->SetActive(false);
}

void BuildControls(WheelOfFortunePanelDisplay& panel, WheelOfFortuneManager& manager, RectTransform* card) {
    Engine::Ref<WheelOfFortunePanelDisplay> target(&panel);
    Engine::Ref<WheelOfFortuneManager> wheel(&manager);

    auto* count = Pill("SpinCount", card, 0, -220, 300, 76, HudIcons::PANEL);
    Icon("Icon", count, WheelPictures::SPIN, -100, 0, 56);
    panel.spinCountText = Label("Count", count, "", 30, 0, 180, 60, 44, HudIcons::GOLD, TextAlign::CENTER, true);

    auto* spin = MakeBox("SpinButton", card, 0, -350, 420, 140);
    // The two faces lie on top of each other and the display shows one at a time; the active one
    // is on at first.
    auto* active = MakeStretched("Active", spin);
    AddImage(active, HudIcons::ACCENT, 56, false);
    KeyLabel("Label", active, "wheel_spin_button", 0, 0, 380, 110, 64, DARK_TEXT, TextAlign::CENTER, true);
    auto* disabled = MakeStretched("Disabled", spin);
    AddImage(disabled, BUY_GREYED, 56, false);
    KeyLabel("Label", disabled, "wheel_spin_button", 0, 0, 380, 110, 64, HudIcons::DIM_TEXT, TextAlign::CENTER, true);
    disabled->gameObject()->SetActive(false);
    // The faces ignore touches. This clear image on the parent catches them, so the touch area
    // stays the same whichever face is shown.
    AddImage(spin, Color::clear(), 0, true);
    auto* spinButton = spin->gameObject()->AddComponent<Engine::Button>();
    spinButton->transition = Engine::Selectable::Transition::NONE;
    panel.spinButton = spinButton;
    panel.activeSpinButton = active->gameObject();
    panel.disabledSpinButton = disabled->gameObject();
    auto* pressAnim = spin->gameObject()->AddComponent<Engine::Animator>();
    pressAnim->AddState({"SpinButtonPressAnim", 0.3f, false});
    panel.spinButtonAnimationController = pressAnim;

    panel.freeDailyCounterText = Label("FreeDaily", card, "", 0, -462, 800, 56, 40, HudIcons::TEXT, TextAlign::CENTER, true);

    auto* extra = MakeBox("ExtraSpinButton", card, 0, -575, 600, 120);
    AddImage(extra, HudIcons::CYAN, 44);
    panel.adImage = Icon("AdIcon", extra, HudIcons::VIDEO, -230, 0, 70);
    // The display gets the icon names as well as the image, so it can change the picture without
    // knowing where the icons come from.
    panel.adIcon = HudIcons::VIDEO;
    panel.premiumIcon = HudIcons::BADGE;
    panel.disabledPremiumIcon = HudIcons::BUTTON_GREYED;
    panel.extraSpinCounterText = Label("Counter", extra, "", 40, 0, 480, 80, 42, DARK_TEXT, TextAlign::CENTER, true);
    panel.extraSpinButton = TapButton(extra, [target] {
        if (WheelOfFortunePanelDisplay* display = target.Get()) display->ExtraSpinRewardADTrigger();
    });

    // The jump-start pack's advert: its spins, gems and solar panel for less.
    auto* pack = Pill("SpecialPack", card, 0, -760, 920, 200, FESTIVE);
    Icon("Gift", pack, EventPictures::GIFT, -380, 10, 120);
    panel.specialPackDescription1Text = Label("Spins", pack, "", -130, 50, 330, 50, 36, HudIcons::TEXT, TextAlign::LEFT, true);
    panel.specialPackDescription2Text = Label("Gems", pack, "", -130, 0, 330, 50, 36, HudIcons::TEXT, TextAlign::LEFT, true);
    panel.specialPackDescription3Text = Label("Solar", pack, "", -130, -50, 330, 50, 36, HudIcons::TEXT, TextAlign::LEFT, true);
    panel.specialPackDiscountText = Label("Discount", pack, "", 130, 0, 150, 120, 40, HudIcons::GOLD, TextAlign::CENTER, true);
    panel.specialPackDiscountText->richText = true;
    // A clear sheet over the whole advert opens the offers. The buy button is made after it and so
    // lies above it; in the other order the sheet would take the buy button's taps.
    auto* open = MakeStretched("OpenPack", pack);
    AddImage(open, Color::clear(), 0, true);
    panel.activeSpecialPackButton = TapButton(open, [] { Shop::ShopUIButtons::OpenSpecialPacksOffers(); });
    panel.buySpecialPackButton = LabelButton("BuyPack", pack, 330, 0, 200, 110, BUY, "pack_buy", [target] {
        if (WheelOfFortunePanelDisplay* display = target.Get()) display->BuyJumpStartXMasPack();
    });

    panel.closePanelButton = CloseCross(card, 430, 840, 100, [wheel] {
        if (WheelOfFortuneManager* shown = wheel.Get()) shown->CloseWheelOfFortunePanel();
    });
}

WheelOfFortunePanelDisplay* BuildPanel(WheelOfFortuneManager& manager) {
    auto* canvas = MakeCanvas("WheelOfFortuneCanvas", WHEEL_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    auto* root = MakeStretched("WheelOfFortunePanel", canvas);
    AddImage(root, POPUP_DIM, 0, true);
    auto* card = MakeBox("Card", root, 0, 0, 1020, 1840);
    AddImage(card, CARD, 48, true);
    KeyLabel("Title", card, "wheel_title", 0, 830, 760, 100, 72, HudIcons::GOLD, TextAlign::CENTER, true);
    // The display is added before the builders run because they write their widgets straight into
    // it.
    auto* display = root->gameObject()->AddComponent<WheelOfFortunePanelDisplay>();
    BuildWheel(manager, card);
    // The animator sits on the circle, not the wheel, so that the pointer does not turn with the
    // slices.
    auto* turn = manager.wheelCircleTransform->gameObject()->AddComponent<Engine::Animator>();
    turn->AddState({"WheelSpinAnim", 8, false});
    display->spinAnimationController = turn;
    BuildControls(*display, manager, card);
    // The claim panel gets the panel's root as its parent, not the card, so its dim layer reaches
    // the screen's edges.
    BuildClaimPanel(*display, RectTransform::Of(root->gameObject()));
    manager.wheelOfFortuneDisplayObject = root->gameObject();
    root->gameObject()->SetActive(false);
    return display;
}

// The wheel's row of the HUD's event column, its badge slid out of sight until Christmas brings it in.
void BuildBadge(WheelOfFortuneManager& manager) {
    SpecialEventManager* events = SpecialEventManager::Instance;
    Engine::LayoutGroup* column = events != nullptr ? events->UILeftVerticalLayoutGroup.Get() : nullptr;
    // Without the events manager or its column there is no badge, and the manager's badge fields
    // stay unset. The panel is already built by then.
    if (column == nullptr) return;
    auto* columnRect = RectTransform::Of(column->gameObject());
    auto* row = MakeBox("WheelOfFortuneBadge", columnRect, 0, 0, columnRect->sizeDelta().x, ROW_HEIGHT);
    // Under the Christmas badge, whose slide brings this one in.
    if (Engine::Transform* christmas = columnRect->transform()->Find("ChristmasBadge")) {
        row->transform()->SetSiblingIndex(christmas->GetSiblingIndex() + 1);
    }
    auto* group = row->gameObject()->AddComponent<Engine::LayoutGroup>();
    group->childControlCrossSize = false;
    group->crossAlignStart = true;
    group->padding.left = SpecialEventManager::WHEEL_HIDDEN_PADDING;
    // The group stays disabled and is laid out once by the Rebuild below, which must come after
    // the badge has been added and the padding set.
    group->SetEnabled(false);
    auto* badge = Pill("Badge", row, 0, 0, BADGE_WIDTH, ROW_HEIGHT - 10, FESTIVE);
    Icon("Wheel", badge, EventPictures::WHEEL, 0, 0, 96);
    // The dot's centre is at (73.5, 37) from the badge's middle, which puts its right edge 5
    // inside the badge and its top edge 1 inside.
    auto* dot = MakeBox("NotifyDot", badge, BADGE_WIDTH / 2 - 22, (ROW_HEIGHT - 10) / 2 - 18, 34, 34);
    manager.wheelOfFortuneBadgeNotifyIcon = AddImage(dot, Color::FromBytes(235, 40, 50), 17, false);
    dot->gameObject()->SetActive(false);
    auto* image = badge->gameObject()->GetComponent<Engine::Image>();
    image->raycastTarget = true;
    Engine::Ref<WheelOfFortuneManager> target(&manager);
    TapButton(badge, [target] {
        if (WheelOfFortuneManager* wheel = target.Get()) wheel->OpenWheelOfFortunePanel();
    })->transition = Engine::Selectable::Transition::NONE;
    // Badge and row are switched off separately, so both must be switched on before the badge can
    // be seen.
    badge->gameObject()->SetActive(false);
    group->Rebuild();
    // Out of Christmas the row takes no room in the column.
    row->gameObject()->SetActive(false);
    manager.wheelOfFortuneBadge = image;
    events->wheelOfFortuneBadge = badge->gameObject();
}

}  // namespace

void AddWheelToGameScene(Engine::Transform* root) {
    HudIcons::RegisterAll();
    Shop::DailyRewards::RewardsIcons::RegisterAll();
    EventPictures::RegisterAll();
    WheelPictures::RegisterAll();
    auto* object = Engine::GameObject::Create("WheelOfFortuneManager", root);
    // Kept inactive until slices, panel and badge are in place, so that nothing started by
    // activation meets a half-filled manager.
    object->SetActive(false);
    auto* manager = object->AddComponent<WheelOfFortuneManager>();
    manager->wheelSlices = DefaultSlices();
    manager->wheelOfFortunePanelDisplay = BuildPanel(*manager);
    BuildBadge(*manager);
    object->SetActive(true);
    // The video closes frames after it was asked for: the reward reaches the wheel as it stands then.
    RewardedAdManager::SetRewardHandler(RewardedAdType::WheelOfFortune, [] {
        if (WheelOfFortuneManager::Instance != nullptr) WheelOfFortuneManager::Instance->GiveExtraSpinReward();
    });
}

}  // namespace Ondara::WheelOfFortune
