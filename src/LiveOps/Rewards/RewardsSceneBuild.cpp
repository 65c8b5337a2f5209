/*
 * Assembles the daily rewards' objects in the scene and wires their buttons. The entry function
 * registers the pictures, creates the style, reward and discount components under the given root,
 * hands the shop its cell templates, and then builds two screens with the shared view parts: the
 * notice card and the shop's calendar. Those screens hang on the scene manager and the shop
 * controller, so both must exist before the call, or their part is left out. Positions are
 * measured from the middle of each panel and worked out once, from its height at that moment.
 */
#include "LiveOps/Rewards/RewardsSceneBuild.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/HudLayout.h"
#include "LiveOps/Rewards/DailyDiscountController.h"
#include "LiveOps/Rewards/DailyRewardNotifView.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"
#include "LiveOps/Rewards/DailyRewardsStyleManager.h"
#include "LiveOps/Rewards/RewardsIcons.h"
#include "LiveOps/Rewards/RewardsShopCells.h"
#include "LiveOps/Rewards/RewardsViewParts.h"
#include "LiveOps/Shop/ShopPanelController.h"

namespace Ondara::Shop::DailyRewards {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;
using Enum::DailyRewardType;

// Gives one entry for each reward type listed here, with the base colours moved towards white by
// lightness, from 0 (unchanged) to 1 (white). A type without an entry gets no icon and a clear
// card, so a new type needs a line here. Both gem collector rewards share the vault icon and
// differ only in colour.
std::vector<DailyRewardTypeStyle> Styles(float lightness) {
    const auto tint = [lightness](int r, int g, int b) {
        // Moves a channel by that share of its distance to 255 and drops the fraction: 150 at 0.1
        // becomes 150 + 10.5, stored as 160. A lightness outside 0 to 1 could leave the byte's
        // range.
        const auto mix = [lightness](int c) { return static_cast<std::uint8_t>(static_cast<float>(c) + static_cast<float>(255 - c) * lightness); };
        return Color::FromBytes(mix(r), mix(g), mix(b));
    };
    return {
        {DailyRewardType::ASTROCOINS, tint(150, 110, 30), HudIcons::COIN},
        {DailyRewardType::SCIENCE_POINTS, tint(60, 90, 160), HudIcons::FLASK},
        {DailyRewardType::ASTRONAUTS, tint(50, 120, 150), HudIcons::ASTRONAUT},
        {DailyRewardType::GEM, tint(40, 130, 90), HudIcons::GEM},
        {DailyRewardType::PREMIUM, tint(150, 80, 160), "boost/premium"},
        {DailyRewardType::ADVANCED_UPGRADE, tint(160, 90, 50), RewardsIcons::UPGRADE},
        {DailyRewardType::BOOST, tint(170, 120, 40), HudIcons::BOLT},
        {DailyRewardType::GEM_COLLECTOR_LEVEL, tint(90, 100, 150), RewardsIcons::VAULT},
        {DailyRewardType::GEM_COLLECTOR_INCREASE, tint(40, 120, 120), RewardsIcons::VAULT},
    };
}

void AddStyles(Engine::Transform* root) {
    auto* object = Engine::GameObject::Create("DailyRewardsStyleManager", root);
    auto* styles = object->AddComponent<DailyRewardsStyleManager>();
    // Both lists come from the same table, so the icons agree and the shop's cards are just a
    // tenth lighter.
    styles->typeStyles = Styles(0);
    styles->typeShopStyles = Styles(0.1f);
    styles->greyBackground = Color::FromBytes(70, 74, 88);
}

// Puts the caption and the countdown in the same place on the button's face. Both start empty, and
// the notice view gets references to them and to the button to fill and switch them.
void BuildCollectButton(DailyRewardNotifView& notice, RectTransform* card, float y) {
    auto* rect = MakeBox("CollectButton", card, 0, y, 460, 130);
    auto* face = AddImage(rect, HudIcons::ACCENT, 65);
    notice.collectButtonText = Label("Label", rect, "", 0, 0, 420, 90, 52, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    notice.remainingTimeText = Label("Countdown", rect, "", 0, 0, 420, 120, 30, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    // The tap handler holds a Ref and asks it on each tap, so a tap after the view is gone does
    // nothing.
    Engine::Ref<DailyRewardNotifView> target(&notice);
    Engine::Button* button = TapButton(rect, [target] {
        if (DailyRewardNotifView* view = target.Get()) view->CollectDailyReward();
    });
    button->targetGraphic = face;
    // Waiting, the face pales rather than darkens, so the countdown on it stays readable.
    button->colors.disabledColor = Color::FromBytes(255, 236, 200);
    notice.collectButton = button;
}

// Fills the notice's card from the top edge down. The view is a strip view itself, so BuildStrip
// and BuildSlots write straight into its fields.
void BuildNotice(GameSceneManager& navigator) {
    const PanelContent card = PanelContentRoot(navigator, "dailyrewardinfo", "DailyRewardContent");
    if (card.root == nullptr) return;
    const float top = card.height / 2;
    KeyLabel("Title", card.root, "dailyreward_header", 0, top - 60, 860, 80, 54, HudIcons::TEXT, TextAlign::CENTER, true);
    auto* notice = card.root->gameObject()->AddComponent<DailyRewardNotifView>();
    // The y given is the strip's centre, so with a height of 300 it spans top - 130 to top - 430.
    // The slots' text then runs from top - 448 to top - 570, and the button's upper edge is at top
    // - 575. Changing one offset means checking its neighbours.
    BuildStrip(*notice, card.root, top - 130 - STRIP_HEIGHT / 2, card.width - 40);
    BuildSlots(*notice, card.root, top - 470);
    BuildCollectButton(*notice, card.root, top - 640);
}

// The month's calendar in the shop, in place of its list, with a way back.
void BuildShopCalendar(ShopPanelController& shop) {
    Engine::GameObject* panel = shop.extendedDailyRewardPanel.Get();
    if (panel == nullptr) return;
    auto* root = RectTransform::Of(panel);
    AddImage(root, Color::FromBytes(16, 22, 48, 245), 0);
    const float top = root->rect().height / 2;
    const float bottom = -root->rect().height / 2;
    KeyLabel("Title", root, "dailyreward_header", 0, top - 60, 860, 80, 54, HudIcons::TEXT, TextAlign::CENTER, true);
    // The back button's upper edge is at bottom + 160, so ending the calendar at bottom + 190
    // leaves 30 units between them.
    BuildCalendar(root, top - 130, bottom + 190);
    auto* back = MakeBox("BackButton", root, 0, bottom + 100, 420, 120);
    AddImage(back, HudIcons::ACCENT, 60);
    KeyLabel("Label", back, "dailyreward_back", 0, 0, 380, 90, 46, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    Engine::Ref<ShopPanelController> target(&shop);
    TapButton(back, [target] {
        if (ShopPanelController* controller = target.Get()) controller->CloseDailyRewards();
    });
}

}  // namespace

void AddDailyRewardsToGameScene(Engine::Transform* root) {
    // The pictures are registered before anything that refers to them by name is built.
    RewardsIcons::RegisterAll();
    AddStyles(root);
    Engine::GameObject::Create("DailyRewardsManager", root)->AddComponent<DailyRewardsManager>();
    Engine::GameObject::Create("DailyDiscountController", root)->AddComponent<DailyDiscounts::DailyDiscountController>();
    // This only hands over the template functions; the shop's calendar is built separately below.
    AddDailyShopCells();
    if (GameSceneManager* navigator = GameSceneManager::Instance) BuildNotice(*navigator);
    SetRailBadgeIcon("dailyrewardwarning", RewardsIcons::GIFT);
    if (ShopPanelController* shop = ShopPanelController::Instance) BuildShopCalendar(*shop);
}

}  // namespace Ondara::Shop::DailyRewards
