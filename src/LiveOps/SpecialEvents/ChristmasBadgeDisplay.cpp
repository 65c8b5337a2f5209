/*
 * Runs the Christmas pack badge: waits for the event manager, then once a second works out which
 * offer is on, refreshes prices, texts and the localised title picture, and switches itself off
 * when the discount ends. The offer comes from a start date stored on the first run plus four
 * chained lengths, with a day counter that moves forward through them. Opening the pack panel uses
 * the offer chosen by the latest evaluation. Two clocks are in play: offer windows are in local
 * time, the discount's end in UTC.
 */
#include "LiveOps/SpecialEvents/ChristmasBadgeDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/SpecialEvents/BackendSessionSeam.h"
#include "LiveOps/SpecialEvents/EventCountdownText.h"
#include "LiveOps/SpecialEvents/EventProductSeam.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"

namespace Ondara {

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Storage::LocalData;
using Storage::LocalDatabase;

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Engine::Ref<Engine::UIText>& label, const std::string& text) {
    if (label) label->text = text;
}

const SpecialEvent* Christmas() {
    return SpecialEventManager::Instance != nullptr ? SpecialEventManager::Instance->GetEvent("Christmas") : nullptr;
}

// Without the manager or the event this gives MinValue, which Ended reads as long past, so the
// badge switches off.
DateTime ChristmasDiscountEnd() {
    const SpecialEvent* christmas = Christmas();
    return christmas != nullptr ? christmas->DiscountEndDate() : DateTime::MinValue;
}

bool Ended(DateTime end) { return (end - Engine::Clock::UtcNow()).TotalSeconds() <= 0; }

// A day's end from remote hours; a length past the calendar ends never.
DateTime After(DateTime from, double hours) {
    try {
        return from.AddHours(hours);
    } catch (const std::out_of_range&) {
        return DateTime::MaxValue;
    } catch (const std::invalid_argument&) {
        return DateTime::MaxValue;
    }
}

std::string Off(const char* percent) { return Engine::Text::Concat({percent, "<br>", LocalizationFacade::GetText("tag_price_off")}); }

// Fast track shows 40% and jump start 30%; everything else, the trilogy included, shows the 50% of
// the ultimate pack.
std::string OfferDiscount(const std::string& offer) { return Off(offer == ChristmasBadgeDisplay::FAST_TRACK ? "40%" : offer == ChristmasBadgeDisplay::JUMP_START ? "30%" : "50%"); }

}  // namespace

void ChristmasBadgeDisplay::Start() { StartCoroutine(CheckChristmasEventDate()); }

Engine::Coroutine ChristmasBadgeDisplay::CheckChristmasEventDate() {
    // The end date is asked for only after initialisation: asked earlier, the event could be
    // missing, and the badge would switch off and end this coroutine.
    auto ready = Engine::WaitUntil([] { return SpecialEventManager::Instance != nullptr && SpecialEventManager::Instance->isInitialize; });
    co_await ready;
    christmasEndDate = ChristmasDiscountEnd();
    if (Ended(christmasEndDate)) {
        gameObject()->SetActive(false);
        co_return;
    }
    GetActiveSpecialPack();
    auto loop = UpdateEverySecond();
    co_await std::move(loop);
}

// Works out the current offer from the stored first date. Each call moves the counter by at most
// one step, so a late return catches up over several ticks. Were every length 24 hours and the
// start the 20th at 10:00, then at 12:00 on the 22nd calls from counter 0 would give ultimate,
// then fast track, then fast track again with its end at 10:00 on the 23rd.
void ChristmasBadgeDisplay::GetActiveSpecialPack() {
    LocalDatabase* store = LocalDatabase::Instance;
    if (store == nullptr) return;
    const DateTime now = Engine::Clock::LocalNow();
    DateTime first;
    // A missing or unreadable date counts as the first visit: the present time is stored as the
    // start, the trilogy is offered, and later calls measure from that date.
    if (!Engine::Text::TryParseInvariantDate(store->GetString(LocalData::ChristmasPacksOfferDate), first)) {
        store->Set(LocalData::ChristmasPacksOfferDate, Engine::Text::FormatInvariantDate(now));
        activeChristmasPackageName = TRILOGY;
        return;
    }
    // Each end builds on the one before, so changing one length shifts the later offers too. An
    // end that overflowed to MaxValue stays there through later positive lengths.
    const DateTime e0 = After(first, ChristmasPackDay0CooldownInHours);
    const DateTime e1 = After(e0, ChristmasPackDay1CooldownInHours);
    const DateTime e2 = After(e1, ChristmasPackDay2CooldownInHours);
    const DateTime e3 = After(e2, ChristmasPackDay3CooldownInHours);
    packEndIsDiscountEnd = false;
    switch (specialPackDayCounter) {
        case 0:
            if (e0 > now) {
                activeChristmasPackageName = TRILOGY;
                activePackEndDate = e0;
            } else {
                activeChristmasPackageName = ULTIMATE;
                specialPackDayCounter = 1;
            }
            break;
        case 1:
            if (e1 > now) {
                activeChristmasPackageName = ULTIMATE;
                activePackEndDate = e1;
            } else {
                activeChristmasPackageName = FAST_TRACK;
                specialPackDayCounter = 2;
            }
            break;
        case 2:
            if (e2 > now) {
                activeChristmasPackageName = FAST_TRACK;
                activePackEndDate = e2;
            } else {
                activeChristmasPackageName = JUMP_START;
                specialPackDayCounter = 3;
            }
            break;
        // Reached with counter 3, where it stays: jump start until its end, then the trilogy again
        // up to the discount's end.
        default:
            if (e3 > now) {
                activeChristmasPackageName = JUMP_START;
                activePackEndDate = e3;
            } else {
                activeChristmasPackageName = TRILOGY;
                activePackEndDate = christmasEndDate;
                // Tells the countdown to subtract UTC time, because this end is the discount's;
                // the other ends are local. With the wrong clock the time left would be off by the
                // time zone's offset.
                packEndIsDiscountEnd = true;
            }
            break;
    }
}

Engine::Coroutine ChristmasBadgeDisplay::UpdateEverySecond() {
    while (true) {
        // Read again each tick, so a changed discount end takes effect at the next one.
        christmasEndDate = ChristmasDiscountEnd();
        const auto* locale = Engine::Localization::LocalizationSettings::Current().SelectedLocale();
        // Without a locale the code is empty, which no title record can match, so the picture
        // stays as it was.
        const std::string code = locale != nullptr ? locale->code : "";
        if (Ended(christmasEndDate)) {
            gameObject()->SetActive(false);
            co_return;
        }
        // The time left of the offer as it stood before this second's evaluation.
        const TimeSpan left = activePackEndDate - (packEndIsDiscountEnd ? Engine::Clock::UtcNow() : Engine::Clock::LocalNow());
        GetActiveSpecialPack();
        // Prices go first, since UpdateTexts copies the price labels into the trilogy panel.
        UpdatePrices();
        UpdateTexts(left);
        ChangeTitleImageSprite(activeChristmasPackageName, code);
        auto wait = Engine::WaitForSeconds(1);
        co_await wait;
    }
}

void ChristmasBadgeDisplay::UpdateEventEndDateCounterText(TimeSpan endDateCounter) {
    const std::string label = LocalizationFacade::GetText("christmas_pack_time_left");
    SetText(badgeEndDateCounter, SpecialEvents::CountdownText(endDateCounter));
    SetText(displayPanelEndDateCounter, Engine::Text::Concat({label, " ", SpecialEvents::CountdownText(endDateCounter)}));
}

void ChristmasBadgeDisplay::UpdateTexts(TimeSpan endDateCounter) {
    UpdateEventEndDateCounterText(endDateCounter);
    // The country code is empty until the region is known, so the discount amounts stay hidden
    // until then and can appear on a later tick.
    const bool us = SpecialEvents::CurrentBackendSession().countryCode == "US";
    for (const auto* label : {&ultimateDiscountAmountText, &fastTrackDiscountAmountText, &jumpStartDiscountAmountText}) {
        if (*label) (*label)->gameObject()->SetActive(us);
    }
    for (const auto* object : {&trilogyUltimateDiscountAmount, &trilogyFastTrackDiscountAmount, &trilogyJumpStartDiscountAmount}) Show(*object, us);
    for (const auto* label : {&thirtyOffText, &trilogyThirtyOffText}) SetText(*label, Off("30%"));
    for (const auto* label : {&fourtyOffText, &trilogyFourtyOffText}) SetText(*label, Off("40%"));
    for (const auto* label : {&fiftyOffText, &trilogyFiftyOffText}) SetText(*label, Off("50%"));
    const std::string gems = LocalizationFacade::GetText("timetravel_keepgems");
    // The gem and spin amounts are fixed text, not read from the product, so a pack whose contents
    // change needs its lines here changed too.
    for (const auto* label : {&jumpStartGemAmountText, &trilogyJumpStartGemAmountText}) SetText(*label, Engine::Text::Concat({"6.000<br>", gems}));
    for (const auto* label : {&fastTrackGemAmountText, &trilogyFastTrackGemAmountText}) SetText(*label, Engine::Text::Concat({"25.000<br>", gems}));
    for (const auto* label : {&ultimateGemAmountText, &trilogyUltimateGemAmountText}) SetText(*label, Engine::Text::Concat({"200.000<br>", gems}));
    const std::string spins = LocalizationFacade::GetText("wheel_spins");
    for (const auto* label : {&jumpStartSpinAmountText, &trilogyJumpStartSpinAmountText}) SetText(*label, Engine::Text::Concat({"+15 ", spins}));
    for (const auto* label : {&fastTrackSpinAmountText, &trilogyFastTrackSpinAmountText}) SetText(*label, Engine::Text::Concat({"+30 ", spins}));
    for (const auto* label : {&ultimateSpinAmountText, &trilogyUltimateSpinAmountText}) SetText(*label, Engine::Text::Concat({"+70 ", spins}));
    // Copies whatever the single pack's label holds, so the trilogy shows the same price; a
    // missing source label leaves the copy untouched.
    if (priceUltimatePackText) SetText(trilogyPriceUltimatePackText, priceUltimatePackText->text);
    if (priceFastTrackPackText) SetText(trilogyPriceFastTrackPackText, priceFastTrackPackText->text);
    if (priceJumpStartPackText) SetText(trilogyPriceJumpStartPackText, priceJumpStartPackText->text);
}

// Sets the title picture and the discount labels from the record whose name equals the locale code
// exactly: "de" does not match "de-DE". With no match nothing changes; if two records match, the
// later one wins.
void ChristmasBadgeDisplay::ChangeTitleImageSprite(const std::string& packageName, const std::string& currentLocale) {
    if (packageName.empty()) return;
    for (const ChristmasNotifySprites& record : christmasTitleSpritesList) {
        if (record.name.empty() || record.name != currentLocale) continue;
        if (Engine::Image* image = christmasNotifyBadgeImage.Get()) {
            image->sprite = packageName == ULTIMATE     ? record.ultimateChristmasPackSprite
                            : packageName == FAST_TRACK ? record.fastTrackNewYearPackSprite
                            : packageName == JUMP_START ? record.jumpStartXmasPackSprite
                                                        : record.trilogyChristmasPackSprite;
        }
        SetText(christmasNotifyBadgeOffText, OfferDiscount(packageName));
        SetText(christmasBadgeOffText, OfferDiscount(packageName));
    }
}

void ChristmasBadgeDisplay::UpdatePrices() {
    // An empty result leaves the label's last text in place.
    if (const auto price = EventProductSeam::PriceText(ULTIMATE)) UpdateUltimateChristmasPackPriceText(*price);
    if (const auto price = EventProductSeam::PriceText(FAST_TRACK)) UpdateTrackNewYearPackPriceText(*price);
    if (const auto price = EventProductSeam::PriceText(JUMP_START)) UpdateJumpStartXMasPackPriceText(*price);
}

void ChristmasBadgeDisplay::OpenChristmasPack() {
    Show(christmasPackageParent, true);
    Show(blackBackgroundUI, true);
    const std::string& offer = activeChristmasPackageName;
    // Any other name, the empty one included, falls to the trilogy, so an opening switches on one
    // pack panel and hides the rest.
    const bool known = offer == ULTIMATE || offer == FAST_TRACK || offer == JUMP_START;
    Show(trilogyChristmasPackObject, !known);
    Show(ultimateChristmasPackObject, offer == ULTIMATE);
    Show(fastTrackNewYearPackObject, offer == FAST_TRACK);
    Show(jumpStartXmasPackObject, offer == JUMP_START);
    using Analytics::AnalyticsManager;
    if (offer == ULTIMATE) {
        AnalyticsManager::UltimateChristmasPackEvent.Fire(true, true);
    } else if (offer == FAST_TRACK) {
        AnalyticsManager::FastTrackNewYearPackEvent.Fire(true, true);
    } else if (offer == JUMP_START) {
        AnalyticsManager::JumpStartXmasPackEvent.Fire(true, true);
    } else {
        AnalyticsManager::TrilogyChristmasPackEvent.Fire(true, true);
    }
}

// Just the parent and the dark background go; the pack panels keep their state, which the next
// opening sets afresh.
void ChristmasBadgeDisplay::CloseChristmasPack() {
    Show(christmasPackageParent, false);
    Show(blackBackgroundUI, false);
}

// The purchase is handed on by product name. The trilogy has no buy method here; its panel repeats
// the prices of these three packs.
void ChristmasBadgeDisplay::BuyUltimateChristmasPack() { EventProductSeam::Buy(ULTIMATE); }
void ChristmasBadgeDisplay::BuyFastTrackNewYearPack() { EventProductSeam::Buy(FAST_TRACK); }
void ChristmasBadgeDisplay::BuyJumpStartXMasPack() { EventProductSeam::Buy(JUMP_START); }

void ChristmasBadgeDisplay::UpdateUltimateChristmasPackPriceText(const std::string& text) { SetText(priceUltimatePackText, text); }
void ChristmasBadgeDisplay::UpdateTrackNewYearPackPriceText(const std::string& text) { SetText(priceFastTrackPackText, text); }
void ChristmasBadgeDisplay::UpdateJumpStartXMasPackPriceText(const std::string& text) { SetText(priceJumpStartPackText, text); }

}  // namespace Ondara
