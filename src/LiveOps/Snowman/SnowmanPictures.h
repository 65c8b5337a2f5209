#pragma once

#include <string>

namespace Ondara::Snowman::SnowmanPictures {

inline constexpr const char* CHEST = "snowman/chest";
inline constexpr const char* ROW_BUILT = "snowman/row_built";
inline constexpr const char* ROW_NEXT = "snowman/row_next";
inline constexpr const char* ROW_LOCKED = "snowman/row_locked";
inline constexpr const char* ROW_GLOW = "snowman/row_glow";

// The snowman as far as stage `stage` (0 .. 3) builds it, lit or greyed.
std::string StageIcon(int stage, bool lit);
// Registers the snowman's flat pictures for the current runtime.
void RegisterAll();

}  // namespace Ondara::Snowman::SnowmanPictures
