#include "LiveOps/SpecialEvents/SpecialEventTexts.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"

namespace Ondara::SpecialEventTexts {

namespace {

struct PriceState {
    std::function<std::optional<std::string>(const std::string&)> source;
};

std::string Unit(int value, const char* key) { return Engine::Text::Concat({std::to_string(value), LocalizationFacade::GetText(key)}); }

}  // namespace

std::string ExpiresIn(Engine::TimeSpan left) {
    return Engine::Text::Concat({LocalizationFacade::GetText("countdown_expiresin"), " ", Unit(left.Days(), "countdown_days_ab"), " ",
                                 Unit(left.Hours(), "countdown_hour_ab"), " ", Unit(left.Minutes(), "countdown_minute_ab"), " ",
                                 Unit(left.Seconds(), "countdown_second_ab")});
}

std::string Countdown(Engine::TimeSpan left) {
    if (left.Days() > 0) {
        return Engine::Text::Concat({Unit(left.Days(), "countdown_days_ab"), " ", Unit(left.Hours(), "countdown_hour_ab"), " ",
                                     Unit(left.Minutes(), "countdown_minute_ab")});
    }
    return Engine::Text::Concat({Unit(left.Hours(), "countdown_hour_ab"), " ", Unit(left.Minutes(), "countdown_minute_ab"), " ",
                                 Unit(left.Seconds(), "countdown_second_ab")});
}

void SetPriceSource(std::function<std::optional<std::string>(const std::string&)> source) {
    Engine::Runtime::Require().GetExtension<PriceState>().source = std::move(source);
}

std::optional<std::string> PriceText(const std::string& storeKey) {
    const auto& source = Engine::Runtime::Require().GetExtension<PriceState>().source;
    return source ? source(storeKey) : std::nullopt;
}

}  // namespace Ondara::SpecialEventTexts
