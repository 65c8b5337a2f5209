#pragma once

#include <string>

#include "Engine/UI/VectorSprites.h"

namespace Ondara::Boosts::BoostIcons {

// The boosts' pictures as flat vector sprites, registered with the current
// runtime; the sprite id of a boost is "boost/" + its name.
std::string SpriteOf(const std::string& boostName);
void RegisterAll();
// The premium membership's crown, shown where a watch is free.
Engine::VectorSprites::Drawing Crown();

}  // namespace Ondara::Boosts::BoostIcons
