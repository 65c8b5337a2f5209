#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/PointerEventData.h"

namespace Ondara {

// A hidden tap area of the settings: two taps within half a second open the
// bug-report mail; further taps in the same half second do nothing.
class SendLogClicker : public Engine::Behaviour, public Engine::PointerClickHandler {
public:
    static constexpr float Interval = 0.5f;

    bool running = false;
    int tap = 0;

    void OnPointerClick(Engine::PointerEventData& data) override;
    // One tap, as the pointer gives it.
    void Tap();
};

}  // namespace Ondara
