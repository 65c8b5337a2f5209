#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "World/Seasonal/HalloweenSpider.h"

namespace Ondara {

// The Halloween spiders, one per planet; the current planet's one is the
// one a tap revives.
class HalloweenSpiderManager : public Engine::SceneSingleton<HalloweenSpiderManager> {
public:
    static constexpr int DEFAULT_DEATH_COOLDOWN = 10;
    static constexpr int DEFAULT_SUFFERING_DURATION = 4;

    std::vector<Engine::Ref<HalloweenSpider>> halloweenSpiders;
    Engine::Ref<HalloweenSpider> activeHalloweenSpider;
    int DeathCooldownInSeconds = DEFAULT_DEATH_COOLDOWN;
    int SufferingDurationInSeconds = DEFAULT_SUFFERING_DURATION;

    HalloweenSpider* GetActiveHalloweenSpider() const { return activeHalloweenSpider.Get(); }
    void SetActiveHalloweenSpider(HalloweenSpider* spider) { activeHalloweenSpider = spider; }
    // The tap on the spider.
    void ReviveActiveSpider();

protected:
    void Start() override;
};

}  // namespace Ondara
