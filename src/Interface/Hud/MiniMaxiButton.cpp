/*
 * Each press sets the sprite, starts the matching layout switch without waiting for it, and flips
 * the flag. The flag starts false, so the first press shows minimizeSprite and maximises.
 */
#include "Interface/Hud/MiniMaxiButton.h"

#include "Engine/UI/Image.h"
#include "Interface/Hud/MinimizeMaximize.h"

namespace Ondara {

void MiniMaxiButton::MiniMaxiCommander() {
    MinimizeMaximize* frame = MinimizeMaximize::Instance;
    if (switchButtonImage) switchButtonImage->sprite = _shouldMinimize ? maximizeSprite : minimizeSprite;
    if (frame != nullptr) {
        if (_shouldMinimize) {
            frame->MinimizeAsync().Forget();
        } else {
            frame->MaximizeAsync().Forget();
        }
    }
    _shouldMinimize = !_shouldMinimize;
}

}  // namespace Ondara
