/*
 * Simulates an emitter's particles frame by frame: Update ages and moves them, drops the expired,
 * then turns elapsed time into a whole number of births for Emit. Positions and velocities are
 * held in the current simulation space, so Emit, WorldPosition and SetSimulationSpace must agree
 * on it. Size and opacity are not stored but worked out from age over lifetime.
 */
#include "Engine/World/ParticleEmitter.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Time/Time.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

void ParticleEmitter::SetSimulationSpace(SimulationSpace value) {
    if (value == space) return;
    const Transform* place = transform();
    for (Particle& p : living) {
        if (value == SimulationSpace::WORLD) {
            // Velocity is a displacement, so the emitter's own translation is subtracted out
            // again.
            p.velocity = place->TransformPoint(p.velocity) - place->TransformPoint(Vector3::zero());
            p.position = place->TransformPoint(p.position);
        } else {
            p.velocity = place->InverseTransformPoint(place->position() + p.velocity);
            p.position = place->InverseTransformPoint(p.position);
        }
    }
    space = value;
}

// Uniform from -amount to +amount. The first call seeds the generator, so a later change of seed
// has no effect.
float ParticleEmitter::Jitter(float amount) {
    if (!seeded) {
        generator.seed(seed == 0 ? 1 : seed);
        seeded = true;
    }
    const float unit = static_cast<float>(generator() - std::minstd_rand::min()) /
                       static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
    return (unit * 2 - 1) * amount;
}

void ParticleEmitter::Emit(int count) {
    const Transform* place = transform();
    for (int i = 0; i < count && static_cast<int>(living.size()) < maxParticles; ++i) {
        Particle p;
        const Vector3 offset(Jitter(spawnRadius), Jitter(spawnRadius * 0.3f), Jitter(spawnRadius));
        const Vector3 speed = velocity + Vector3(Jitter(spread), Jitter(spread), Jitter(spread));
        // Varies by a fifth either way, 1.5 giving 1.2 to 1.8; the floor keeps the divisor in
        // SizeOf and AlphaOf above zero.
        p.lifetime = std::max(0.05f, lifetime * (1 + Jitter(0.2f)));
        if (space == SimulationSpace::WORLD) {
            p.position = place->TransformPoint(offset);
            p.velocity = place->rotation() * speed;
        } else {
            p.position = offset;
            p.velocity = speed;
        }
        living.push_back(p);
    }
}

Vector3 ParticleEmitter::WorldPosition(const Particle& particle) const {
    return space == SimulationSpace::WORLD ? particle.position : transform()->TransformPoint(particle.position);
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

float ParticleEmitter::AlphaOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return std::clamp(startAlpha + (endAlpha - startAlpha) * t, 0.0f, 1.0f);
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime();
    for (Particle& p : living) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before Emit runs, which frees their places under maxParticles.
    std::erase_if(living, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting || rate <= 0) {
        owed = 0;
        return;
    }
    // Fractions of a particle carry over: rate 10 and dt 0.25 owe 2.5, so 2 are born and 0.5
    // waits.
    owed += rate * dt;
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    Emit(due);
}

}  // namespace Engine
