/*
 * Applies two test switches; a call with both off returns early and leaves earlier settings
 * standing.
 */
#include "Foundation/Config/ABTestsManager.h"

namespace Ondara {

void ABTestsManager::TurretAdGemRandomAdDoubleTriple(bool seventyfiveOn, bool hundredtwentyfiveOn) {
    if (!seventyfiveOn && !hundredtwentyfiveOn) return;
    randomAdMultiplier = 3;
    seventyfive = seventyfiveOn;
    hundredtwentyfive = hundredtwentyfiveOn;
}

}  // namespace Ondara
