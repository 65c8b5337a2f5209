#pragma once

#include <optional>

#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Vector3.h"
#include "Foundation/Analytics/ResourceSource.h"

namespace Ondara {

// Stand-in for the reward fly-in effects until the colony world lands: it
// credits the wallet (or the gem collector) at once, without the flight.
class ResourceGatherEffect : public Engine::SceneSingleton<ResourceGatherEffect> {
public:
    void GiveMoneyWithAnimation(double amount, Engine::Vector3 origin, const Analytics::ResourceSource& source);
    void GiveGemWithAnimation(double amount, Engine::Vector3 origin, const Analytics::ResourceSource& source,
                              bool toGemCollector);
};

}  // namespace Ondara
