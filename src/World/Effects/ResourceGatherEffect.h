#pragma once

#include <optional>

#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Vector3.h"
#include "Foundation/Analytics/ResourceSource.h"

namespace Ondara {

// Stand-in until its subsystem is built: a reward's money or gems reach the wallet (or the gem collector); here at once, without the flight.
class ResourceGatherEffect : public Engine::SceneSingleton<ResourceGatherEffect> {
public:
    void GiveMoneyWithAnimation(double amount, Engine::Vector3 origin, const Analytics::ResourceSource& source);
    void GiveGemWithAnimation(double amount, Engine::Vector3 origin, const Analytics::ResourceSource& source,
                              bool toGemCollector);
};

}  // namespace Ondara
