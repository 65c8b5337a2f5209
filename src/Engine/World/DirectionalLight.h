#pragma once

#include "Engine/World/WorldComponent.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

// Light from far away along its object's forward direction. A face gets
// ambient + (1 - ambient) x intensity x the cosine between its normal and the
// way back to the light, times the light's colour.
class DirectionalLight : public WorldComponent<DirectionalLight> {
public:
    Color32 color{255, 255, 255, 255};
    float intensity = 1;
    float ambient = 0.45f;
};

}  // namespace Engine
