/*
 * Declares the popup's behaviour together with the references it writes to. The popup's builder
 * creates the labels and assigns them to these public fields; Start and Update then fill them,
 * testing each reference before use. The open, close and buy methods are the entry points for
 * buttons and other code.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// The Halloween popup: the three Halloween packs with their prices and
// discounts, and the time left of the Halloween discount.
class HalloweenDisplay : public Engine::Behaviour {
public:
    // Spacing of the countdown row, with and without the day label. It is negative because the
    // label boxes are much wider than their short texts.
    static constexpr float SPACING_WITH_DAYS = -160;
    static constexpr float SPACING_WITHOUT_DAYS = -210;

    // Ties a locale to its title picture; the code is compared for exact equality with
    // currentLocale.
    struct halloweenTitleSprites {
        std::string name;  // a locale code
        std::string titleSprite;
    };

    Engine::Ref<Engine::UIText> priceZombiesGemsText, priceGhostChestText, priceVampiresTreasureText;
    Engine::Ref<Engine::UIText> dayCounterText, hourCounterText, minCounterText, secCounterText;
    Engine::Ref<Engine::UIText> thirtyOffText, fourtyOffText, fiftyOffText;
    Engine::Ref<Engine::UIText> zombiePackGemAmountText, ghostPackGemAmountText, vampirePackGemAmountText;
    Engine::Ref<Engine::UIText> zombiePackGemDiscountAmountText, ghostPackGemDiscountAmountText, vampirePackGemDiscountAmountText;
    Engine::Ref<Engine::UIText> vampireBundleDescriptionText;
    Engine::Ref<Engine::Image> halloweenTitleLocationImage;
    std::vector<halloweenTitleSprites> halloweenTitleSpritesList;
    Engine::Ref<Engine::GameObject> blackBackgroundUI;
    Engine::Ref<Engine::LayoutGroup> counterTimeHorizontalLayoutGroup;
    // Set in Start and not refreshed afterwards.
    Engine::DateTime halloweenEndDate;
    // Rewritten by each Update before the title picture is chosen; empty without a selected
    // locale.
    std::string currentLocale;

    void OpenHalloweenPanel();
    void CloseHalloweenPanel();
    void BuyZombiesGemPack();
    void BuyGhostChestPack();
    void BuyVampireTreasurePack();
    void UpdateZombiePriceText(const std::string& text);
    void UpdateGhostPriceText(const std::string& text);
    void UpdateVampiresPriceText(const std::string& text);
    void ChangeTitleImageSprite();
    void UpdateTexts();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Ondara
