/*
 * Turns off each emitter's steady flow, then asks it once for the given number of particles.
 */
#include "World/Meteors/MeteorExplosion.h"

#include "Engine/World/ParticleEmitter.h"

namespace Ondara {

void MeteorExplosion::Start() {
    for (auto* emitter : gameObject()->GetComponentsInChildren<Engine::ParticleEmitter>()) {
        emitter->emitting = false;
        emitter->Emit(puffs);
    }
}

}  // namespace Ondara
