/*
 * Names the tutorial's drawn sprites and holds the colours and fingertip point its UI is built
 * with.
 */
#pragma once

#include "Engine/UI/Color.h"

namespace Ondara::Tasks::Tutorial::TutorialLook {

inline constexpr const char* FINGER_SPRITE = "tutorial_finger";
inline constexpr const char* RING_SPRITE = "tutorial_ring";
// The drawing's fingertip, in its unit square.
inline constexpr float FINGERTIP_X = 0.02f;
// Must follow the hand drawing: BuildFinger shifts the hand by these values to put the tip on the
// target.
inline constexpr float FINGERTIP_Y = 0.57f;

inline const Engine::Color MESSAGE_BACK = Engine::Color::FromBytes(14, 20, 48, 240);
inline const Engine::Color MESSAGE_EDGE = Engine::Color::FromBytes(255, 196, 60);
inline const Engine::Color CARD_BACK = Engine::Color::FromBytes(255, 170, 40, 240);

void RegisterSprites();

}  // namespace Ondara::Tasks::Tutorial::TutorialLook
