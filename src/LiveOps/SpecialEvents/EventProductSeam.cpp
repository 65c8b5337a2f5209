#include "LiveOps/SpecialEvents/EventProductSeam.h"

#include "Engine/Core/Runtime.h"
#include "Interface/Hud/HudSeams.h"

namespace Ondara::EventProductSeam {

Slots& Get() { return Engine::Runtime::Require().GetExtension<Slots>(); }

std::optional<std::string> PriceText(const std::string& storeKey) {
    const auto& source = Get().priceText;
    return source ? source(storeKey) : std::nullopt;
}

void Buy(const std::string& storeKey) {
    if (const auto& buy = Get().buy) {
        buy(storeKey);
        return;
    }
    HudSeams::OpenUFOMarket();
}

}  // namespace Ondara::EventProductSeam
