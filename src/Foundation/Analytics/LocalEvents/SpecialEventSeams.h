#pragma once

#include <functional>

namespace Ondara::Analytics::SpecialEventSeams {

// What the occurrence log needs of the special events, which are built above
// it: after each occurrence the active special event re-evaluates its
// discounts. The state is per runtime.

// Runs the installed re-evaluation; nothing while none is installed.
void UpdateActiveEventDiscounts();
// Installed by the special-event manager while it lives (empty: none).
void SetActiveEventDiscountsUpdater(std::function<void()> updater);

}  // namespace Ondara::Analytics::SpecialEventSeams
