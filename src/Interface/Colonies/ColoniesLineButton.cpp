#include "Interface/Colonies/ColoniesLineButton.h"

#include <string>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/KeyStore.h"
#include "Economy/Views/GemCollectorView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"
#include "Interface/Components/NotAllowedButton.h"
#include "Interface/Components/Shiner.h"

namespace Ondara {

void ColoniesLineButton::CreateColony() {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (!canBuy || colonies == nullptr || wallet == nullptr) {
        NotAllowedButton::ClickNotAllowedButtonStatic();
        return;
    }
    const int slot = colonies->whickHouse;
    if (slot < 0 || slot >= GameColoniesManager::SLOT_COUNT || lineNum < 1 ||
        lineNum > static_cast<int>(colonies->coloniesList.size())) {
        Engine::Log::Error("[ColoniesLineButton] No colony slot " + std::to_string(slot) + " or level " + std::to_string(lineNum));
        return;
    }
    // The charge comes first: a refused charge must not leave a free building.
    if (!wallet->RemoveMoney(price, Analytics::ResourceSource("colony", std::to_string(lineNum)))) {
        NotAllowedButton::ClickNotAllowedButtonStatic();
        return;
    }
    colonies->UpgradeTheColonyHouse(slot, lineNum);
    ManagerCalls::OpenScene("colonies", 0, true);
    ManagerCalls::PlaySound("buildhouse");
    Analytics::AnalyticsManager::ColonyUpgradeEvent.Fire(lineNum, price);
    if (GemCollectorView::Instance != nullptr) GemCollectorView::Instance->SavedGemPlus(COLLECTOR_GEMS);
    KeyStore().Set(GameColoniesManager::LevelKey(slot), lineNum);
}

void ColoniesLineButton::OnDisable() {
    if (Shiner* shine = gameObject()->GetComponent<Shiner>()) shine->play = false;
}

}  // namespace Ondara
