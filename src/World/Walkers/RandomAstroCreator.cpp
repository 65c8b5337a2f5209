/*
 * Spawns decorative walkers from three countdown timers run by one shared Tick. A timer that runs
 * out calls its create method, which ends in Create: it copies the prefab, dresses it through
 * AstroMatAranger and marks it idle with its astroSitu. The walker's own Start then chooses its
 * colony and route from these values.
 */
#include "World/Walkers/RandomAstroCreator.h"

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Render/PartMaterial.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/Walkers/AnimalRunningAI.h"

namespace Ondara {

// Without these first draws the timers would still be at their default 0 and fire in the first
// Update.
void RandomAstroCreator::Start() {
    event1timer = Engine::Random::Range(ranMin, ranMax);
    event2timer = Engine::Random::Range(ranMin, ranMax);
    event3timer = Engine::Random::Range(ranMin, ranMax);
}

void RandomAstroCreator::Tick(float& timer, void (RandomAstroCreator::*create)()) {
    if (timer > 0) timer -= Engine::Time::deltaTime();
    if (timer > 0) return;
    // Redrawn before the create call, so a spawn that is refused, as when the rocket is away,
    // waits a whole new period.
    timer = Engine::Random::Range(ranMin, ranMax);
    (this->*create)();
    // Of the integers 0 to 99, the upper 50 give a second walker.
    if (Engine::Random::Range(0, 100) >= 50) (this->*create)();
}

void RandomAstroCreator::Update() {
    Tick(event1timer, &RandomAstroCreator::CreateHouseToCave);
    Tick(event2timer, &RandomAstroCreator::CreateCaveToHouse);
    Tick(event3timer, &RandomAstroCreator::CreateRocketToCave);
}

void RandomAstroCreator::CreateRocketToCave() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet == nullptr || !wallet->rocketAnimation || wallet->rocketAnimation->Situation != 0) return;
    Create(3);
}

Engine::GameObject* RandomAstroCreator::Create(int situation) {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    const Engine::GameObject* original = astroPref.Get();
    if (original == nullptr || wallet == nullptr) return nullptr;
    Engine::GameObject* astronaut = Engine::Instantiate(original, wallet->astronautParent.Get());
    // Far out of sight until the walker's Start puts it on its first route point.
    astronaut->transform()->SetPosition({10000, 10000, 10000});
    astronaut->transform()->SetRotation(Engine::Quaternion::identity());
    astronaut->SetName(WALKER_NAME);
    AstroMatAranger(astronaut);
    if (auto* walker = astronaut->GetComponent<AnimalRunningAI>()) {
        // Both values must be set before SetActive below, because Start reads them to pick the
        // route.
        walker->astroSitu = situation;
        walker->idle = true;
    }
    astronaut->SetActive(true);
    return astronaut;
}

void RandomAstroCreator::AstroMatAranger(Engine::GameObject* astronaut) const {
    Engine::Transform* figure = astronaut != nullptr ? astronaut->transform()->GetChild(0) : nullptr;
    if (figure == nullptr) return;
    for (Engine::Transform* part : figure->GetChildren()) {
        const std::string& name = part->gameObject()->name();
        const std::string* look = nullptr;
        if (name == "leg1" || name == "leg2" || name == "arm1" || name == "arm2") {
            look = &armlegMat;
        } else if (name == "body") {
            look = &bodyMat;
        } else if (name == "backpack") {
            look = &backpackMat;
        } else if (name == "head") {
            look = &headMat;
        }
        auto* material = part->gameObject()->GetComponent<Engine::PartMaterial>();
        // Only the name is written here; AstronautFigure swaps the material to match. An empty
        // look leaves the part as it was.
        if (look != nullptr && material != nullptr && !look->empty()) material->material = *look;
    }
}

}  // namespace Ondara
