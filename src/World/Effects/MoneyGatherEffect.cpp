/*
 * Creates a burst from the template at this object's place, hands it its reward, aim and credit
 * mode, and only then activates it, because gathererPref::OnEnable reads load and loadType to
 * build the particles.
 */
#include "World/Effects/MoneyGatherEffect.h"

#include "World/Effects/GathererPref.h"

namespace Ondara {

void MoneyGatherEffect::PlayEffect(LoadType loadType, double amount, bool credit) {
    if (amount == 0 || !gathererPref) return;
    Engine::Transform* start = transform();
    Engine::GameObject* burst = Engine::Instantiate(gathererPref.Get(), start->parent());
    // Local values can be copied directly, as the burst shares this object's parent.
    burst->transform()->SetLocalPosition(start->localPosition());
    burst->transform()->SetLocalRotation(start->localRotation());
    // The member of the same name hides the class here, hence the qualified name.
    auto* gatherer = burst->GetComponent<Ondara::gathererPref>();
    if (gatherer != nullptr) {
        gatherer->loadType = loadType;
        gatherer->aimObj = loadType == LoadType::vault ? vaultGo : loadType == LoadType::money ? moneyGo : diamondGO;
        gatherer->load = amount;
        gatherer->credits = credit;
    }
    burst->SetActive(true);
    // Later bursts still start from its place.
    gameObject()->SetActive(false);
}

}  // namespace Ondara
