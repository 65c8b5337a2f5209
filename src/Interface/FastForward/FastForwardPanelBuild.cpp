/*
 * Creates the fast-forward widgets in code and stores those ReBootManager has to drive in the
 * manager's own fields. BuildFastForwardPanels registers the pictures first, then hands over the
 * sprite names and runs the builders one by one; a builder whose panel or badge is missing leaves
 * its fields untouched. Amounts and hours start as empty texts. The animators here move nothing
 * themselves: a FastForwardAnimationPose reads each one and poses the picture. Taps and animation
 * events go back to ReBootManager through its Instance.
 */
#include "Interface/FastForward/FastForwardPanelBuild.h"

#include <functional>
#include <string>

#include "Economy/FastForward/ReBootManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/World/Animator.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Interface/Ads/RewardClaimCard.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/FastForward/FastForwardAnimationPose.h"
#include "Interface/FastForward/FastForwardSprites.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Animator;
using Engine::RectTransform;
using Engine::TextAlign;
namespace S = FastForwardSprites;

// Over the panels, as the other claim cards.
constexpr int CLAIM_SORTING_ORDER = 40;

// Wraps a manager method as a tap handler. Instance is looked up at the tap, not when the button
// is built, so a tap without a manager does nothing.
std::function<void()> Call(void (ReBootManager::*action)()) {
    return [action] {
        if (ReBootManager* manager = ReBootManager::Instance) (manager->*action)();
    };
}

// "Empty" at rest, and one looping state per step.
Animator* StepAnimator(Engine::GameObject* holder, const std::string (&states)[3], float length) {
    auto* animator = holder->AddComponent<Animator>();
    animator->AddState({"Empty", 1, true});
    // The names must be ones StepOf in FastForwardAnimationPose knows; with another name the
    // picture would stay in its rest pose while the state plays.
    for (const std::string& state : states) animator->AddState({state, length, true});
    return animator;
}

// Adds the pose to holder, which need not be the object it moves. The template only spares the
// callers a type name: kind has to be a FastForwardAnimationPose::Kind for the assignment to
// compile.
template <typename Kind>
void Pose(Engine::GameObject* holder, Kind kind, Animator* animator, Engine::Transform* target) {
    auto* pose = holder->AddComponent<FastForwardAnimationPose>();
    pose->kind = kind;
    pose->animator = animator;
    pose->target = target;
}

// An amount with its picture before it, centred as a pair.
Engine::UIText* AmountRow(const std::string& name, RectTransform* parent, float y, const char* sprite, Engine::Color color, float size) {
    // Everything scales with the font size: 58 gives a row 92.8 high and an icon of 81.2. The text
    // box starts at 60 - 300 = -240, just right of the icon's edge near -259. Only the text is
    // returned, since the icon never changes.
    auto* row = MakeBox(name, parent, 0, y, 760, size * 1.6f);
    Icon("Icon", row, sprite, -300, 0, size * 1.4f);
    return Label("Amount", row, "", 60, 0, 600, size * 1.5f, size, color, TextAlign::LEFT, true);
}

// A green claim button whose picture follows the ladder, with the ad (or premium) icon.
Engine::Button* ClaimButton(const std::string& name, RectTransform* parent, float y, const std::string& key,
                            Engine::Ref<Engine::GameObject>& image, Engine::Ref<Engine::GameObject>& adIcon) {
    auto* rect = MakeBox(name, parent, 0, y, 560, 140);
    Engine::Image* look = AddImage(rect, Engine::Color::white());
    look->sprite = HudIcons::BUTTON_READY;
    KeyLabel("Label", rect, key, 50, 4, 400, 96, 50, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    // Both references are written straight into the manager's fields: adIcon is the small icon,
    // image the button's root object, which carries the background picture.
    adIcon = Icon("AdIcon", rect, HudIcons::VIDEO, -200, 4, 86)->gameObject();
    image = rect->gameObject();
    // The popup and the tab page share this handler, so a claim takes the same path from either
    // button.
    return TapButton(rect, Call(&ReBootManager::PortalOkButton));
}

// A panel's content under its title; null root when the panel is missing.
PanelContent TitledContent(GameSceneManager& navigator, const std::string& panel, const std::string& rootName, const std::string& titleKey) {
    const PanelContent card = PanelContentRoot(navigator, panel, rootName);
    // Callers must test root themselves before building on; the card comes back either way.
    // Heights count from the card's centre, so height / 2 is its top edge and the title sits 90
    // below it.
    if (card.root != nullptr) {
        KeyLabel("Title", card.root, titleKey, 0, card.height / 2 - 90, 860, 100, 64, HudIcons::TEXT, TextAlign::CENTER, true);
    }
    return card;
}

// Builds the popup from top to bottom: clock with speed tail, hours label, amounts, claim button.
// Three animators work here, one for the clock, one for the label's beat and one on the root for
// the swell after a claim.
void BuildInfoPopup(GameSceneManager& navigator, ReBootManager& manager) {
    const PanelContent card = TitledContent(navigator, "fastForwardInfo", "FastForwardInfoContent", "fastforward_header");
    if (card.root == nullptr) return;
    RectTransform* root = card.root;
    const float top = card.height / 2;
    manager.rebootInfoPanel = root->gameObject();
    KeyLabel("Explain", root, "boosts_reboot_text", 0, top - 195, 860, 100, 38, PanelLook::SOFT_TEXT, TextAlign::CENTER);

    AddImage(MakeBox("Glow", root, 40, 190, 420, 420), PanelLook::DISK, 210, false);
    manager.clockTailImage = Icon("Tail", root, S::TAIL_1H, -250, 190, 260)->gameObject();
    // Face and hand share one centre and one size. The hand's axis is drawn in the middle of its
    // picture, so turning the whole picture turns it about the middle of the dial.
    auto* clock = MakeBox("Clock", root, 40, 190, 340, 340);
    manager.clockIconImage = Icon("Face", clock, S::CLOCK_1H, 0, 0, 340)->gameObject();
    Engine::Image* hand = Icon("Hand", clock, S::HAND, 0, 0, 340);
    const std::string clockStates[3] = {"FFClock1Animation", "FFClock2Animation", "FFClock3Animation"};
    // All three states have the same length, so a higher step turns the hand faster: three turns
    // in 2.4 make one turn every 0.8.
    Animator* clockAnimator = StepAnimator(clock->gameObject(), clockStates, 2.4f);
    Pose(clock->gameObject(), FastForwardAnimationPose::Kind::CLOCK_HAND, clockAnimator, hand->transform());
    manager.fastForwardClockAnim = clockAnimator;

    // The label needs this holder because two poses scale it: the beat writes the label's own
    // scale and the swell writes the holder's, and the two multiply. On a single transform one
    // would overwrite the other.
    auto* hoursHolder = MakeBox("HoursHolder", root, 0, -60, 600, 120);
    Engine::UIText* hours = Label("Hours", hoursHolder, "", 0, 0, 600, 120, ReBootManager::ONE_HOUR_FONT_SIZE, HudIcons::GOLD, TextAlign::CENTER, true);
    // With best fit off the label keeps the font size it is given instead of one worked out from
    // its box.
    hours->resizeTextForBestFit = false;
    manager.rebootInfoPanelHoursText = hours->gameObject();
    const std::string hourStates[3] = {"OneHoursAnimation", "TwoHoursAnimation", "ThreeHoursAnimation"};
    Animator* hoursAnimator = StepAnimator(hours->gameObject(), hourStates, 1.2f);
    Pose(hours->gameObject(), FastForwardAnimationPose::Kind::HOURS_BEAT, hoursAnimator, hours->transform());
    manager.fastForwardHoursAnim = hoursAnimator;

    // The popup's swell after a claim; half-way it moves the label to the next step.
    auto* popupAnimator = root->gameObject()->AddComponent<Animator>();
    popupAnimator->AddState({"Idle", 1, true});
    popupAnimator->AddState({"FastForwardInfoHoursScaleUp", 0.7f, false});
    // No condition is listed, so the swell returns to Idle without the manager's help and can be
    // played again for the next claim.
    popupAnimator->AddTransition({"FastForwardInfoHoursScaleUp", "Idle", {}, true});
    // 0.35 is half of the state's 0.7, where the pose's sine peaks and the scale is 1.45, so the
    // hours change while the label is at its largest. The name must match the one tested in
    // onEvent.
    popupAnimator->AddEvent({"FastForwardInfoHoursScaleUp", 0.35f, "ChangeFastForwardHoursText"});
    popupAnimator->onEvent = [](const std::string& event) {
        if (event == "ChangeFastForwardHoursText" && ReBootManager::Instance != nullptr) ReBootManager::Instance->ChangeFastForwardHoursText();
    };
    // An object without size or picture that only carries the pose. It reads the root's animator
    // and scales the hours holder.
    auto* swell = MakeBox("Swell", root, 0, 0, 0, 0);
    Pose(swell->gameObject(), FastForwardAnimationPose::Kind::HOURS_SCALE_UP, popupAnimator, hoursHolder->transform());
    manager.fastForwardInfoPanelAnimator = popupAnimator;

    AddImage(MakeBox("Amounts", root, 0, -270, 860, 260), Engine::Color::FromBytes(10, 14, 34, 150), 40, false);
    manager.rebootInfoPanelMoneyText = AmountRow("Money", root, -210, HudIcons::COIN, HudIcons::GOLD, 58)->gameObject();
    manager.rebootInfoPanelAstronautText = AmountRow("Astronauts", root, -330, HudIcons::ASTRONAUT, HudIcons::TEXT, 58)->gameObject();
    manager.rebootInfoButton = ClaimButton("ClaimButton", root, -540, "rewarded_ad_watch", manager.rebootNotifButtonImage, manager.fastForwardInfoAdIcon);
}

// The page the boost panel's fast-forward tab shows: the three steps with their amounts.
void BuildTabPage(GameSceneManager& navigator, ReBootManager& manager) {
    const PanelContent card = TitledContent(navigator, "boosts", "FastForwardPage", "boosts_rebootheader");
    if (card.root == nullptr) return;
    RectTransform* root = card.root;
    const float top = card.height / 2;
    manager.rebootSceneObj = root->gameObject();
    manager.descriptionText = Label("Description", root, "", 0, top - 200, 880, 110, 38, PanelLook::SOFT_TEXT, TextAlign::CENTER)->gameObject();

    // Pointers to the manager's fields let one loop fill all three rows. Index 0 is the first
    // step; at index 2 the names with 4H go together with rebootThreeHourText.
    Engine::Ref<Engine::GameObject>* checks[3] = {&manager.checkImage1H, &manager.checkImage2H, &manager.checkImage4H};
    Engine::Ref<Engine::GameObject>* hourTexts[3] = {&manager.rebootOneHourText, &manager.rebootTwoHourText, &manager.rebootThreeHourText};
    const char* clocks[3] = {S::CLOCK_1H, S::CLOCK_2H, S::CLOCK_4H};
    // The loop appends, so without this a second build would leave the old lines at the front and
    // the indices would no longer match the rows.
    manager.rebootLineList.clear();
    for (int row = 0; row < 3; ++row) {
        // The rows are 200 high and 230 apart, at y 300, 70 and -160, which leaves a gap of 30
        // between them.
        auto* line = MakeBox("Step" + std::to_string(row), root, 0, 300 - 230.0f * static_cast<float>(row), 900, 200);
        AddImage(line, PanelLook::DISK, 40, false);
        Icon("Clock", line, clocks[row], -350, 0, 130);
        *checks[row] = Icon("Check", line, S::CHECK_DISABLED, 390, 0, 90)->gameObject();
        *hourTexts[row] = Label("Hours", line, "", -180, 0, 160, 100, 60, HudIcons::GOLD, TextAlign::CENTER, true)->gameObject();
        Icon("Coin", line, HudIcons::COIN, -40, 42, 62);
        Icon("Astronaut", line, HudIcons::ASTRONAUT, -40, -42, 62);
        ReBootManager::RebootLineModel model;
        model.moneyText = Label("Money", line, "", 150, 42, 300, 76, 46, HudIcons::GOLD, TextAlign::LEFT, true)->gameObject();
        model.astronautText = Label("Astronauts", line, "", 150, -42, 300, 76, 46, HudIcons::TEXT, TextAlign::LEFT, true)->gameObject();
        // Pushed in row order, so index i in the list is step i, as in the arrays above.
        manager.rebootLineList.push_back(model);
    }
    manager.rebootButton = ClaimButton("ClaimButton", root, -440, "rewarded_ad_watch", manager.rebootButtonImage, manager.fastForwardAdIcon);
    // Switched off last, once its parts are in place; the manager can show the page through
    // rebootSceneObj.
    root->gameObject()->SetActive(false);
}

// Needs no navigator, because this panel has a canvas of its own and is no panel of the scene. It
// is therefore built even when the popup or the boosts panel is missing.
void BuildClaimPanel(ReBootManager& manager) {
    auto* canvas = MakeCanvas("FastForwardClaimCanvas", CLAIM_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    auto* panel = MakeStretched("FastForwardClaimPanel", canvas);
    // A dark sheet over the whole canvas, 200 of 255 opaque, dims what lies behind the card.
    AddImage(panel, Engine::Color::FromBytes(0, 0, 0, 200));
    auto* box = MakeBox("Card", panel, 0, 0, 900, 1080);
    AddImage(box, Engine::Color::FromBytes(22, 30, 64), 48);
    KeyLabel("Title", box, "portalearning_text1", 0, 430, 820, 100, 56, HudIcons::TEXT, TextAlign::CENTER, true);

    auto* swirl = MakeBox("Portal", box, 0, 200, 300, 300);
    Icon("Swirl", swirl, S::SWIRL, 0, 0, 300);
    auto* travel = box->gameObject()->AddComponent<Animator>();
    // One state is enough here: the two poses on this animator read only its TravelState integer,
    // not its state name or time.
    travel->AddState({"Travel", 1, true});
    Pose(swirl->gameObject(), FastForwardAnimationPose::Kind::PORTAL_SWIRL, travel, swirl->transform());
    manager.fastForwardClaimPanelAnim = travel;

    manager.rebootClaimMoneyAmountText = AmountRow("Money", box, -20, HudIcons::COIN, HudIcons::GOLD, 64)->gameObject();
    manager.rebootClaimAstronautAmountText = AmountRow("Astronauts", box, -140, HudIcons::ASTRONAUT, HudIcons::TEXT, 64)->gameObject();
    auto* gems = MakeBox("GemRow", box, 0, -260, 760, 100);
    Icon("Icon", gems, HudIcons::GEM, -300, 0, 90);
    manager.rebootClaimGemAmountText = Label("Amount", gems, "", 60, 0, 600, 96, 64, HudIcons::CYAN, TextAlign::LEFT, true)->gameObject();
    // The pose sits on the card and not on the gem row it switches, because a hidden row could not
    // switch itself on again.
    Pose(box->gameObject(), FastForwardAnimationPose::Kind::LAST_STEP_ONLY, travel, gems->transform());
    ActionButton("ClaimButton", box, -420, "portalearning_button", HudIcons::ACCENT,
                 Call(&ReBootManager::ApplyAstronautAndMoney));
    manager.fastForwardClaimPanel = panel->gameObject();
    // Only the panel is hidden; its canvas stays active. The manager holds the panel, so showing
    // that one object brings up sheet and card together.
    panel->gameObject()->SetActive(false);
}

// The rail badge tells how many hours the next claim brings.
void AddBadgeHours(ReBootManager& manager) {
    // Without a rail, or without a live badge of this name, no hours text is made and
    // rebootNotifTimeText keeps its former value.
    const NotifManager* rail = NotifManager::Instance;
    if (rail == nullptr) return;
    for (const auto& model : rail->notificationList) {
        // The loop does not stop at a match: should two entries carry this name, both get a tag
        // and the manager keeps the text of the later one.
        if (model.name != "fastforwardwarning" || !model.notifObj) continue;
        auto* badge = RectTransform::Of(model.notifObj.Get());
        auto* tag = MakeBox("Hours", badge, 0, -40, 76, 34);
        AddImage(tag, HudIcons::ACCENT, 17, false);
        manager.rebootNotifTimeText = Label("Text", tag, "", 0, 0, 70, 32, 26, PanelLook::DARK_TEXT, TextAlign::CENTER, true)->gameObject();
    }
}

}  // namespace

// Entry point. ReBootManager must already exist, otherwise nothing at all is built.
void BuildFastForwardPanels(GameSceneManager& navigator) {
    ReBootManager* manager = ReBootManager::Instance;
    if (manager == nullptr) return;
    // Comes before the builders because they give these names to the icons they create.
    S::RegisterAll();
    manager->tail1HSprite = S::TAIL_1H;
    manager->tail2HSprite = S::TAIL_2H;
    manager->tail4HSprite = S::TAIL_4H;
    manager->clock1HSprite = S::CLOCK_1H;
    manager->clock2HSprite = S::CLOCK_2H;
    manager->clock4HSprite = S::CLOCK_4H;
    manager->activeCheckSprite = S::CHECK_ACTIVE;
    manager->disabledCheckSprite = S::CHECK_DISABLED;
    manager->activeButtonImage = HudIcons::BUTTON_READY;
    manager->disabledButtonImage = HudIcons::BUTTON_GREYED;
    manager->fastForwardAdIconSprite = HudIcons::VIDEO;
    manager->fastForwardPremiumIconSprite = S::PREMIUM;
    manager->fastForwardPremiumDisabledIconSprite = S::PREMIUM_DISABLED;
    manager->fastForwardInfoAdIconSprite = HudIcons::VIDEO;
    manager->fastForwardInfoPremiumIconSprite = S::PREMIUM;
    BuildInfoPopup(navigator, *manager);
    BuildTabPage(navigator, *manager);
    BuildClaimPanel(*manager);
    AddBadgeHours(*manager);
}

}  // namespace Ondara
