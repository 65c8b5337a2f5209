/*
 * Copies the wallet's money and gem balances into two labels on every frame, each through its own
 * static formatter.
 */
#include "LiveOps/Shop/ShopUIHudView.h"

#include <string>

#include "Economy/Stats/MoneyString.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/UI/UIText.h"

namespace Ondara::Shop {

namespace {
constexpr int TWO_DECIMALS = 4;
constexpr double DECIMALS_BELOW = 100;
// Half a unit off, so a whole part is never shown before it is reached.
constexpr double WHOLE_PART_SHIFT = 0.5;
}  // namespace

std::string ShopUIHudView::MoneyText(double money) {
    using UI::Helpers::NumberFormatType;
    // 99.5 goes out unshifted with decimals, while 150.7 is passed on as 150.2, so rounding to a
    // whole number gives 150 and not 151.
    if (money < DECIMALS_BELOW) return MoneyString::Instance().MoneyJustString(money, TWO_DECIMALS);
    return MoneyString::Instance().Format(money - WHOLE_PART_SHIFT, NumberFormatType::TYPE_2);
}

std::string ShopUIHudView::GemText(double gems) {
    return MoneyString::Instance().Format(gems, UI::Helpers::NumberFormatType::TYPE_4);
}

void ShopUIHudView::Update() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    // Without a wallet the labels keep their last text.
    if (wallet == nullptr) return;
    if (moneyText) moneyText->text = MoneyText(wallet->moneyNum);
    if (gemText) gemText->text = GemText(wallet->diamondNum);
}

}  // namespace Ondara::Shop
