#pragma once

#include "Engine/World/WorldComponent.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Render/DrawList.h"
#include "Engine/World/Ray.h"

namespace Engine {

// Looks along its object's forward (local z) with local y up. Screen points
// are logical pixels from the top left, y down, as the UI's are; a screen
// point's z is the depth along the camera's forward in world units.
class Camera : public WorldComponent<Camera> {
public:
    enum class ClearFlags { SOLID_COLOR, GRADIENT, NOTHING };

    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Vector2 pixelSize{540, 960};
    int depth = 0;  // the highest-depth camera tagged "MainCamera" is the main one

    ClearFlags clearFlags = ClearFlags::SOLID_COLOR;
    Color32 backgroundColor{40, 44, 70, 255};  // the bottom colour of a gradient
    Color32 backgroundTopColor{12, 14, 34, 255};
    // Faces fade into fogColor between fogStart and fogEnd world units away.
    bool fog = false;
    Color32 fogColor{40, 44, 70, 255};
    float fogStart = 60;
    float fogEnd = 160;

    // The enabled camera tagged "MainCamera" of the highest depth, else any
    // enabled camera, else null.
    static Camera* main();

    // The camera's place, taken once, for mapping many points.
    struct View {
        Vector3 position;
        Quaternion rotation;
        Quaternion inverse;
        bool orthographic = false;
        float focal = 1;  // pixels per unit of height over depth (perspective) or per unit (orthographic)
        Vector2 size;
        float nearClip = 0.3f;

        Vector3 ToCamera(Vector3 world) const { return inverse * (world - position); }
        // Camera space to screen; depth must be positive for a perspective view.
        ScreenPoint ToScreen(Vector3 c) const {
            const float scale = orthographic ? focal : focal / c.z;
            return {size.x / 2 + c.x * scale, size.y / 2 - c.y * scale};
        }
        Ray RayThrough(Vector2 screen) const;
    };
    View view() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;

};

}  // namespace Engine
