#pragma once

#include <string>
#include <utility>

#include "Tasks/Catalogue/TaskModel.h"

namespace Ondara::Tasks::UI {

// The texts both task views show.
namespace TaskTexts {

// "ach_" and the trigger's name with its first letter lowered (names shorter
// than two letters as they are): "ach_colonyCapacity".
std::string DescriptionKey(const Model::Task& task);
// The localized description with each variable's placeholder replaced by its
// value; with mineralNames, a planet variable reads as that planet's mineral.
std::string Description(const Model::Task& task, bool mineralNames);
// The same under another key.
std::string Description(const Model::Task& task, const std::string& key, bool mineralNames);
// The progress with values that are not numbers read as 0.
std::pair<float, float> Shown(std::pair<float, float> progress);
// "shown / necessary" from (shown value, necessary value); the shown value
// never reads above the necessary one.
std::string ProgressText(std::pair<float, float> progress);
// An amount as the task views write it.
std::string Amount(double value);

}  // namespace TaskTexts

}  // namespace Ondara::Tasks::UI
