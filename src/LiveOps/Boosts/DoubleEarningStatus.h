#pragma once

#include <string>

#include "Engine/Core/Ref.h"

namespace Engine {
class CloneMap;
class Image;
class Slider;
class UIText;
}  // namespace Engine

namespace Ondara::Boosts {

struct Boost;

// What the Double Earning row and the info panel both show of the boost.
struct DoubleEarningStatus {
    Engine::Ref<Engine::UIText> doubleEarningsText;
    Engine::Ref<Engine::UIText> remainingTimeText;
    Engine::Ref<Engine::UIText> maxText;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Image> adImage;
    std::string adSprite;
    std::string premiumSprite;

    // Points the references at a copy's own parts.
    void MapTo(const Engine::CloneMap& map);
    // Nothing while the boost manager is starting.
    void Redraw(const Boost& boost) const;
};

}  // namespace Ondara::Boosts
