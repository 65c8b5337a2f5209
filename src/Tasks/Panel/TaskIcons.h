#pragma once

namespace Ondara::Tasks::UI::TaskIcons {

// The achievements button's picture: a clipboard of ticked goals.
inline constexpr const char* TASKS = "tasks/clipboard";

// Registers the pictures with the current runtime; calling it again changes nothing.
void RegisterAll();

}  // namespace Ondara::Tasks::UI::TaskIcons
