/*
 * Keeps the Halloween popup current and passes its buttons on to the product seam. Start reads the
 * discount's end once; each Update then rewrites the countdown, the title picture and the texts.
 * Because of this polling, a changed language or a store price that arrives late shows up without
 * any notification. Labels are optional throughout, so a popup built with fewer of them still
 * works.
 */
#include "LiveOps/SpecialEvents/HalloweenDisplay.h"

#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "LiveOps/SpecialEvents/BackendSessionSeam.h"
#include "LiveOps/SpecialEvents/EventCountdownText.h"
#include "LiveOps/SpecialEvents/EventProductSeam.h"
#include "LiveOps/SpecialEvents/HalloweenBadgeDisplay.h"

namespace Ondara {

namespace {

// Store keys. Each serves both the price lookup and the purchase of its pack, so the price shown
// and the item bought cannot drift apart.
constexpr const char* ZOMBIES = "zombiesgemspack";
constexpr const char* GHOSTS = "ghostschestpack";
constexpr const char* VAMPIRES = "vampirestreasurepack";

void SetText(const Engine::Ref<Engine::UIText>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void HalloweenDisplay::Start() { halloweenEndDate = HalloweenDiscountEnd(); }

void HalloweenDisplay::Update() {
    const auto* locale = Engine::Localization::LocalizationSettings::Current().SelectedLocale();
    // This must come before ChangeTitleImageSprite, which matches against it. Without a selected
    // locale it is empty and matches no record.
    currentLocale = locale != nullptr ? locale->code : "";
    const Engine::TimeSpan left = halloweenEndDate - Engine::Clock::UtcNow();
    // The day label is hidden on the last day, and the row's spacing changes along with it to suit
    // the three labels that remain.
    const bool days = left.Days() > 0;
    if (Engine::LayoutGroup* row = counterTimeHorizontalLayoutGroup.Get()) row->spacing = days ? SPACING_WITH_DAYS : SPACING_WITHOUT_DAYS;
    if (dayCounterText) {
        dayCounterText->gameObject()->SetActive(days);
        // The colon belongs to the label's own text, so hiding the days removes their separator
        // too.
        if (days) dayCounterText->text = Engine::Text::Concat({std::to_string(left.Days()), ":"});
    }
    SetText(hourCounterText, Engine::Text::Concat({SpecialEvents::TwoDigits(left.Hours()), ":"}));
    SetText(minCounterText, Engine::Text::Concat({SpecialEvents::TwoDigits(left.Minutes()), ":"}));
    SetText(secCounterText, SpecialEvents::TwoDigits(left.Seconds()));
    ChangeTitleImageSprite();
    UpdateTexts();
}

void HalloweenDisplay::ChangeTitleImageSprite() {
    for (const halloweenTitleSprites& record : halloweenTitleSpritesList) {
        // Empty names are skipped so that a missing locale cannot match them. The loop does not
        // stop at a match: with two records for one code the later one wins, and with none the
        // picture stays as it was.
        if (record.name.empty() || record.name != currentLocale) continue;
        if (Engine::Image* title = halloweenTitleLocationImage.Get()) title->sprite = record.titleSprite;
    }
}

void HalloweenDisplay::UpdateTexts() {
    // The three saving labels are shown for the country code "US" alone; for any other code, an
    // empty one included, they are hidden.
    const bool us = SpecialEvents::CurrentBackendSession().countryCode == "US";
    for (const auto* label : {&zombiePackGemDiscountAmountText, &ghostPackGemDiscountAmountText, &vampirePackGemDiscountAmountText}) {
        if (*label) (*label)->gameObject()->SetActive(us);
    }
    const std::string off = LocalizationFacade::GetText("tag_price_off");
    // The percentages are fixed here, and the saving labels built in SeasonalPacksBuild.cpp carry
    // the same figures, so a change of discount has to be made in both places.
    SetText(thirtyOffText, Engine::Text::Concat({"30% ", off}));
    SetText(fourtyOffText, Engine::Text::Concat({"40% ", off}));
    SetText(fiftyOffText, Engine::Text::Concat({"50% ", off}));
    const std::string gems = LocalizationFacade::GetText("timetravel_keepgems");
    // The line break tag needs a label with rich text switched on, which the popup's builder does
    // for the gem labels.
    SetText(zombiePackGemAmountText, Engine::Text::Concat({"6.000<br>", gems}));
    SetText(ghostPackGemAmountText, Engine::Text::Concat({"25.000<br>", gems}));
    SetText(vampirePackGemAmountText, Engine::Text::Concat({"200.000<br>", gems}));
    SetText(vampireBundleDescriptionText, Engine::Text::Concat({LocalizationFacade::GetText("halloween_solar_panel"), " + ",
                                                                LocalizationFacade::GetText("halloween_meteor_turret")}));
    // The store's prices, while the products know them.
    if (const auto price = EventProductSeam::PriceText(ZOMBIES)) UpdateZombiePriceText(*price);
    // An unknown price leaves the label's text alone, so the button keeps its initial caption
    // until the first price arrives.
    if (const auto price = EventProductSeam::PriceText(GHOSTS)) UpdateGhostPriceText(*price);
    if (const auto price = EventProductSeam::PriceText(VAMPIRES)) UpdateVampiresPriceText(*price);
}

void HalloweenDisplay::OpenHalloweenPanel() {
    gameObject()->SetActive(true);
    // The dimmed background is a separate object, not a child of this panel, so opening and
    // closing must switch both.
    if (blackBackgroundUI) blackBackgroundUI->SetActive(true);
}

void HalloweenDisplay::CloseHalloweenPanel() {
    gameObject()->SetActive(false);
    if (blackBackgroundUI) blackBackgroundUI->SetActive(false);
}

void HalloweenDisplay::BuyZombiesGemPack() { EventProductSeam::Buy(ZOMBIES); }
void HalloweenDisplay::BuyGhostChestPack() { EventProductSeam::Buy(GHOSTS); }
void HalloweenDisplay::BuyVampireTreasurePack() { EventProductSeam::Buy(VAMPIRES); }

void HalloweenDisplay::UpdateZombiePriceText(const std::string& text) { SetText(priceZombiesGemsText, text); }
void HalloweenDisplay::UpdateGhostPriceText(const std::string& text) { SetText(priceGhostChestText, text); }
void HalloweenDisplay::UpdateVampiresPriceText(const std::string& text) { SetText(priceVampiresTreasureText, text); }

}  // namespace Ondara
