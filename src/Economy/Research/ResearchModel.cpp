/*
 * Holds a level between 0 and its maximum; a negative maximum counts as 0, since std::clamp needs
 * ordered bounds.
 */
#include "Economy/Research/ResearchModel.h"

#include <algorithm>

namespace Ondara::Research {

int ResearchModel::ClampLevel(int level) const { return std::clamp(level, 0, std::max(0, maxResearchNum)); }

}  // namespace Ondara::Research
