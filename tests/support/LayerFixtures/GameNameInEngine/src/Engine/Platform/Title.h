#pragma once

// The engine must not know which game it runs.
inline constexpr const char* WINDOW_TITLE = "Ondara";
