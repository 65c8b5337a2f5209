#pragma once

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"

namespace Ondara {

// For an outside test driver: with the environment variable TEST_BUILD set to
// true it publishes the colony value and the colony and shipping loads (in
// percent) every 500 ms of game time; otherwise they stay 0.
class TestManager : public Engine::Behaviour {
public:
    static constexpr const char* VARIABLE = "TEST_BUILD";
    static constexpr float PERIOD_SECONDS = 0.5f;

    double farmValue = 0;
    double totalColonyUtilization = 0;
    double totalShippingUtilization = 0;

    // The variable's text says true (any letter case, blanks around allowed).
    static bool IsTestBuild(const char* value);

protected:
    void Start() override;

private:
    Engine::Coroutine Publish();
};

}  // namespace Ondara
