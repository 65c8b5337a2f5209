/*
 * Counts a walker request only while the wallet exists and its rocket has Situation 0; any other
 * request is dropped.
 */
#include "Economy/Seams/RandomAstroCreator.h"

#include "Economy/Seams/RocketAnimation.h"
#include "Economy/Wallet/AnimalCreator.h"

namespace Ondara {

void RandomAstroCreator::CreateRocketToCave() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet == nullptr || !wallet->rocketAnimation || wallet->rocketAnimation->Situation != 0) return;
    ++rocketToCaveCount;
}

}  // namespace Ondara
