/*
 * Produces the texts, icons and colours of single calendar days, and the month and day numbers
 * shown above them. Both cell classes send their texts through SetTexts, which gets the wording
 * from DailyRewardDescription, and then add their own styling. Everything is read from singletons
 * at the moment of the call, so a cell keeps what it was given until SetData runs again. Where a
 * manager is missing, the code falls back to raw values or leaves that part of the cell alone.
 */
#include "LiveOps/Rewards/DailyRewardCell.h"

#include <stdexcept>
#include <string>

#include "Economy/Research/EpicResearchManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Localization/NumberFormatter.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Boosts/BoostTypeExtensions.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"
#include "LiveOps/Rewards/DailyRewardsStyleManager.h"

namespace Ondara::Shop::DailyRewards {

namespace {

using Enum::DailyRewardType;

// Types whose value goes through the number formatter. ASTROCOINS and PREMIUM are left out, so
// their multiplier or days appear just as the calendar writes them.
bool IsCount(DailyRewardType type) {
    return type == DailyRewardType::SCIENCE_POINTS || type == DailyRewardType::ASTRONAUTS ||
           type == DailyRewardType::GEM || type == DailyRewardType::GEM_COLLECTOR_INCREASE;
}

// Changes only A to Z, so the text keys built from it don't depend on the device's locale.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The position of an entry on the page being shown (0 to 29).
int PagePosition(int dataIndex) { return dataIndex % DailyRewardsManager::DAYS_PER_MONTH; }

void SetText(const Engine::Ref<Engine::UIText>& label, const std::string& text) {
    if (Engine::UIText* shown = label.Get()) shown->text = text;
}

// A boost's or a research's name as the player's language writes it; the
// name itself when the game has no such boost or research.
std::string LocalizedName(const Data::DailyReward& reward) {
    // Each way through this branch returns, so a boost name is never searched for among the
    // researches.
    if (reward.Type == DailyRewardType::BOOST) {
        const Boosts::BoostManager* boosts = Boosts::BoostManager::Instance;
        if (boosts == nullptr) return reward.Value;
        try {
            const Boosts::Boost& boost = boosts->GetBoostByName(reward.Value);
            return LocalizationFacade::GetText(
                Engine::Text::Concat({"boost_", Boosts::Extensions::BoostTypeExtensions::GetLocalizationKey(boost)}));
        } catch (const std::out_of_range&) {
            return reward.Value;
        }
    }
    if (const EpicResearchManager* epic = EpicResearchManager::Instance) {
        for (const auto& tier : epic->tierList) {
            for (const auto& item : tier.tierSpec) {
                // The search is by exact name and the first match in tier order wins; empty
                // entries are passed over.
                if (item != nullptr && item->eResearchName == reward.Value) return LocalizationFacade::GetText(item->eResearchNameStringLocId);
            }
        }
    }
    return reward.Value;
}

}  // namespace

std::string DailyRewardDescription(const Data::DailyReward& reward) {
    std::string value = reward.Value;
    if (reward.Type == DailyRewardType::BOOST || reward.Type == DailyRewardType::ADVANCED_UPGRADE) value = LocalizedName(reward);
    if (IsCount(reward.Type)) {
        // The decimal reader serves the whole-number types too, as this is for display only. If
        // the value doesn't read or there is no formatter, the raw text stays.
        const auto number = ReadDecimalValue(reward.Value);
        auto* formatter = UI::Helpers::NumberFormatter::Instance;
        if (number && formatter != nullptr) value = formatter->FormatNumber(*number, UI::Helpers::NumberFormatType::TYPE_3);
    }
    // GEM_COLLECTOR_LEVEL, for example, gives the key "dailyreward_gem_collector_level".
    const std::string key = Engine::Text::Concat({"dailyreward_", LowerCase(Enum::DailyRewardTypeName(reward.Type))});
    return LocalizationFacade::ReplacePlaceholder(LocalizationFacade::GetText(key), value);
}

bool DailyRewardTextsReady() {
    const DailyRewardsManager* manager = DailyRewardsManager::Instance;
    const Boosts::BoostManager* boosts = Boosts::BoostManager::Instance;
    // A missing boost manager doesn't hold the texts back, since LocalizedName then shows the raw
    // name; one that exists must have finished initializing.
    return manager != nullptr && manager->IsInitialized && (boosts == nullptr || boosts->Initialized);
}

MonthAndDay DailyRewardCalendarNumbers() {
    const DailyRewardsManager* manager = DailyRewardsManager::Instance;
    if (manager == nullptr) return {};
    const int month = manager->GetMonthId();
    const int index = manager->GetDailyRewardToCollect();
    const int collectable = manager->CanCollectDailyReward() ? 1 : 0;
    // With month id 0 and index 4, this gives month 1 and day 5 when the reward is collectable,
    // day 4 while it is not.
    if (index != 0 || collectable == 1) return {std::to_string(month + 1), std::to_string(index + collectable)};
    // Index 0 with nothing to collect means the last collection closed the previous page. The id
    // is therefore written without the + 1: id 1 gives month 1, day 30.
    return {std::to_string(month), "30"};
}

// Points the copied cell at its own labels and images instead of those of the cell it was cloned
// from. A new Ref member needs a line here as well.
void DailyRewardDayView::OnCloned(const Engine::CloneMap& map) {
    dayText = map.Map(dayText);
    descriptionText = map.Map(descriptionText);
    iconImage = map.Map(iconImage);
    backgroundImage = map.Map(backgroundImage);
}

void DailyRewardDayView::SetTexts(int dataIndex, const Data::DailyReward& dailyReward) {
    // Numbering runs on across pages: entry 30 shows 31, although its page position is 0.
    SetText(dayText, std::to_string(dataIndex + 1));
    SetText(descriptionText, DailyRewardDescription(dailyReward));
}

namespace View {

void DailyRewardCell::SetData(int dataIndex, const Data::DailyReward& dailyReward) {
    SetTexts(dataIndex, dailyReward);
    const DailyRewardsStyleManager* styles = DailyRewardsStyleManager::Instance;
    const DailyRewardsManager* manager = DailyRewardsManager::Instance;
    // The texts are already set by now, so a cell without a style manager still shows its day and
    // reward.
    if (styles == nullptr) return;
    if (Engine::Image* icon = iconImage.Get()) icon->sprite = styles->GetDailyRewardIcon(dailyReward.Type);
    if (Engine::Image* background = backgroundImage.Get()) {
        // If entry 4 is next, page positions 0 to 3 count as collected, and so does entry 33,
        // which has position 3. Without a manager no day does.
        const bool collected = manager != nullptr && PagePosition(dataIndex) < manager->GetDailyRewardToCollect();
        background->color = collected ? styles->GetCollectedDailyRewardBackground() : styles->GetDailyRewardBackground(dailyReward.Type);
    }
}

}  // namespace View

void DailyRewardShopCellView::SetData(int dataIndex, const Data::DailyReward& dailyReward) {
    SetTexts(dataIndex, dailyReward);
    if (const DailyRewardsStyleManager* styles = DailyRewardsStyleManager::Instance) {
        if (Engine::Image* icon = iconImage.Get()) icon->sprite = styles->GetDailyRewardShopIcon(dailyReward.Type);
        if (Engine::Image* background = backgroundImage.Get()) background->color = styles->GetDailyRewardShopBackground(dailyReward.Type);
    }
    const DailyRewardsManager* manager = DailyRewardsManager::Instance;
    // Compares page positions, so with 4 as the next reward, entry 34 on the second page is
    // enlarged just as entry 4 is on the first.
    if (manager != nullptr && PagePosition(dataIndex) == manager->GetDailyRewardToCollect()) {
        transform()->SetLocalScale({TODAY_SCALE, TODAY_SCALE, TODAY_SCALE});
    }
}

}  // namespace Ondara::Shop::DailyRewards
