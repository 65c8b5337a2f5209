#pragma once

#include <string>
#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// The Christmas pack offer while the Christmas discount runs: the HUD's two
// badges (a notice that slides in and out again, then the timer badge that
// stays) with the offered pack's picture, discount and countdown, and the
// popup with one page per offer. The offer turns by day from the first time
// the player saw it: the three packs together, then each pack for a day, then
// the three together again. Its layout group sits on this object.
class ChristmasBadgeDisplay : public Engine::Behaviour {
public:
    // Where the slides take the badges, relative to the column's left edge.
    static constexpr float NOTIFY_SHOWN_X = 198.5f;
    static constexpr float NOTIFY_GONE_X = -301;
    static constexpr float TIMER_SHOWN_X = 128;

    static constexpr const char* TRILOGY = "trilogychristmaspack";
    static constexpr const char* ULTIMATE = "ultimatechristmaspack";
    static constexpr const char* FAST_TRACK = "fasttracknewyearpack";
    static constexpr const char* JUMP_START = "jumpstartxmaspack";

    struct ChristmasNotifySprites {
        std::string name;  // a locale code
        std::string ultimateChristmasPackSprite;
        std::string fastTrackNewYearPackSprite;
        std::string jumpStartXmasPackSprite;
        std::string trilogyChristmasPackSprite;
    };

    Engine::Ref<Engine::Image> christmasNotifyBadgeImage;
    Engine::Ref<Engine::GameObject> christmasNotifyBadge;
    Engine::Ref<Engine::GameObject> christmasTimerBadge;
    Engine::Ref<Engine::UIText> badgeEndDateCounter;
    Engine::Ref<Engine::UIText> christmasNotifyBadgeOffText;
    Engine::Ref<Engine::UIText> christmasBadgeOffText;

    Engine::Ref<Engine::GameObject> christmasPackageParent;
    Engine::Ref<Engine::GameObject> trilogyChristmasPackObject;
    Engine::Ref<Engine::GameObject> ultimateChristmasPackObject;
    Engine::Ref<Engine::GameObject> fastTrackNewYearPackObject;
    Engine::Ref<Engine::GameObject> jumpStartXmasPackObject;
    Engine::Ref<Engine::GameObject> blackBackgroundUI;
    Engine::Ref<Engine::UIText> displayPanelEndDateCounter;

    Engine::Ref<Engine::UIText> ultimateDiscountAmountText, fastTrackDiscountAmountText, jumpStartDiscountAmountText;
    Engine::Ref<Engine::GameObject> trilogyUltimateDiscountAmount, trilogyFastTrackDiscountAmount, trilogyJumpStartDiscountAmount;
    Engine::Ref<Engine::UIText> ultimateGemAmountText, fastTrackGemAmountText, jumpStartGemAmountText;
    Engine::Ref<Engine::UIText> trilogyUltimateGemAmountText, trilogyFastTrackGemAmountText, trilogyJumpStartGemAmountText;
    Engine::Ref<Engine::UIText> ultimateSpinAmountText, fastTrackSpinAmountText, jumpStartSpinAmountText;
    Engine::Ref<Engine::UIText> trilogyUltimateSpinAmountText, trilogyFastTrackSpinAmountText, trilogyJumpStartSpinAmountText;
    Engine::Ref<Engine::UIText> thirtyOffText, fourtyOffText, fiftyOffText;
    Engine::Ref<Engine::UIText> trilogyThirtyOffText, trilogyFourtyOffText, trilogyFiftyOffText;
    Engine::Ref<Engine::UIText> priceUltimatePackText, priceFastTrackPackText, priceJumpStartPackText;
    Engine::Ref<Engine::UIText> trilogyPriceUltimatePackText, trilogyPriceFastTrackPackText, trilogyPriceJumpStartPackText;

    Engine::DateTime christmasEndDate;
    Engine::DateTime activePackEndDate = Engine::DateTime::MinValue;
    std::string activeChristmasPackageName;
    int specialPackDayCounter = 0;
    double ChristmasPackDay0CooldownInHours = 24;
    double ChristmasPackDay1CooldownInHours = 24;
    double ChristmasPackDay2CooldownInHours = 24;
    double ChristmasPackDay3CooldownInHours = 24;
    std::vector<ChristmasNotifySprites> christmasTitleSpritesList;

    void OpenChristmasPack();
    void CloseChristmasPack();
    void BuyUltimateChristmasPack();
    void BuyFastTrackNewYearPack();
    void BuyJumpStartXMasPack();
    void UpdateUltimateChristmasPackPriceText(const std::string& text);
    void UpdateTrackNewYearPackPriceText(const std::string& text);
    void UpdateJumpStartXMasPackPriceText(const std::string& text);
    // One evaluation of the rotation: the offer of the day, moving on at most one day.
    void GetActiveSpecialPack();

protected:
    void Start() override;

private:
    Engine::Coroutine CheckChristmasEventDate();
    Engine::Coroutine UpdateEverySecond();
    void UpdateTexts(Engine::TimeSpan endDateCounter);
    void UpdateEventEndDateCounterText(Engine::TimeSpan endDateCounter);
    void ChangeTitleImageSprite(const std::string& packageName, const std::string& currentLocale);
    // The store's prices, while the products know them.
    void UpdatePrices();

    // After day 3 the offer runs to the discount's end, a UTC date.
    bool packEndIsDiscountEnd = false;
};

}  // namespace Ondara
