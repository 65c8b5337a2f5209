/*
 * Runs a particle emitter on the test engine's clock and checks how many puffs live, how they age,
 * and which frame their positions belong to. Both tests start from the same emitter, whose
 * settings leave nothing random in a puff's path.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/World/ParticleEmitter.h"
#include "support/TestEngine.h"

namespace {

using Space = Engine::ParticleEmitter::SimulationSpace;

// With no spread and no spawn radius, puffs leave the emitter's own position straight up at 2
// units a second, so a puff's height tells its age.
Engine::ParticleEmitter* MakeSmoke() {
    auto* emitter = Engine::GameObject::Create("Smoke")->AddComponent<Engine::ParticleEmitter>();
    emitter->rate = 10;
    emitter->lifetime = 1;
    emitter->spread = 0;
    emitter->spawnRadius = 0;
    emitter->velocity = {0, 2, 0};
    return emitter;
}

TEST(ParticleEmitterTest, SpawnsAtItsRateAndLetsPuffsGrowAndFade) {
    Testing::TestEngine engine;
    Engine::ParticleEmitter* smoke = MakeSmoke();
    engine.RunFor(0.5);
    // 10 a second for half a second gives 5, give or take one at the frame boundary.
    EXPECT_NEAR(static_cast<int>(smoke->particles().size()), 5, 1);
    engine.RunFor(3);
    // Lifetimes vary by up to a fifth, so about a second's worth live.
    EXPECT_GE(smoke->particles().size(), 8u);
    EXPECT_LE(smoke->particles().size(), 13u);
    for (const auto& p : smoke->particles()) {
        const float t = p.age / p.lifetime;
        // Half way through its life a puff has size 0.4 + 0.4 = 0.8 and alpha 0.8 * 0.5 = 0.4.
        EXPECT_NEAR(smoke->SizeOf(p), 0.4f + 0.8f * t, 1e-4f);
        EXPECT_NEAR(smoke->AlphaOf(p), 0.8f * (1 - t), 1e-4f);
        EXPECT_NEAR(p.position.y, 2 * p.age, 0.05f) << "drifting up at its speed";
    }
    smoke->emitting = false;
    // The longest life is 1 s plus a fifth, 1.2 s, so 1.3 s outlasts even a puff born last.
    engine.RunFor(1.3);
    EXPECT_TRUE(smoke->particles().empty()) << "all die once emitting stops";
}

TEST(ParticleEmitterTest, LocalPuffsMoveWithTheEmitterWorldPuffsStayBehind) {
    for (Space space : {Space::LOCAL, Space::WORLD}) {
        SCOPED_TRACE(space == Space::LOCAL ? "local" : "world");
        Testing::TestEngine engine;
        Engine::ParticleEmitter* smoke = MakeSmoke();
        smoke->SetSimulationSpace(space);
        // The engine is not stepped after this, so the puff has not drifted and its height shows
        // the emitter's move alone.
        smoke->Emit(1);
        smoke->emitting = false;
        smoke->transform()->SetPosition({0, 10, 0});
        const float y = smoke->WorldPosition(smoke->particles().front()).y;
        EXPECT_NEAR(y, space == Space::LOCAL ? 10 : 0, 1e-4f);
        // Switching keeps the puff where it is in the world.
        smoke->SetSimulationSpace(space == Space::LOCAL ? Space::WORLD : Space::LOCAL);
        EXPECT_NEAR(smoke->WorldPosition(smoke->particles().front()).y, y, 1e-4f);
    }
}

}  // namespace
