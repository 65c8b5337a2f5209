#include "Foundation/Localization/NumberFormatter.h"

#include "Foundation/Views/WalletView.h"

namespace Ondara::UI::Helpers {

void NumberFormatter::Update() {
    if (!testText || !testText->gameObject()->activeInHierarchy()) return;
    // Without a wallet in the scene there is no money to show.
    const WalletView* wallet = WalletView::Instance;
    if (wallet == nullptr) return;
    testText->text = TestText(wallet->ShownMoney());
}

}  // namespace Ondara::UI::Helpers
