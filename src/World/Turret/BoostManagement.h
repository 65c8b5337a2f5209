#pragma once

#include <functional>
#include <memory>

#include "Economy/Views/TurretView.h"
#include "Engine/Async/CancellationTokenSource.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"

namespace Engine {
class Animator;
class UIText;
}  // namespace Engine

namespace Ondara {

// The turret's activation: ready (1), switched on by ads until a time (2),
// the period's three uses spent until a time (3), or bought (4); the turret's
// running earnings; the alert icon that invites the player to switch it on.
// The dates are UTC and kept in the key store, so they run across planets and
// while the game is closed.
class BoostManagement : public Engine::SceneSingleton<BoostManagement, TurretView> {
public:
    static constexpr int READY = 1;
    static constexpr int SWITCHED_ON = 2;
    static constexpr int SPENT = 3;
    static constexpr int BOUGHT = 4;
    static constexpr int USES_PER_PERIOD = 3;
    static constexpr double AD_GEM_BONUS = 30;

    double totalMoneyFromMeteor = 0;
    double totalGemFromMeteor = 0;
    Engine::DateTime turretSavedTime;
    Engine::DateTime turretDailySavedTime;
    double TurretActiveCooldownInMinutes = 5;
    double TurretDailyCooldownInHours = 24;
    Engine::Ref<Engine::GameObject> turretGO;
    Engine::Ref<Engine::Animator> craneAnim;
    Engine::Ref<Engine::UIText> moneyEarningsText;
    Engine::Ref<Engine::UIText> gemEarningsText;
    Engine::Ref<Engine::UIText> IapButtonMoneyText;
    double turretAlertCooldown = 60;
    float turretAlertTimer = 0;
    // Schedules the "turret_ready" push for turretDailySavedTime (filled in by the session).
    std::function<void()> setTurretReadyPushNotification;

    void TurretRewardTrigger();
    void TurretGetReward();
    void TurretGetIAP();
    void SetMyEarning();
    void GetMyEarning();
    void TurretSituation();
    void CanDisplayTurretAlert();
    void TurretStartCheck();
    // True while the alert routine runs.
    bool IsAlertRunning() const { return alertRunning; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Coroutine ShowTurretAlert(Engine::CancellationToken token);
    Engine::CancellationTokenSource _showTurretAlertCancellationTokenSource;
    bool alertRunning = false;
};

}  // namespace Ondara
