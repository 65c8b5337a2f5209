#include "LiveOps/Rewards/RewardsSceneBuild.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "LiveOps/Boosts/BoostIcons.h"
#include "LiveOps/Rewards/DailyRewardNotifView.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"
#include "LiveOps/Rewards/DailyRewardsPanelController.h"
#include "LiveOps/Rewards/DailyRewardsStyleManager.h"
#include "LiveOps/Rewards/RewardsIcons.h"

namespace Ondara::Shop::DailyRewards {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;
using Enum::DailyRewardType;

constexpr float STRIP_HEIGHT = 300;
constexpr float STEP = 188;
constexpr float FOCUS_X = -150;
constexpr float COLLECTED_X = FOCUS_X - STEP;
constexpr float CELL_WIDTH = 130;
constexpr float CELL_HEIGHT = 150;
constexpr float SLOT_WIDTH = 180;

std::vector<DailyRewardTypeStyle> Styles(float lightness) {
    const auto tint = [lightness](int r, int g, int b) {
        const auto mix = [lightness](int c) { return static_cast<std::uint8_t>(c + (255 - c) * lightness); };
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
    styles->typeStyles = Styles(0);
    styles->typeShopStyles = Styles(0.1f);
    styles->greyBackground = Color::FromBytes(70, 74, 88);
}

// A day's card: its background on the root, then the day, the (hidden)
// description, a rim and the icon as the fourth child.
template <typename Cell>
Cell* DayTemplate(const std::string& name, RectTransform* parent, float width, float height, bool showDay) {
    auto* rect = MakeBox(name, parent, 0, 0, width, height);
    auto* background = AddImage(rect, Color::white(), 20);
    auto* cell = rect->gameObject()->AddComponent<Cell>();
    cell->backgroundImage = background;
    // The calendar's day number sits in the top left corner, clear of the icon.
    cell->dayText = Label("Day", rect, "", -width / 2 + 24, height / 2 - 18, 40, 28, 22, HudIcons::TEXT, TextAlign::CENTER, true);
    cell->dayText.Get()->gameObject()->SetActive(showDay);
    cell->descriptionText = Label("Description", rect, "", 0, 0, width, 40, 20, HudIcons::TEXT, TextAlign::CENTER);
    cell->descriptionText.Get()->gameObject()->SetActive(false);
    AddImage(MakeBox("Rim", rect, 0, -height / 2 + 8, width - 30, 6), Color::FromBytes(255, 255, 255, 70), 3, false);
    const float iconSize = std::min(width, height) * (showDay ? 0.56f : 0.6f);
    cell->iconImage = Icon("Icon", rect, "", showDay ? 10 : 0, showDay ? -6 : 0, iconSize);
    rect->gameObject()->SetActive(false);
    return cell;
}

RectTransform* Anchor(const std::string& name, RectTransform* parent, float x) { return MakeBox(name, parent, x, 0, 10, 10); }

void BuildStrip(DailyRewardNotifView& notice, RectTransform* card, float y, float width) {
    auto* strip = MakeBox("Strip", card, 0, y, width, STRIP_HEIGHT);
    AddImage(strip, Color::FromBytes(10, 14, 34, 180), 30);
    strip->gameObject()->AddComponent<Engine::Mask>();
    notice.collectedDaily = Anchor("CollectedDaily", strip, COLLECTED_X)->transform();
    notice.focusDaily = Anchor("FocusDaily", strip, FOCUS_X)->transform();
    notice.day2Transform = Anchor("Day2", strip, FOCUS_X + STEP)->transform();
    auto* bar = MakeBox("Progress", strip, COLLECTED_X - 40, -STRIP_HEIGHT / 2 + 32, DailyRewardStripView::PROGRESS_REACHING_TODAY, 10);
    bar->SetPivot({0, 0.5f});
    bar->SetAnchoredPosition({COLLECTED_X - 40, -STRIP_HEIGHT / 2 + 32});
    AddImage(bar, HudIcons::GOLD, 5, false);
    notice.progressBar = bar;
    notice.currentDaysDotImage = Icon("CurrentDaysDot", strip, RewardsIcons::DOT, FOCUS_X, -STRIP_HEIGHT / 2 + 32, 34);
    notice.currentDaysNotCollectedSprite = RewardsIcons::DOT;
    notice.currentDaysCollectedSprite = RewardsIcons::DOT_DONE;
    notice.tutorialGemChestIcon = Icon("GemChest", strip, RewardsIcons::GIFT, COLLECTED_X, 0, 110)->gameObject();
    auto* cells = MakeStretched("Cells", strip);
    notice.cellParent = cells;
    notice.dailyRewardCellTemplate = DayTemplate<DailyRewardShopCellView>("DayTemplate", strip, CELL_WIDTH, CELL_HEIGHT, false);
}

void BuildSlots(DailyRewardNotifView& notice, RectTransform* card, float y) {
    DailyRewardStripView::Slot* slots[] = {&notice.collectedDay, &notice.currentDay, &notice.day2, &notice.day3, &notice.day4};
    for (int i = 0; i < 5; ++i) {
        const float x = COLLECTED_X + STEP * static_cast<float>(i);
        const std::string name = "Slot" + std::to_string(i);
        slots[i]->dayText = Label(name + "Day", card, "", x, y, SLOT_WIDTH, 44, 30, i == 1 ? HudIcons::GOLD : HudIcons::TEXT,
                                  TextAlign::CENTER, true);
        slots[i]->descriptionText = Label(name + "Description", card, "", x, y - 62, SLOT_WIDTH - 10, 76, 24,
                                          PanelLook::SOFT_TEXT, TextAlign::CENTER);
        slots[i]->descriptionText.Get()->resizeTextForBestFit = true;
    }
}

void BuildCollectButton(DailyRewardNotifView& notice, RectTransform* card, float y) {
    auto* rect = MakeBox("CollectButton", card, 0, y, 460, 130);
    auto* face = AddImage(rect, HudIcons::ACCENT, 65);
    notice.collectButtonText = Label("Label", rect, "", 0, 0, 420, 90, 52, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    notice.remainingTimeText = Label("Countdown", rect, "", 0, 0, 420, 120, 30, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    Engine::Ref<DailyRewardNotifView> target(&notice);
    Engine::Button* button = TapButton(rect, [target] {
        if (DailyRewardNotifView* view = target.Get()) view->CollectDailyReward();
    });
    button->targetGraphic = face;
    // Waiting, the face pales rather than darkens, so the countdown on it stays readable.
    button->colors.disabledColor = Color::FromBytes(255, 236, 200);
    notice.collectButton = button;
}

void BuildCalendar(RectTransform* card, float top, float bottom) {
    auto* object = card->gameObject();
    auto* calendar = object->AddComponent<Controller::DailyRewardsPanelController>();
    auto* numbers = MakeBox("ExtendedDailyReward", card, 0, top - 30, 700, 60);
    auto* extended = numbers->gameObject()->AddComponent<Panels::Shop::View::ExtendedDailyRewardView>();
    KeyLabel("MonthLabel", numbers, "month", -250, 0, 180, 56, 34, PanelLook::SOFT_TEXT, TextAlign::RIGHT);
    extended->monthText = Label("Month", numbers, "", -110, 0, 80, 56, 40, HudIcons::GOLD, TextAlign::LEFT, true);
    KeyLabel("DayLabel", numbers, "day", 90, 0, 180, 56, 34, PanelLook::SOFT_TEXT, TextAlign::RIGHT);
    extended->dayText = Label("Day", numbers, "", 230, 0, 80, 56, 40, HudIcons::GOLD, TextAlign::LEFT, true);
    calendar->extendedDailyRewardView = extended;
    const float gridTop = top - 80;
    const float rowStep = std::min(120.0f, (gridTop - bottom) / 5);
    calendar->cellStep = {150, rowStep};
    auto* grid = MakeBox("Calendar", card, 0, gridTop - rowStep * 2.5f, 150 * 6, rowStep * 5);
    calendar->cellParent = grid;
    calendar->dailyRewardCellTemplate = DayTemplate<View::DailyRewardCell>("CalendarDayTemplate", card, 140, rowStep - 10, true);
}

void BuildNotice(GameSceneManager& navigator) {
    const PanelContent card = PanelContentRoot(navigator, "dailyrewardinfo", "DailyRewardContent");
    if (card.root == nullptr) return;
    const float top = card.height / 2;
    KeyLabel("Title", card.root, "dailyreward_header", 0, top - 60, 860, 80, 54, HudIcons::TEXT, TextAlign::CENTER, true);
    auto* notice = card.root->gameObject()->AddComponent<DailyRewardNotifView>();
    BuildStrip(*notice, card.root, top - 130 - STRIP_HEIGHT / 2, card.width - 40);
    BuildSlots(*notice, card.root, top - 470);
    BuildCollectButton(*notice, card.root, top - 640);
    BuildCalendar(card.root, top - 740, -card.height / 2 + 30);
}

}  // namespace

void AddDailyRewardsToGameScene(Engine::Transform* root) {
    RewardsIcons::RegisterAll();
    AddStyles(root);
    Engine::GameObject::Create("DailyRewardsManager", root)->AddComponent<DailyRewardsManager>();
    if (GameSceneManager* navigator = GameSceneManager::Instance) BuildNotice(*navigator);
}

}  // namespace Ondara::Shop::DailyRewards
