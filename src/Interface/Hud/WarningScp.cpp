/*
 * Derives the marker's height and turn afresh from the game time in each frame, so no error builds
 * up; Start stores the resting height that Update swings around.
 */
#include "Interface/Hud/WarningScp.h"

#include <cmath>

#include "Engine/Time/Time.h"

namespace Ondara {

void WarningScp::Start() { localPositionY = transform()->localPosition().y; }

void WarningScp::Update() {
    const float t = Engine::Time::time();
    Engine::Transform* own = transform();
    const Engine::Vector3 at = own->localPosition();
    own->SetLocalPosition({at.x, localPositionY + std::sin(3 * t), at.z});
    const Engine::Vector3 euler = own->localEulerAngles();
    own->SetLocalEulerAngles({euler.x, 50 * t, euler.z});
}

}  // namespace Ondara
