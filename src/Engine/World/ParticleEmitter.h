#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "Engine/World/WorldComponent.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

// Soft round puffs: born at a steady rate around the emitter, they drift,
// grow and fade over their lifetime and are drawn facing the camera. In LOCAL
// space they move with the emitter; in WORLD space they stay where they were
// born. Its own random stream keeps the game's shared one untouched.
class ParticleEmitter : public WorldComponent<ParticleEmitter> {
public:
    enum class SimulationSpace { LOCAL, WORLD };

    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    bool emitting = true;
    float rate = 10;  // per second of scaled time
    float lifetime = 1.5f;
    float startSize = 0.4f;  // diameter in world units
    float endSize = 1.2f;
    float startAlpha = 0.8f;
    float endAlpha = 0;
    Color32 color{235, 235, 235, 255};
    Vector3 velocity{0, 1, 0};  // in the emitter's local axes
    float spread = 0.3f;        // up to this much random speed on each axis
    float spawnRadius = 0.2f;
    int maxParticles = 200;
    int renderQueue = 2000;
    std::uint32_t seed = 1;

    SimulationSpace simulationSpace() const { return space; }
    // Keeps the living particles where they are in the world.
    void SetSimulationSpace(SimulationSpace value);

    void Emit(int count);
    void Clear() { living.clear(); }
    const std::vector<Particle>& particles() const { return living; }
    Vector3 WorldPosition(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    float AlphaOf(const Particle& particle) const;

protected:
    void Update() override;

private:
    float Jitter(float amount);

    SimulationSpace space = SimulationSpace::LOCAL;
    std::vector<Particle> living;
    float owed = 0;
    std::minstd_rand generator;
    bool seeded = false;
};

}  // namespace Engine
