/*
 * Runs an endless scale tween while enabled; OnDisable kills it before restoring the saved scale,
 * which it would otherwise overwrite.
 */
#include "Interface/Galaxy/NodePulse.h"

#include "Engine/Tween/Tweens.h"

namespace Ondara {

void NodePulse::OnEnable() {
    initialScale = transform()->localScale();
    transform()->SetLocalScale(min);
    Engine::Tweens::Scale(transform(), max, HALF_PERIOD)->SetLoops(-1, Engine::Tween::LoopType::YOYO);
}

void NodePulse::OnDisable() {
    Engine::Tweens::Kill(transform());
    transform()->SetLocalScale(initialScale);
}

}  // namespace Ondara
