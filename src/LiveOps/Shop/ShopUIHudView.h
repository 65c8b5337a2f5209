#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class UIText;
}

namespace Ondara::Shop {

// The shop's own money and gem counters.
class ShopUIHudView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UIText> moneyText;
    Engine::Ref<Engine::UIText> gemText;

    static std::string MoneyText(double money);
    static std::string GemText(double gems);

protected:
    void Update() override;
};

}  // namespace Ondara::Shop
