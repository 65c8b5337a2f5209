/*
 * Copies the wallet's gem count into the text; while there is no wallet, the last text stays as it
 * was.
 */
#include "Interface/Hud/GemDisplay.h"

#include "Economy/Stats/MoneyString.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/UI/UIText.h"

namespace Ondara::UI::Display {

void GemDisplay::Update() {
    if (gemText && AnimalCreator::Instance != nullptr) {
        gemText->text = MoneyString::Instance().Format(AnimalCreator::Instance->diamondNum, Helpers::NumberFormatType::TYPE_4);
    }
}

}  // namespace Ondara::UI::Display
