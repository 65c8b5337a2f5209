/*
 * Copies economy figures into public fields at a fixed interval. The environment variable is read
 * once, in Start, and the publishing coroutine runs only if it says true, so a later change of the
 * variable has no effect.
 */
#include "Economy/Testing/TestManager.h"

#include <string>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Engine/Platform/Application.h"
#include "Engine/Text/TextCase.h"

namespace Ondara {

// Trims blanks at both ends, then compares in upper case: " True " passes, while "1", "yes" and
// blank text don't.
bool TestManager::IsTestBuild(const char* value) {
    if (value == nullptr) return false;
    std::string text(value);
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    return Engine::Text::ToUpperInvariant(text) == "TRUE";
}

void TestManager::Start() {
    const auto value = Engine::Application::GetEnvironmentVariable(VARIABLE);
    if (value && IsTestBuild(value->c_str())) StartCoroutine(Publish());
}

Engine::Coroutine TestManager::Publish() {
    while (true) {
        // The managers are looked up again each round; while one is absent, its figures keep their
        // last values.
        if (AnimalCreator* wallet = AnimalCreator::Instance) {
            farmValue = wallet->FarmValue();
            if (const SliderPercentageBar* bar = wallet->shippingCapacity.Get()) totalShippingUtilization = bar->percentage;
        }
        if (const GameColoniesManager* colonies = GameColoniesManager::Instance) {
            if (const SliderPercentageBar* bar = colonies->colonyTopCapacityBar.Get()) totalColonyUtilization = bar->percentage;
        }
        auto wait = Engine::WaitForSeconds(PERIOD_SECONDS);
        co_await wait;
    }
}

}  // namespace Ondara
