/*
 * Buys research levels and turns the research managers' items into panel rows. The line getters
 * build one row per item, and a row shares its item with the manager's tier list, so a purchase
 * made through a row changes the level the manager counts. A purchase is checked, charged, written
 * to the item and its key, shown again in the row, and then handed to the manager, which
 * recomputes its effects. Basic research is paid from the wallet's money and epic research from
 * its gems. Managers, wallet and effect views are singletons that may be absent, so each is tested
 * before use.
 */
#include "Economy/Research/ResearchDataController.h"

#include <stdexcept>

#include "Economy/EconomyMath.h"
#include "Economy/KeyStore.h"
#include "Economy/Research/ResearchUtils.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Views/GemCollectorView.h"
#include "Economy/Views/NotAllowedFeedback.h"
#include "Economy/Views/ShopEffectsView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/TextEmphasizeEffect.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Utils/Roman.h"

namespace Ondara::Research {

namespace {

using BasicItem = ResearchManager::ResearchModel;
using EpicItem = EpicResearchManager::EpicResearchModel;
using BasicType = ResearchManager::ResearchType;
using EpicType = EpicResearchManager::EpicResearchType;

// The row holds its item as the shared base type, so the cast checks the kind at run time. An
// empty pointer and an item of the other kind both end in the exception, which keeps a basic row
// out of the epic path and the reverse.
template <typename Item>
Item& ItemOf(const ResearchData& row) {
    auto* item = dynamic_cast<Item*>(row.ResearchModel.get());
    if (item == nullptr) throw std::invalid_argument("A research row without its item");
    return *item;
}

int CompletionRate(const ResearchModel& item) {
    // An item with no levels to buy counts as complete; this also keeps the division below from
    // dividing by zero.
    if (item.maxResearchNum <= 0) return 100;
    // Cut rather than rounded, so 100 appears only once the maximum is reached: 3 of 8 gives 37,
    // and 199 of 200 gives 99.
    return EconomyMath::TruncateToInt(static_cast<float>(item.currentResearchNum) / static_cast<float>(item.maxResearchNum) * 100.0f);
}

// Halves go to the even neighbour: 2.5 reads "2" and 3.5 reads "4".
std::string RoundedText(float value) { return std::to_string(EconomyMath::RoundHalfEvenToInt(value)); }

void AddToCollector(double gems) {
    if (GemCollectorView::Instance != nullptr) GemCollectorView::Instance->SavedGemPlus(gems);
}

// The row fields both kinds fill the same way.
void FillCommon(ResearchData& row, const ResearchModel& item, const std::string& name, const std::string& description,
                const std::string& icon, const std::string& infoText, const std::string& infoSprite) {
    row.Name = name;
    row.Description = description;
    row.Icon = icon;
    row.Count = item.currentResearchNum;
    // Starts from an empty info panel, so a row that is filled again keeps nothing from its last
    // fill.
    row.InfoPanelData = InfoPanelData{};
    row.InfoPanelData.InfoText = infoText;
    row.InfoPanelData.InfoSprite = infoSprite;
    row.CompletionRate = CompletionRate(item);
    // Uses >=, so an item whose maximum is 0 is completed as well, in line with its rate of 100.
    row.Completed = item.currentResearchNum >= item.maxResearchNum;
}

// Tier headers, separators and last-item marks of one row.
void MarkPlace(ResearchData& row, std::size_t tierIndex, std::size_t itemIndex, std::size_t tierSize, std::size_t tierCount) {
    row.IsHeader = itemIndex == 0;
    // Adding to the index avoids subtracting from an unsigned size. In a tier of one item the same
    // row is both header and last item.
    row.IsLastItem = itemIndex + 1 == tierSize;
    // Separators stand between tiers only: with two tiers of 3 and 1 items, the third row gets one
    // and the fourth does not. An empty tier adds no row, and so no header either.
    row.IsSeparator = row.IsLastItem && tierIndex + 1 < tierCount;
}

// One row per item, tiers in order and items in tier order: the level is
// reloaded from its key, the row placed in its tier, then filled by kind.
template <typename Row, typename Tiers, typename Fill>
std::vector<std::shared_ptr<Row>> PanelLines(const Tiers& tiers, Fill fill) {
    std::vector<std::shared_ptr<Row>> rows;
    auto& store = KeyStore();
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const auto& items = tiers[i].tierSpec;
        for (std::size_t j = 0; j < items.size(); ++j) {
            // The stored key wins over the level in memory, so a level that was changed but not
            // stored is lost when the lines are built. The clamp keeps a stored value outside the
            // item's range from reaching the rows.
            items[j]->currentResearchNum = items[j]->ClampLevel(store.GetInt(items[j]->StoredKey));
            auto row = std::make_shared<Row>();
            // Must be set before fill runs, because both fill callbacks reach the item through the
            // row.
            row->ResearchModel = items[j];
            MarkPlace(*row, i, j, items.size(), tiers.size());
            fill(*row, static_cast<int>(i));
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace

// Works in three stages: settle count and price, refuse or charge, then grant and refresh. Nothing
// is written before the charge has succeeded, so both early returns leave item, key and row as
// they were.
void ResearchDataController::DoBasicResearch(BasicResearchData& row, int researchCount, bool payMoney, bool refreshExternal) {
    BasicItem& item = ItemOf<BasicItem>(row);
    AnimalCreator* wallet = AnimalCreator::Instance;
    // The count actually bought can differ from the one asked for, so the price, new level and
    // collector gems all follow from this value and not from researchCount.
    int count = ResearchUtils::GetResearchCountToDo(item, researchCount, !payMoney);
    const double price = ResearchUtils::GetMultipliedBasicResearchCost(item, count, !payMoney);
    // The wallet matters only when paying; a free grant works without one. The comparison is
    // strict: with a price of 100, a balance of 100 is refused.
    const bool affordable = !payMoney || (wallet != nullptr && price < wallet->moneyNum);
    if (item.currentResearchNum >= item.maxResearchNum || !affordable || row.isLocked || count <= 0) {
        NotAllowedFeedback::Play();
        return;
    }
    const int newLevel = item.currentResearchNum + count;
    // The charge comes before the levels, so a refused charge grants nothing.
    if (payMoney && !wallet->RemoveMoney(price, Analytics::ResourceSource("research", std::to_string(newLevel)))) {
        NotAllowedFeedback::Play();
        return;
    }
    // Counted per level, so buying 10 levels adds 50.
    AddToCollector(BASIC_COLLECTOR_GEMS * count);
    item.currentResearchNum = newLevel;
    // Stored at once, since PanelLines reads levels back from their keys.
    KeyStore().Set(item.StoredKey, newLevel);
    ManagerCalls::PlaySound("researchdo");
    Analytics::AnalyticsManager::DoBasicUpgradeEvent.Fire(item.researchName, newLevel, price);
    UpdateBasicResearchData(row);
    ResearchManager* manager = ResearchManager::Instance;
    if (manager != nullptr) {
        // The manager's effect fields and level total are rebuilt from the item levels, so the new
        // level must already be in the item here.
        manager->RefreshAllResearchValues(refreshExternal);
        // Starts the wait for the next research reminder over; the call below takes down one that
        // is already showing.
        manager->researchTimer = 0;
    }
    ManagerCalls::Notify("researchwarning", false);
    if (wallet != nullptr && wallet->shouldEmphasizeEps && wallet->epsEmphasizer) wallet->epsEmphasizer->Emphasize();
    if (item.researchType == BasicType::oMaxRocketFlowBonus && wallet != nullptr && wallet->astroMaxMultiplierText) {
        wallet->astroMaxMultiplierText->transform()->SetLocalScale({1.3f, 1.3f, 1.3f});
    }
    if (item.researchType == BasicType::eIncreaseSpaceRocketCapacityByValue && wallet != nullptr) {
        wallet->astronautInRocket += static_cast<double>(item.magnitudePerResearch);
    }
}

// Follows the same stages as DoBasicResearch, but pays in gems, and its refusals meet in one place
// so that isLowFund is set for each of them, also when the item is already at its maximum or the
// count is zero.
void ResearchDataController::DoEpicResearch(EpicResearchData& row, int researchCount, bool payMoney, bool refreshExternal) {
    EpicItem& item = ItemOf<EpicItem>(row);
    AnimalCreator* wallet = AnimalCreator::Instance;
    EpicResearchManager* manager = EpicResearchManager::Instance;
    int count = ResearchUtils::GetResearchCountToDo(item, researchCount, !payMoney);
    const double price = ResearchUtils::GetMultipliedEpicResearchCost(item, count, !payMoney);
    const int newLevel = item.currentResearchNum + count;
    // Unlike the money check, this one accepts an exact balance: a price of 50 passes with 50
    // gems. The null test stands first, so the gem count is read only from a wallet that exists,
    // and the charge below relies on that too.
    bool refused = count <= 0 || item.currentResearchNum >= item.maxResearchNum ||
                   (payMoney && (wallet == nullptr || price > wallet->diamondNum));
    // The charge comes before the levels, so a refused charge grants nothing.
    if (!refused && payMoney) refused = !wallet->RemoveGem(price);
    if (refused) {
        if (manager != nullptr) manager->isLowFund = true;
        NotAllowedFeedback::Play();
        return;
    }
    // Clears the mark of an earlier refusal, so the flag describes the latest attempt.
    if (manager != nullptr) manager->isLowFund = false;
    AddToCollector(EPIC_COLLECTOR_GEMS * count);
    item.currentResearchNum = newLevel;
    KeyStore().Set(item.StoredKey, newLevel);
    ManagerCalls::PlaySound("researchdo");
    Analytics::AnalyticsManager::DoAdvancedUpgradeEvent.Fire(item.eResearchName, newLevel, price);
    UpdateEpicResearchData(row);
    if (item.playConfetti && ShopEffectsView::Instance != nullptr) {
        ShopEffectsView::Instance->PlayConfettiEffect();
    }
    // Runs after the level is set, as the effects are derived from it, and before OnPurchase.
    if (manager != nullptr) manager->RefreshAllEpicResearchesValues(false, refreshExternal);
    if (auto* log = Analytics::QuillonAnalytics::Instance) {
        log->FireLocalEvent(Analytics::LocalGameEventType::DO_ADVANCED_UPGRADE, item.eResearchName);
    }
    if (manager != nullptr) manager->OnPurchase();
}

std::vector<std::shared_ptr<BasicResearchData>> ResearchDataController::GetBasicResearchPanelLines() {
    if (ResearchManager::Instance == nullptr) return {};
    return PanelLines<BasicResearchData>(ResearchManager::Instance->tierList, [](BasicResearchData& row, int tier) {
        // UpdateBasicResearchData reads tierNum to decide the lock, so it has to be written before
        // that call.
        dynamic_cast<BasicItem&>(*row.ResearchModel).tierNum = tier;
        row.HeaderName = ResearchUtils::GetBasicTierName(tier);
        // Basic tiers all share the colours of tier 0, while the epic lines below take the colours
        // of their own tier.
        row.HeaderTextColor = ResearchUtils::GetTierColor(0);
        row.HeaderBackgroundColor = ResearchUtils::GetTierBackgroundColor(0);
        row.CellBackgroundColor = Engine::Color::clear();
        ResearchUtils::RefreshBasicResearchLanguage(row);
        UpdateBasicResearchData(row);
    });
}

std::vector<std::shared_ptr<EpicResearchData>> ResearchDataController::GetEpicResearchPanelLines() {
    if (EpicResearchManager::Instance == nullptr) return {};
    return PanelLines<EpicResearchData>(EpicResearchManager::Instance->tierList, [](EpicResearchData& row, int tier) {
        row.HeaderName = ResearchUtils::GetTierName(tier);
        row.HeaderTextColor = ResearchUtils::GetTierColor(tier);
        row.HeaderBackgroundColor = ResearchUtils::GetTierBackgroundColor(tier);
        row.CellBackgroundColor = ResearchUtils::GetTierBackgroundColor(tier);
        ResearchUtils::RefreshEpicResearchLanguage(row);
        UpdateEpicResearchData(row);
    });
}

// Refills the row from its item without reading the level key, so it shows the level in memory. It
// serves both the first fill and the refresh after a purchase.
void ResearchDataController::UpdateBasicResearchData(BasicResearchData& row) {
    const BasicItem& item = ItemOf<BasicItem>(row);
    const std::string name = LocalizationFacade::GetText(ResearchUtils::LocalizationKey(item.researchNameStringLocId, item.researchNameLocId));
    FillCommon(row, item, name, item.researchDescription, item.researchImage, item.researchInfoDescription, item.researchInfoImage);
    // The price covers as many levels as the manager's multiplier selects; without a manager it is
    // for one level, and the row is left unlocked.
    int count = ResearchManager::Instance != nullptr ? ResearchManager::Instance->multiplier : 1;
    row.Price = ResearchUtils::GetMultipliedBasicResearchCost(item, count, false);
    row.IncreaseText = GetBasicResearchIncreaseText(item);
    row.isLocked = ResearchManager::Instance != nullptr && ResearchManager::Instance->IsTierLocked(item.tierNum);
}

void ResearchDataController::UpdateEpicResearchData(EpicResearchData& row) {
    const EpicItem& item = ItemOf<EpicItem>(row);
    const std::string name = LocalizationFacade::GetText(ResearchUtils::LocalizationKey(item.eResearchNameStringLocId, item.eResearchNameLocId));
    FillCommon(row, item, name, item.eResearchDescription, item.eResearchImage, item.researchInfoDescription, item.researchInfoImage);
    row.normalIcon = item.researchNormalIcon;
    row.upgradedIcon = item.researchUpgradedIcon;
    // Epic rows show the price of a single level.
    int count = 1;
    row.Price = ResearchUtils::GetMultipliedEpicResearchCost(item, count, false);
    row.IncreaseText = GetEpicResearchIncreaseText(item);
}

std::string ResearchDataController::GetBasicResearchIncreaseText(const ResearchManager::ResearchModel& item) {
    const int level = item.currentResearchNum;
    switch (item.researchType) {
        case BasicType::nDoublesMineralValueByValue:
            // Doubles once per level and ignores the magnitude, as RefreshAllResearchValues does:
            // level 0 gives 1 and level 3 gives 8.
            return Engine::Text::Concat({"x", EconomyMath::FloatText(EconomyMath::FloatPow(2, static_cast<float>(level)))});
        case BasicType::eIncreaseSpaceRocketCapacityByValue:
        case BasicType::fEachMiningSiteAddsAstronautByValue:
        case BasicType::kIncreaseFleetSizeByValue:
        case BasicType::oMaxRocketFlowBonus:
            // Flat amounts are the magnitude times the level: 5 per level at level 4 reads "+20".
            return Engine::Text::Concat({"+", RoundedText(item.magnitudePerResearch * static_cast<float>(level))});
        default:
            return Engine::Text::Concat({"%", MoneyString::Instance().MoneyJustString(static_cast<double>(item.magnitudePerResearch) * level, 99)});
    }
}

// Shows the total gained so far, not the gain of the next level. Types without a case of their own
// are shown as a percentage, so a new flat-amount type needs one here.
std::string ResearchDataController::GetEpicResearchIncreaseText(const EpicResearchManager::EpicResearchModel& item) {
    const float total = static_cast<float>(item.currentResearchNum * item.magnitudePerResearch);
    switch (item.eResearchType) {
        case EpicType::aAstroCreationSpeedByValueAsPerSec:
        case EpicType::hSiloSavingTimeIncreaseByValueAsPerSilo:
        case EpicType::uUnlockMultipleResearch:
        case EpicType::vDeployAllAstronautOneClick: return Engine::Text::Concat({"+", RoundedText(total)});
        // Divided by 60 before rounding: a total of 120 reads "+2", and so does 150, since 2.5
        // rounds to the even 2.
        case EpicType::bVideoBoostByValueAsSec: return Engine::Text::Concat({"+", RoundedText(total / 60)});
        default: return Engine::Text::Concat({"%", RoundedText(total)});
    }
}

}  // namespace Ondara::Research
