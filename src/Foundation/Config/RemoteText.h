#pragma once

#include <string>

#include "Engine/Async/Task.h"

namespace Ondara {

// The active text of a remote key once the remote values have reached the
// game, or after at most maxWaitSeconds of game time, whichever comes first
// (then the compiled-in default, or empty while none is installed).
Engine::Task<std::string> AwaitRemoteText(std::string key, double maxWaitSeconds);

}  // namespace Ondara
