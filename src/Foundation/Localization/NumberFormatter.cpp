#include "Foundation/Localization/NumberFormatter.h"

#include "Economy/Wallet/AnimalCreator.h"

namespace Ondara::UI::Helpers {

void NumberFormatter::Update() {
    if (!testText || !testText->gameObject()->activeInHierarchy()) return;
    // Without a wallet in the scene there is no money to show.
    const auto* wallet = AnimalCreator::Instance;
    if (wallet == nullptr) return;
    testText->text = TestText(wallet->moneyNum);
}

}  // namespace Ondara::UI::Helpers
