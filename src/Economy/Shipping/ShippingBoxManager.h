#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

// The box conveyor of one shipping building stage. Boxes run from waypoint to
// waypoint while it works; they are reused, never destroyed.
class ShippingBoxManager : public Engine::Behaviour {
public:
    enum class SpeedSitu { slowing = 0, fasting = 1, stable = 2 };

    struct BoxModel {
        Engine::Ref<Engine::GameObject> boxObj;
        int aimIndex = 1;
        bool isActive = false;
    };

    static constexpr float MAX_SPEED = 5;
    static constexpr float SPEED_STEP = 0.1f;
    static constexpr float BOX_INTERVAL = 2;
    static constexpr float ARRIVAL_DISTANCE = 0.05f;

    // The conveyor most recently enabled: the current stage's, since only that building is active.
    static inline ShippingBoxManager* activeInstance = nullptr;

    bool isWorking = false;
    Engine::Ref<Engine::GameObject> BoxPref;
    std::vector<Engine::Ref<Engine::GameObject>> WayPoints;
    std::vector<BoxModel> OnTheWayList;
    float timer = 0;
    int deactiveBoxNum = 0;
    float speed = MAX_SPEED;
    SpeedSitu speedSituation = SpeedSitu::stable;
    bool isDamaged = false;

    // 0 slowing, 1 fasting, 2 stable (bound to scene buttons and animations).
    void FastenOr(int isFast);

protected:
    void OnEnable() override { activeInstance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MoveBoxes();
    void LaunchBox();
};

}  // namespace Ondara
