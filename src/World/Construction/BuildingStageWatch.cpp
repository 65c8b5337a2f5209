/*
 * Polls the building stages, compares them with the previous look and keeps each rise as a pending
 * flag. Check then starts at most one pending sequence, and only while none is running, so several
 * rises are played over later looks. The first look only records, so stages the player already had
 * at the start raise nothing.
 */
#include "World/Construction/BuildingStageWatch.h"

#include "Economy/KeyStore.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Foundation/Storage/LocalData.h"
#include "World/Construction/ChangeableObjects.h"
#include "World/Construction/ConstructionAnimation.h"

namespace Ondara {

BuildingStageWatch::Seen BuildingStageWatch::Look() {
    using Storage::LocalData;
    Seen now;
    now.research = KeyStore().GetInt(LocalData::ResearchBuildingLevel);
    if (const ShippingManager* fleet = ShippingManager::Instance) now.shipping = fleet->shippingBuildingIndex;
    if (const EpicResearchManager* epic = EpicResearchManager::Instance) {
        now.portal = epic->GetResearchLevel(EpicResearchManager::EpicResearchType::pIncreasePortalWorth);
    }
    // Each owned skin is one bit, 1, 2 and 4 in list order, so owning the first and third gives 5.
    int bit = 1;
    for (const Storage::StoredKey* skin : {&LocalData::ChristmasTurret, &LocalData::ValentineTurret, &LocalData::HalloweenTurret}) {
        if (KeyStore().GetInt(*skin) == 1) now.skins |= bit;
        bit <<= 1;
    }
    return now;
}

void BuildingStageWatch::Start() {
    InvokeRepeating([this] { Check(); }, FIRST_LOOK_SECONDS, LOOK_PERIOD_SECONDS);
}

void BuildingStageWatch::Check() {
    const Seen now = Look();
    if (looked) {
        if (now.research > seen.research) pending[RESEARCH] = true;
        if (now.shipping > seen.shipping) pending[SHIPPING] = true;
        if (now.portal > seen.portal) pending[PORTAL] = true;
        // Keeps only the bits that are new: going from 1 to 5 leaves 4, while a skin that is no
        // longer owned leaves 0.
        if ((now.skins & ~seen.skins) != 0) {
            if (ChangeableObjects* decorations = ChangeableObjects::Instance) decorations->UpdateTurret();
            pending[TURRET] = true;
        }
    }
    // Taken over even while a sequence plays; the rise is not lost, because pending holds it.
    seen = now;
    looked = true;

    ConstructionAnimation* sites = ConstructionAnimation::Instance;
    if (sites == nullptr || sites->AnimationIsRunning) return;
    // Indexed by Site, so the order must match the enum. It is also the priority when several
    // sites wait: turret, research, shipping, portal.
    void (ConstructionAnimation::*plays[SITE_COUNT])() = {
        &ConstructionAnimation::PlayTurretConstructionAnimation, &ConstructionAnimation::PlayResearchConstructionAnimation,
        &ConstructionAnimation::PlayShippingConstructionAnimation, &ConstructionAnimation::PlayPortalConstructionAnimation};
    for (int site = 0; site < SITE_COUNT; ++site) {
        if (!pending[static_cast<std::size_t>(site)]) continue;
        // A flag and not a count, so two rises of one site while it waits give one sequence.
        pending[static_cast<std::size_t>(site)] = false;
        (sites->*plays[site])();
        return;
    }
}

}  // namespace Ondara
