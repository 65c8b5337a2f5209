/*
 * Prices research levels and builds the localized text of research rows. Both price operations
 * turn a request into a number of steps and add up the per-level prices in one shared walk, which
 * writes the number of levels back into the caller's count. A row refresh finds the kind of its
 * item by dynamic type, looks up the translated sentence and puts the marked-up effect in its
 * placeholder. Balances, discount, lock state and tiers are read from the scene singletons at each
 * call, so nothing is cached here.
 */
#include "Economy/Research/ResearchUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "Economy/EconomyMath.h"
#include "Economy/Views/ResearchData.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Text/TextCase.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Utils/Roman.h"

namespace Ondara::Research {

namespace {

using BasicType = ResearchManager::ResearchType;
using EpicType = EpicResearchManager::EpicResearchType;

struct TierLook {
    const char* nameKey;
    Engine::Color text;
    Engine::Color background;
};

// The index is the tier's position in the epic manager's tierList, so the order here decides which
// name and colors each epic tier gets.
constexpr TierLook TIER_LOOKS[] = {
    {"unique", {1, 0.2745098f, 0.4117647f, 1}, {0.2901961f, 0, 0.2666667f, 1}},
    {"super", {0.4f, 0.24f, 0, 1}, {0.95f, 0.8f, 0.05f, 1}},
    {"rare", {0.6862745f, 0.2901961f, 1, 1}, {0.2666667f, 0.1098039f, 0.4980392f, 1}},
    {"uncommon", {0, 0.8588235f, 0.4f, 1}, {0.145098f, 0.4862745f, 0.3254902f, 1}},
    {"common", {0.2235294f, 0.5450981f, 1, 1}, {0.62f, 0.94f, 1, 1}},
};

// Throws for an index outside 0 to 4. A caller that may have no tier, such as the epic refresh
// with its -1, has to check the range first.
const TierLook& Look(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(TIER_LOOKS))) {
        throw std::out_of_range("No research tier " + std::to_string(index));
    }
    return TIER_LOOKS[index];
}

// Empty text counts as blank too. The character is taken as unsigned because std::isspace is
// undefined for negative values, which UTF-8 bytes can give.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Without a wallet the balance is 0, so an open-ended request covers no level that has a price.
double Money() { return AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->moneyNum : 0; }
double Gems() { return AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->diamondNum : 0; }

// The shared walk of both price operations: the sum of the next count steps,
// or with MAX_COUNT the steps the balance covers, never past the maximum.
template <typename StepCost>
double SumSteps(const ResearchModel& item, int& count, bool calculateMax, double balance, StepCost stepCost) {
    // Writes to the caller's variable: a fixed request shrinks to the levels left, and at the
    // maximum it becomes 0 or less and costs 0.
    count = ResearchUtils::GetResearchCountToDo(item, count, calculateMax);
    if (count < 1) return 0;
    double sum = 0;
    for (int k = 0;; ++k) {
        const double step = stepCost(k);
        // Only an open-ended request looks at the balance; a fixed count is summed even when it
        // can't be paid. With steps of 10, 20 and 30 and a balance of 35, the walk stops at k = 2
        // with count 2 and a sum of 30.
        if (count == ResearchUtils::MAX_COUNT && !calculateMax &&
            (sum + step > balance || item.currentResearchNum + k >= item.maxResearchNum)) {
            count = k;
            // When not even the first level is covered, count is 0 but the price of that level is
            // returned, so a result above 0 doesn't mean that something can be bought. Callers
            // must look at count.
            return sum == 0 ? step : sum;
        }
        sum += step;
        if (k + 1 == count) return sum;
    }
}

}  // namespace

int ResearchUtils::GetResearchCountToDo(const ResearchModel& item, int researchCount, bool calculateMax) {
    const int remaining = item.maxResearchNum - item.currentResearchNum;
    // With calculateMax the answer is all remaining levels, whatever they cost. Without it
    // MAX_COUNT passes through unchanged, as SumSteps recognizes the open-ended request by that
    // value.
    if (researchCount >= MAX_COUNT) return calculateMax ? remaining : researchCount;
    // At level 8 of 10, a request for 5 gives 2.
    return std::min(researchCount, remaining);
}

// The price grows exponentially with the level, counted from the current one. With cost 100,
// constant 1.5, level 2, k = 1 and no discount it is 100 * 1.5^3 = 337.5.
double ResearchUtils::BasicStepCost(const BasicItem& item, int k) {
    // The epic research factor scales every basic price; without its manager prices stay
    // undiscounted.
    const double factor = EpicResearchManager::Instance != nullptr ? EpicResearchManager::Instance->oResearchValueDecrease : 1;
    const float power = EconomyMath::FloatPow(static_cast<float>(item.researchConstant),
                                              static_cast<float>(item.currentResearchNum + k));
    return item.researchCost * factor * static_cast<double>(power);
}

// Epic prices grow linearly: cost 10, constant 5, level 2 and k = 1 give 10 + 5 * 3 = 25.
double ResearchUtils::EpicStepCost(const EpicItem& item, int k) {
    const float linear = static_cast<float>(item.eResearchConstant) * static_cast<float>(item.currentResearchNum + k);
    return item.eResearchCost + static_cast<double>(linear);
}

double ResearchUtils::GetMultipliedBasicResearchCost(const BasicItem& item, int& count, bool calculateMax) {
    // Resolved before the walk, so the caller's count no longer holds -1 afterwards. A multiplier
    // of MAX_COUNT makes the request open-ended.
    if (count == -1) count = ResearchManager::Instance != nullptr ? ResearchManager::Instance->multiplier : 1;
    return SumSteps(item, count, calculateMax, Money(), [&item](int k) { return BasicStepCost(item, k); });
}

double ResearchUtils::GetMultipliedEpicResearchCost(const EpicItem& item, int& count, bool calculateMax) {
    if (count == -1) count = 1;
    return SumSteps(item, count, calculateMax, Gems(), [&item](int k) { return EpicStepCost(item, k); });
}

std::string ResearchUtils::LocalizationKey(const std::string& stringLocId, WordIDs locId) {
    return IsBlank(stringLocId) ? WordIDsName(locId) : stringLocId;
}

// Rebuilds the header and description from the item's magnitude. It needs a row with a basic item
// and throws otherwise; RefreshResearchLanguage checks the type before it calls.
void ResearchUtils::RefreshBasicResearchLanguage(ResearchData& row) {
    auto* item = dynamic_cast<BasicItem*>(row.ResearchModel.get());
    if (item == nullptr) throw std::invalid_argument("A basic research row without its item");
    const ResearchManager* manager = ResearchManager::Instance;
    row.HeaderName = GetBasicTierName(item->tierNum);
    // Without a manager the row is shown as unlocked.
    const bool locked = manager != nullptr && manager->IsTierLocked(item->tierNum);
    const float magnitude = item->magnitudePerResearch;
    const std::string number = EconomyMath::FloatText(magnitude);
    // Compares with a tolerance, as the magnitude is a float.
    const auto exactly = [magnitude](float value) { return std::abs(magnitude - value) < std::numeric_limits<float>::epsilon(); };
    std::string value;
    std::string closing = "</font-weight></color>";
    switch (item->researchType) {
        case BasicType::aIncreaseMineralValueByRate:
            // A rate of 100 percent multiplies by 100 / 100 + 1 = 2 and one of 200 percent by 3,
            // so these two read as words; other rates show the number.
            if (exactly(100)) {
                value = LocalizationFacade::GetText(WordIDs::research_doubles);
            } else if (exactly(200)) {
                value = LocalizationFacade::GetText(WordIDs::research_triples);
            } else {
                value = number;
                // The sign goes in front of the closing tags so that it is highlighted together
                // with the number.
                closing = "%" + closing;
            }
            break;
        case BasicType::bIncreaseAstronautMiningRate:
        case BasicType::dSpaceRocketReplenishRate:
        case BasicType::hIncreaseAllMiningSitesCapacityByRate:
        case BasicType::iIncreaseVehicleCapacityByRate:
        case BasicType::mIncreaseVehicleCapacityBySpeedRate:
            value = number;
            closing = "%" + closing;
            break;
        case BasicType::nDoublesMineralValueByValue: value = LocalizationFacade::GetText(WordIDs::research_doubles); break;
        case BasicType::cRocketFlowBonusByRate:
        case BasicType::oMaxRocketFlowBonus:
            value = number;
            closing = "x" + closing;
            break;
        case BasicType::eIncreaseSpaceRocketCapacityByValue:
        case BasicType::fEachMiningSiteAddsAstronautByValue:
        case BasicType::kIncreaseFleetSizeByValue: value = number; break;
    }
    // White marks a locked tier, green an open one. The tags opened here are closed in reverse
    // order by closing.
    const std::string opening = std::string(locked ? "<color=#FFFFFF>" : "<color=#54D670>") + "<font-weight=900>";
    const std::string text =
        LocalizationFacade::GetText(LocalizationKey(item->researchDescriptionStringLocId, item->researchDescriptionLocId));
    // Built from the freshly fetched sentence, not from the previous description, whose
    // placeholder is already replaced.
    item->researchDescription = LocalizationFacade::ReplacePlaceholder(text, opening + value + closing);
}

void ResearchUtils::RefreshEpicResearchLanguage(ResearchData& row) {
    auto* item = dynamic_cast<EpicItem*>(row.ResearchModel.get());
    if (item == nullptr) throw std::invalid_argument("An epic research row without its item");
    // An item that is in no tier keeps the header its row already has.
    if (const int tier = EpicTierOf(*item); tier >= 0 && tier < static_cast<int>(std::size(TIER_LOOKS))) row.HeaderName = GetTierName(tier);
    const double magnitude = item->magnitudePerResearch;
    std::string opening = "<color=#398AFF><font-weight=900>";
    double value = magnitude;
    // Percent is the default ending; the cases below change the sign, the unit or the scale where
    // the effect isn't a plain percentage.
    std::string closing = "%</font-weight></color>";
    switch (item->eResearchType) {
        case EpicType::aAstroCreationSpeedByValueAsPerSec:
        case EpicType::jRocketLauchBonus:
        case EpicType::uUnlockMultipleResearch:
        case EpicType::vDeployAllAstronautOneClick:
            opening += "+";
            closing = "</font-weight></color>";
            break;
        case EpicType::bVideoBoostByValueAsSec:
            opening += "+";
            // The magnitude is divided by 60 for display: 120 is shown as +2.
            value = magnitude / 60;
            closing = "</font-weight></color>";
            break;
        case EpicType::hSiloSavingTimeIncreaseByValueAsPerSilo: closing = "</font-weight></color>"; break;
        case EpicType::qIncreaseMeteorWorth:
        case EpicType::rIncreaseMaxRocketBonusByRate:
        case EpicType::tIncreaseRocketLaunchBonusDuration: closing = "x</font-weight></color>"; break;
        // A magnitude of 5 is shown as 50%.
        case EpicType::sRocketMultiplierBonusForLaunch: value = magnitude * 10; break;
        default: break;
    }
    const std::string text =
        LocalizationFacade::GetText(LocalizationKey(item->eResearchDescriptionStringLocId, item->eResearchDescriptionLocId));
    item->eResearchDescription = LocalizationFacade::ReplacePlaceholder(text, opening + EconomyMath::DoubleText(value) + closing);
}

// Tolerates an empty row or an item of another type, where the two specific refreshes would throw.
void ResearchUtils::RefreshResearchLanguage(ResearchData* row) {
    if (row == nullptr || row->ResearchModel == nullptr) return;
    if (dynamic_cast<BasicItem*>(row->ResearchModel.get()) != nullptr) {
        RefreshBasicResearchLanguage(*row);
    } else if (dynamic_cast<EpicItem*>(row->ResearchModel.get()) != nullptr) {
        RefreshEpicResearchLanguage(*row);
    }
}

Engine::Color ResearchUtils::GetTierColor(int index) { return Look(index).text; }
Engine::Color ResearchUtils::GetTierBackgroundColor(int index) { return Look(index).background; }
std::string ResearchUtils::GetTierName(int index) {
    const std::string key = Look(index).nameKey;
    return Engine::Text::ToUpperInvariant(LocalizationFacade::GetText(key));
}

// Tiers count from 0, so tier 0 is headed with the Roman numeral for 1.
std::string ResearchUtils::GetBasicTierName(int tier) {
    return Engine::Text::ToUpperInvariant(LocalizationFacade::GetText(WordIDs::reserach_tier)) + " " + Utils::Roman::To(tier + 1);
}

int ResearchUtils::EpicTierOf(const EpicItem& item) {
    const EpicResearchManager* manager = EpicResearchManager::Instance;
    if (manager == nullptr) return -1;
    for (std::size_t tier = 0; tier < manager->tierList.size(); ++tier) {
        for (const auto& spec : manager->tierList[tier].tierSpec) {
            // Compares addresses, not contents: a copy of an item belongs to no tier and gives -1.
            if (spec.get() == &item) return static_cast<int>(tier);
        }
    }
    return -1;
}

}  // namespace Ondara::Research
