#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

class SpecialEvent;

// The time left of the first open discount window, on the text of its own object.
class SpecialEventCountdownDisplay : public Engine::Behaviour {
public:
    Engine::Ref<SpecialEvent> specialEvent;

protected:
    void Start() override;
    void Update() override;

private:
    void FindEvent();
};

}  // namespace Ondara
