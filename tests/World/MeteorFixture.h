#pragma once

#include <string>

#include "Economy/EconomyFixture.h"
#include "Engine/Core/GameObject.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Meteors/MeteorScript.h"
#include "World/Turret/BoostManagement.h"
#include "World/Turret/TurretAI.h"

namespace Testing {

// The game scene with its meteors and turret; the meteors come only when a
// test makes them (spawning on its own is switched off), and the wallet has
// money to make them worth something.
class MeteorTest : public EconomyTest {
protected:
    using BoostManagement = Ondara::BoostManagement;
    using MeteorManager = Ondara::MeteorManager;
    using MeteorScript = Ondara::MeteorScript;
    using TurretAI = Ondara::TurretAI;

    void Start(bool spawning = false) {
        BuildAndStart();
        Meteors()->disableMeteorSpawning = !spawning;
        wallet->moneyNum = 1000;
        wallet->moneyPerSec = 10;
    }

    MeteorManager* Meteors() const { return MeteorManager::Instance; }
    TurretAI* Turret() const { return Meteors()->turretScp.Get(); }
    BoostManagement* Activation() const { return BoostManagement::Instance; }

    // A meteor at once, its body placed at a world point at the sky's height
    // (so on its path), flying nowhere unless told.
    MeteorScript* MeteorAt(float x, float z, float speed = 0) {
        MeteorScript* meteor = Meteors()->TutorialAstronautMeteors();
        Engine::Transform* body = meteor->transform();
        body->SetPosition({x, Meteors()->meteorParent->position().y, z});
        meteor->speed = speed;
        meteor->sinMag = 0;
        return meteor;
    }

    // Earned-currency reports of a source (money or gems).
    double Earned(const std::string& source, const std::string& currency = "Money") const {
        double sum = 0;
        for (const auto& report : CurrencyReports()) {
            if (report.name == "earn_virtual_currency" && report.item == source && report.currency == currency) sum += report.value;
        }
        return sum;
    }
};

}  // namespace Testing
