/*
 * Answers a click with the low-funds sound, played at the object's position, unless the object
 * carries an interactable button; without a sound manager the click stays silent.
 */
#include "Interface/Components/NotAllowedObjectSound.h"

#include "Economy/Views/NotAllowedFeedback.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Foundation/Sound/GameSoundManager.h"

namespace Ondara {

void NotAllowedObjectSound::OnPointerClick(Engine::PointerEventData&) {
    const auto* button = gameObject()->GetComponent<Engine::Button>();
    if (button != nullptr && button->IsInteractable()) return;
    if (GameSoundManager* sounds = GameSoundManager::Instance) {
        sounds->PlayTheSound(NotAllowedFeedback::LOW_FUNDS_SOUND, transform()->position());
    }
}

}  // namespace Ondara
