/*
 * Stops the previous punch before resetting the scale, so the old tween can't disturb the new
 * one's starting point.
 */
#include "Economy/Widgets/TextEmphasizeEffect.h"

#include "Engine/Tween/Tween.h"
#include "Engine/Tween/Tweens.h"

namespace Ondara {

void TextEmphasizeEffect::Emphasize() {
    if (lastTween) lastTween->Kill(false);
    transform()->SetLocalScale(Engine::Vector3::one());
    lastTween = Engine::Tweens::PunchScale(transform(), {size, size, size}, speed, 10, 1);
}

}  // namespace Ondara
