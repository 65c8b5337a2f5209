/*
 * Builds the strings for a task from its trigger, its variables and its progress. The description
 * path goes from the trigger's name to a localization key, then to the localized text, then
 * through one replacement per variable. Numbers in descriptions and in progress go through Amount,
 * so both are written in one format.
 */
#include "Tasks/Panel/TaskTexts.h"

#include <algorithm>

#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Stats/MoneyString.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Galaxy/GalaxyTexts.h"

namespace Ondara::Tasks::UI::TaskTexts {

namespace {

using Enums::TriggerVariableTypeEnum;

// The mineral of the planet at that index, or none when the catalogue has no such planet.
std::string MineralName(double planetIndex) {
    const Planets::PlanetDataController* planets = Planets::PlanetDataController::Instance;
    // Written as a negated comparison so that NaN is refused too, before the cast to an index. A
    // fraction is cut off by that cast: 2.7 reads planet 2.
    if (planets == nullptr || !(planetIndex >= 0) || planetIndex >= static_cast<double>(planets->planets.size())) return {};
    const Planets::PlanetData& planet = planets->planets[static_cast<std::size_t>(planetIndex)];
    const std::string localized = GalaxyTexts::Localized("mineral_", planet);
    return localized.empty() ? planet.mineralName : localized;
}

}  // namespace

std::string DescriptionKey(const Model::Task& task) {
    std::string name = task.Trigger != nullptr ? std::string(Enums::EnumName(task.Trigger->Name)) : std::string();
    if (name.size() >= 2) name[0] = Engine::Text::AsciiLower(name[0]);
    return "ach_" + name;
}

std::string Description(const Model::Task& task, bool mineralNames) { return Description(task, DescriptionKey(task), mineralNames); }

std::string Description(const Model::Task& task, const std::string& key, bool mineralNames) {
    std::string text = LocalizationFacade::GetText(key);
    for (const Model::TriggerVariableValue& variable : task.Variables) {
        if (variable.Type == nullptr || variable.Type->TextToReplace.empty()) continue;
        std::string value;
        if (mineralNames && variable.Type->Name == TriggerVariableTypeEnum::PlanetIndex) value = MineralName(variable.Value);
        // Covers both ordinary variables and a planet whose mineral name came back empty; the
        // placeholder then shows the number.
        if (value.empty()) value = Amount(variable.Value);
        text = Engine::Text::ReplaceAll(std::move(text), variable.Type->TextToReplace, value);
    }
    return text;
}

std::pair<float, float> Shown(std::pair<float, float> progress) {
    // A value that is not a number (an average over no colony) reads as nothing done yet.
    if (!(progress.first >= 0)) progress.first = 0;
    // Negative values become 0 as well as NaN: (-3, 10) leaves as (0, 10).
    if (!(progress.second >= 0)) progress.second = 0;
    return progress;
}

std::string ProgressText(std::pair<float, float> progress) {
    progress = Shown(progress);
    // Shown has to run first, because std::min gives no dependable result with NaN. With (12, 10)
    // both sides are written from 10.
    return Amount(std::min(progress.first, progress.second)) + " / " + Amount(progress.second);
}

std::string Amount(double value) { return MoneyString::Instance().Format(value, Ondara::UI::Helpers::NumberFormatType::TYPE_2); }

}  // namespace Ondara::Tasks::UI::TaskTexts
