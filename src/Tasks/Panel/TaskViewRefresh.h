#pragma once

#include <functional>
#include <string>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"

namespace Ondara::Tasks::UI {

// A task view's own redraw loop: every period of game time, while `due`
// holds, `redraw` runs. A redraw that throws (a task that cannot be
// measured) is logged under the prefix and ends the loop, so the view keeps
// its last look. Ends with the token.
Engine::Task<void> RefreshEvery(double periodSeconds, std::function<bool()> due, std::function<void()> redraw,
                                std::string logPrefix, Engine::CancellationToken token);

}  // namespace Ondara::Tasks::UI
