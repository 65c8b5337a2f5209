#pragma once

#include <string>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Engine/UI/Color.h"

namespace Ondara {
struct ResearchData;
}

namespace Ondara::Research {

// The rules both kinds of research share: how many levels a request buys,
// what they cost, the tier looks and the localized descriptions.
class ResearchUtils {
public:
    using BasicItem = ResearchManager::ResearchModel;
    using EpicItem = EpicResearchManager::EpicResearchModel;

    // Stands for "as many levels as can be afforded".
    static constexpr int MAX_COUNT = 1000;

    static int GetResearchCountToDo(const ResearchModel& item, int researchCount, bool calculateMax);
    // Money for the next count levels (-1: the panel's multiplier); may lower count.
    static double GetMultipliedBasicResearchCost(const BasicItem& item, int& count, bool calculateMax);
    // Gems for the next count levels (-1: one level); may lower count.
    static double GetMultipliedEpicResearchCost(const EpicItem& item, int& count, bool calculateMax);
    // The price of level step k alone.
    static double BasicStepCost(const BasicItem& item, int k);
    static double EpicStepCost(const EpicItem& item, int k);

    static void RefreshBasicResearchLanguage(ResearchData& row);
    static void RefreshEpicResearchLanguage(ResearchData& row);
    // The refresh that matches the row's item; nothing for another record or none.
    static void RefreshResearchLanguage(ResearchData* row);

    static Engine::Color GetTierColor(int index);
    static Engine::Color GetTierBackgroundColor(int index);
    // The epic tier's name, in the selected language.
    static std::string GetTierName(int index);
    // A basic tier's header: "TIER" in the selected language and the tier's Roman number.
    static std::string GetBasicTierName(int tier);
    // The epic tier that holds the item; -1 when none does.
    static int EpicTierOf(const EpicItem& item);

    // The localization key: the text id when not blank, else the enumeration value's name.
    static std::string LocalizationKey(const std::string& stringLocId, WordIDs locId);
};

}  // namespace Ondara::Research
