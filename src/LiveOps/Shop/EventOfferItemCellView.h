/*
 * Declares the shop cell for a special event's pack: SetData chooses and fills one of three
 * prepared pack objects, and Update refreshes the countdown from the stored discount id.
 */
#pragma once

#include <optional>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "LiveOps/Shop/ShopItemCellView.h"
#include "LiveOps/Shop/ShopSeams.h"

namespace Engine {
class UIText;
}

namespace Ondara::Shop {

// The running special event's offer: one of its three packs, with the time left.
class EventOfferItemCellView : public ShopItemCellView {
public:
    // One object per pack, in the order of the pack table; SetData leaves just the matching one
    // active.
    Engine::Ref<Engine::GameObject> ultimateChristmas, fastTrackChristmas, jumpXChristmas;
    Engine::Ref<Engine::UIText> remainingTimeText, priceText, titleText, discountOffText;
    Engine::Ref<Engine::UIText> ultimateChristmasGemText, ultimateChristmasSpinText;
    Engine::Ref<Engine::UIText> fastChristmasGemText, fastChristmasSpinText;
    Engine::Ref<Engine::UIText> jumpChristmasGemText, jumpChristmasSpinText;
    // Prices inside the packs, written along with the cell's general priceText.
    Engine::Ref<Engine::UIText> ultimateChristmasPriceText, fastChristmasPriceText, jumpChristmasPriceText;

    Engine::Task<void> SetData(int dataIndex, std::shared_ptr<const ShopItem> shopItem) override;
    void BuyUltimateChristmasPack();
    void BuyFastChristmasPack();
    void BuyJumpChristmasPack();

    // "hh:mm:ss" within a day, "d:hh:mm:ss" beyond.
    static std::string TimerText(Engine::TimeSpan left);

protected:
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void UpdateEventTimer();
    // Set by SetData and read by each timer update; 0 until an offer has been given.
    int discountId = 0;
};

}  // namespace Ondara::Shop
