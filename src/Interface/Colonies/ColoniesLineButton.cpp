/*
 * Handles a tap on a colony line's buy button, from the checks through the payment to the new
 * building. CreateColony charges the wallet, upgrades the chosen slot, then reports the purchase
 * and stores the level under the slot's key. A purchase that can't be afforded goes to Refuse,
 * which answers with a sound and a shake.
 */
#include "Interface/Colonies/ColoniesLineButton.h"

#include <string>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/KeyStore.h"
#include "Economy/Views/GemCollectorView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"
#include "Interface/Components/NotAllowedButton.h"
#include "Interface/Components/Shiner.h"

namespace Ondara {

void ColoniesLineButton::CreateColony() {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (!canBuy || colonies == nullptr || wallet == nullptr) {
        Refuse();
        return;
    }
    const int slot = colonies->whickHouse;
    // Slots count from 0 but levels from 1: with 20 colony types, lineNum may be 1 to 20. A bad
    // value is logged and ends the attempt before any money is taken.
    if (slot < 0 || slot >= GameColoniesManager::SLOT_COUNT || lineNum < 1 ||
        lineNum > static_cast<int>(colonies->coloniesList.size())) {
        Engine::Log::Error("[ColoniesLineButton] No colony slot " + std::to_string(slot) + " or level " + std::to_string(lineNum));
        return;
    }
    // The charge comes first: a refused charge must not leave a free building.
    if (!wallet->RemoveMoney(price, Analytics::ResourceSource("colony", std::to_string(lineNum)))) {
        Refuse();
        return;
    }
    // Reached only after the money has been taken, so everything from here on belongs to a paid
    // purchase.
    colonies->UpgradeTheColonyHouse(slot, lineNum);
    ManagerCalls::OpenScene("colonies", 0, true);
    ManagerCalls::PlaySound("buildhouse");
    Analytics::AnalyticsManager::ColonyUpgradeEvent.Fire(lineNum, price);
    if (GemCollectorView::Instance != nullptr) GemCollectorView::Instance->SavedGemPlus(COLLECTOR_GEMS);
    KeyStore().Set(GameColoniesManager::LevelKey(slot), lineNum);
}

void ColoniesLineButton::Refuse() {
    NotAllowedButton::ClickNotAllowedButtonStatic();
    // The button shakes under the finger, so that a silent device still tells the tap was refused.
    Engine::Tweens::Kill(transform(), true);
    Engine::Tweens::PunchScale(transform(), {REFUSED_PUNCH, REFUSED_PUNCH, 0}, REFUSED_PUNCH_SECONDS);
}

void ColoniesLineButton::OnDisable() {
    // Ends a shake still running, so that it does not go on working on a hidden button.
    Engine::Tweens::Kill(transform(), true);
    if (Shiner* shine = gameObject()->GetComponent<Shiner>()) shine->play = false;
}

}  // namespace Ondara
