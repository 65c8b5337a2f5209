#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Economy/Views/DecorativeWalkersView.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Sends orange idle astronauts out on three random timers: from a colony to
// the cave, from the cave to a colony and from the rocket to the cave. Each
// timer fires one walker, or two with even odds, and is drawn again.
class RandomAstroCreator : public Engine::SceneSingleton<RandomAstroCreator, DecorativeWalkersView> {
public:
    static constexpr const char* WALKER_NAME = "Orange Astronaut";

    Engine::Ref<Engine::GameObject> astroPref;
    float event1timer = 0;
    float event2timer = 0;
    float event3timer = 0;
    float ranMin = 15;
    float ranMax = 25;
    // The orange looks of the parts, by material name.
    std::string armlegMat;
    std::string bodyMat;
    std::string backpackMat;
    std::string headMat;

    void CreateHouseToCave() { Create(1); }
    void CreateCaveToHouse() { Create(2); }
    // Only while the rocket rests on its pad.
    void CreateRocketToCave() override;
    // Dresses an orange astronaut: the parts under its first child by name.
    void AstroMatAranger(Engine::GameObject* astronaut) const;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::GameObject* Create(int situation);
    void Tick(float& timer, void (RandomAstroCreator::*create)());
};

}  // namespace Ondara
