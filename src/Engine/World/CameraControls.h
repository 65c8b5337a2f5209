#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

namespace Engine {

class Camera;

// Touch controls for a camera rig: the rig is this object, the camera one of
// its children looking at the rig's point. Disabling a control stops it.

// Drags the rig over the ground plane so the ground point under the dragging
// pointer stays under it. A drag starts only once the pointer has moved past
// the threshold, so a tap with a shaking finger does not move the camera; a
// press over the UI never drags, nor does a second finger.
class CameraDragControl : public Behaviour {
public:
    Ref<Camera> camera;
    float groundHeight = 0;
    float threshold = 8;  // logical pixels

    bool dragging() const { return isDragging; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool GroundPoint(Vector2 screen, Vector3& point) const;
    bool isPressed = false;
    bool isDragging = false;
    Vector2 pressAt;
    Vector3 lastGround;
};

// Zoom as the half height of the view at the rig's point (an orthographic
// size for a perspective camera too): two fingers pinch it, each wheel notch
// scales it by wheelStep (up zooms in); SetZoom sets the
// value the camera then approaches. Taken from the camera at the first frame.
class CameraPinchControl : public Behaviour {
public:
    Ref<Camera> camera;
    float minZoom = 8;
    float maxZoom = 60;
    float approachRate = 10;  // per second: the share of the way closed
    float wheelStep = 0.1f;

    float zoom() const { return target; }
    // The zoom the camera shows now.
    float currentZoom() const;
    void SetZoom(float value);
    // Sets the zoom and shows it at once (for an animation that drives it).
    void ShowZoom(float value);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show(float value);
    float target = 20;
    bool targetSet = false;
    float lastSpan = 0;
};

}  // namespace Engine
