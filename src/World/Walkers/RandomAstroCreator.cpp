#include "World/Walkers/RandomAstroCreator.h"

#include "Economy/Views/RocketView.h"
#include "Economy/Wallet/AnimalCreator.h"

namespace Ondara {

void RandomAstroCreator::CreateRocketToCave() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet == nullptr || !wallet->rocketAnimation || wallet->rocketAnimation->Situation != 0) return;
    ++rocketToCaveCount;
}

}  // namespace Ondara
