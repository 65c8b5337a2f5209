#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// A money amount shown as "<sprite=0> +" and its short form, every frame.
class Value : public Engine::Behaviour {
public:
    double value = 0;
    Engine::Ref<Engine::UIText> valueText;

    double Val() const { return value; }

    static std::string TextFor(double amount);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Ondara
