/*
 * Chooses each frame between no badge, the big one and the small one, from the event's discount
 * state and a stored tapped flag. A tap stores that flag and refreshes at once, and the following
 * frames then exchange big for small, one animation after the other.
 */
#include "LiveOps/SpecialEvents/Badge.h"

#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Components/EntranceAnimation.h"
#include "LiveOps/SpecialEvents/SpecialEvent.h"

namespace Ondara {

namespace {

EntranceAnimation* Entrance(Engine::Image* image) { return image != nullptr ? image->gameObject()->GetComponent<EntranceAnimation>() : nullptr; }

bool Shown(const Engine::Image* image) { return image != nullptr && image->gameObject()->activeSelf(); }

}  // namespace

void Badge::UpdateBadge() {
    SpecialEvent* event = activeEvent.Get();
    // Until the discount is initialised, both badges are left exactly as they are.
    if (event == nullptr || !event->IsDiscountInitialized) return;
    Engine::Image* big = bigBadgeObject.Get();
    Engine::Image* small = smallBadgeObject.Get();
    const bool pictures = big != nullptr && small != nullptr && !big->sprite.empty() && !small->sprite.empty();
    // Both sprites must be set, though the badges are shown one at a time; one missing hides both.
    if (!event->IsDiscountActive() || event->ChosenDiscount() == nullptr || !pictures) {
        if (small != nullptr) small->gameObject()->SetActive(false);
        if (big != nullptr) big->gameObject()->SetActive(false);
        return;
    }
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    const bool tapped = store != nullptr && store->GetInt(event->BadgeClickedPref()) == 1;
    if (!tapped) {
        big->gameObject()->SetActive(true);
        small->gameObject()->SetActive(false);
        return;
    }
    // After the first tap the big badge slides out, then the small one slides in.
    if (Shown(big)) {
        // This runs every frame, so the disabling check keeps the exit from being started again
        // while it plays.
        if (EntranceAnimation* out = Entrance(big); out != nullptr && !out->disabling) out->Disable();
        // Without an animation nothing here would hide the big badge later, so it goes at once.
        if (Entrance(big) == nullptr) big->gameObject()->SetActive(false);
    }
    // Waits for the big badge to go; once the small one is up, this also keeps its entrance from
    // replaying each frame.
    if (Shown(big) || Shown(small)) return;
    small->gameObject()->SetActive(true);
    if (EntranceAnimation* in = Entrance(small)) in->Activate();
}

void Badge::OnBadgeClick() {
    SpecialEvent* event = activeEvent.Get();
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    if (event == nullptr || store == nullptr) return;
    if (store->GetInt(event->BadgeClickedPref()) != 0) {
        Analytics::AnalyticsManager::SmallBadgeClickEvent.Fire(event->EventName);
    } else {
        const SpecialEventDiscount* chosen = event->ChosenDiscount();
        Analytics::AnalyticsManager::BigBadgeClickEvent.Fire(event->EventName, chosen != nullptr ? chosen->specialItemStoreKey : std::string());
    }
    // Written after the analytics above, which need the old value to tell a first tap from later
    // ones.
    store->Set(event->BadgeClickedPref(), 1);
    UpdateBadge();
    GameSceneManager* navigator = GameSceneManager::Instance;
    const GameSceneManager::Scene panel = navigator != nullptr ? navigator->GetScene(event->EventName + " discount scene") : nullptr;
    if (panel != nullptr) navigator->OpenScene(panel, true);
}

}  // namespace Ondara
