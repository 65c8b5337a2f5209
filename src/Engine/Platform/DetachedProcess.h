#pragma once

#include <string>
#include <vector>

namespace Engine {

// Starts a program on its own, detached from this process (no child is left to
// reap) and without a shell: each argument is one argv element as it stands.
// The program is looked up on PATH. False when it could not be started.
bool StartDetachedProcess(const std::vector<std::string>& arguments);

}  // namespace Engine
