#include "World/Effects/RewardInScp.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "World/Meteors/FloatingPrice.h"

namespace Ondara {

void rewardInScp::OnEnable() {
    if (const auto* text = GetComponent<FloatingPrice>()) clr = text->color;
    ShowOpacity(1);
}

void rewardInScp::Update() {
    Engine::Transform* place = transform();
    if (clrF >= 0) {
        clrF -= FADE_PER_FRAME;
        place->SetLocalEulerAngles(facing);
        place->SetLocalPosition(place->localPosition() + place->localRotation() * Engine::Vector3::up() * risePerFrame);
        ShowOpacity(clrF);
        return;
    }
    // Gone at the end of the frame, after it is drawn: resetting its place and
    // opacity now would flash it, fully shown, at its parent's origin.
    clrF = 0;
    Engine::Destroy(gameObject());
}

void rewardInScp::ShowOpacity(float opacity) const {
    if (auto* text = GetComponent<FloatingPrice>()) text->color = Engine::Color(clr.r, clr.g, clr.b, opacity);
}

}  // namespace Ondara
