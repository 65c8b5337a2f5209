#pragma once

#include <string>

namespace Ondara::WheelOfFortune::WheelPictures {

inline constexpr const char* RIM = "wheel/rim";
inline constexpr const char* HUB = "wheel/hub";
inline constexpr const char* POINTER = "wheel/pointer";
inline constexpr const char* SPIN = "wheel/spin";

// Registers the wheel's flat pictures for the current runtime.
void RegisterAll();
// A pie slice of that many degrees, its tip at the bottom centre of its
// rectangle and its arc at the top; registered on first use.
std::string Wedge(int degrees);
// The rectangle (width, height as shares of the radius) the wedge of that angle fills.
float WedgeWidthShare(int degrees);

}  // namespace Ondara::WheelOfFortune::WheelPictures
