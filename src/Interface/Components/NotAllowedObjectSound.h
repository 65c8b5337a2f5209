#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/PointerEventData.h"

namespace Ondara {

// The refusal sound for a tap on something that cannot be used now: an
// object without a button, or whose button is not interactable.
class NotAllowedObjectSound : public Engine::Behaviour, public Engine::PointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& data) override;
};

}  // namespace Ondara
