#include "World/Cameras/PlanetArrivalClouds.h"

#include "Economy/KeyStore.h"
#include "Foundation/Storage/LocalData.h"
#include "World/Cameras/Transition.h"

namespace Ondara {

void PlanetArrivalClouds::Start() {
    // Read before the rocket lands and clears the key (0.2 s after start).
    if (KeyStore().GetInt(Storage::LocalData::SceneRocket) != 1) return;
    if (Transition* clouds = transition.Get()) clouds->ZoomOutStart();
}

}  // namespace Ondara
