/*
 * Fills the welcome-back popup and answers its buttons. SetData stores the data handed in, then
 * derives the battery looks, the texts and the visibility of the unlock controls from it. The
 * claim buttons first ask GameSiloManager whether anything is pending and otherwise close with
 * nothing to claim. The plain claim pays at once, the tripled one pays in gems or leads to the
 * shop, and the doubled one only starts an ad, whose reward handler from Awake makes the claim.
 */
#include "World/WelcomeBack/WelcomeBackDisplay.h"

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Views/MainUIView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Text/NumberCulture.h"
#include "Engine/Text/TextCase.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Views/ShopScreenView.h"

namespace Ondara::UI::Display {

namespace {

std::string Text(const char* key) { return LocalizationFacade::GetText(key); }

// "{0} <color=#63FA70><font-weight=900><size=40>{1} {2} {3} {4}</font-weight></size></color>"
std::string Emphasized(const std::string& lead, const std::string& figures) {
    return lead + " <color=#63FA70><font-weight=900><size=40>" + figures + "</font-weight></size></color>";
}

std::string IncomeButtonText(const char* factor) {
    return Text("welcomeback_income") + " <font-weight=900><size=72>" + factor + "</font-weight></size>";
}

}  // namespace

// The handler captures nothing and looks the silo manager up when the reward arrives, so it holds
// no pointer to this popup.
void WelcomeBackDisplay::Awake() {
    RewardedAdManager::SetRewardHandler(RewardedAdType::WelcomeBack2X, [] {
        if (GameSiloManager::Instance != nullptr) GameSiloManager::Instance->CreateSavedAstronautAndAddSavedMoney(2);
    });
}

void WelcomeBackDisplay::SetData(const UI::Data::WelcomeBackData& data) {
    // The copy has to come first: SetBatteries takes no argument and reads the member, so in the
    // other order it would draw the previous data.
    welcomeBackData = data;
    SetBatteries();
    SetTexts(data);
    UiWrite::SetText(astronautText, Engine::Text::NumberCulture::Device().FormatGrouped(data.GatheredAstronaut));
    UiWrite::SetText(moneyText, MoneyString::Instance().Format(data.GatheredMoney, UI::Helpers::NumberFormatType::TYPE_1));
    for (const auto& object : unlockObjects) {
        if (object) object->SetActive(!data.IAPMade);
    }
}

void WelcomeBackDisplay::SetBatteries() {
    for (std::size_t i = 0; i < sliderOverlayImages.size(); ++i) {
        const auto& overlay = sliderOverlayImages[i];
        if (!overlay) continue;
        // Index i is zero-based and the count is not: with 2 batteries bought, i = 0 and 1 are
        // owned and lose their overlay, while i = 2 onwards stays covered.
        const bool owned = static_cast<int>(i) + 1 <= welcomeBackData.BoughtBatteryCount;
        overlay->SetActive(!owned);
        if (owned) continue;
        // Without the purchase only the first two batteries can show the plus. With 1 bought, i =
        // 1 gets the plus and i = 2 onwards the padlock; after the purchase no battery is locked.
        const bool locked = !welcomeBackData.IAPMade && i > 1;
        UiWrite::SetSprite(overlay, locked ? lockedSprite : unlockedSprite);
        // The drawn marks of the two looks, where the overlay carries them.
        Engine::Transform* place = overlay->transform();
        if (Engine::Transform* lock = place->Find("Lock")) lock->gameObject()->SetActive(locked);
        if (Engine::Transform* plus = place->Find("Plus")) plus->gameObject()->SetActive(!locked);
    }
    // Bounded by both lists, as either may be shorter; a bar without a percentage keeps the value
    // it had.
    for (std::size_t i = 0; i < batterySliders.size() && i < welcomeBackData.SliderPercentages.size(); ++i) {
        if (SliderPercentageBar* bar = batterySliders[i].Get()) bar->percentage = welcomeBackData.SliderPercentages[i];
    }
}

std::string WelcomeBackDisplay::LimitText(int panels) {
    const double minutesPerPanel = EpicResearchManager::Instance != nullptr ? EpicResearchManager::Instance->hSiloSavingTimeIncreaseByValueAsPerSilo : 0;
    const double seconds = GameSiloManager::Instance != nullptr ? GameSiloManager::Instance->SolarPanelCooldownInSeconds : 1800;
    // Each panel adds the base time plus the researched minutes. With 1800 seconds and no
    // research, 1 panel gives 0.5 hours, shown as 30 minutes; 2 panels give exactly 1, which is no
    // longer below 1 and is shown in hours.
    const double hours = (seconds + static_cast<float>(minutesPerPanel) * 60) / 3600 * panels;
    const bool minutes = hours < 1;
    const std::string unit = Engine::Text::ToUpperInvariant(Text(minutes ? "countdown_minute_ab" : "countdown_hour_ab"));
    return Engine::Text::NumberCulture::Device().FormatGeneral(minutes ? hours * 60 : hours) + " " + unit + " " + Text("welcomeback_limit");
}

std::string WelcomeBackDisplay::AwayText(Engine::TimeSpan passed) {
    const std::string lead = Text("welcomeback_awayfor");
    const std::string hour = Text("countdown_hour_ab");
    const std::string minute = Text("countdown_minute_ab");
    // The totals choose the wording and the parts fill it, so 26 hours 40 minutes reads as 1 day 2
    // hours and the minutes are dropped.
    if (passed.TotalHours() >= 24) {
        return Emphasized(lead, std::to_string(passed.Days()) + " " + Text("countdown_days_ab") + " " + std::to_string(passed.Hours()) + " " + hour);
    }
    if (passed.TotalHours() >= 1) {
        return Emphasized(lead, std::to_string(passed.Hours()) + " " + hour + " " + std::to_string(passed.Minutes()) + " " + minute);
    }
    return Emphasized(lead, std::to_string(passed.Minutes()) + " " + minute);
}

void WelcomeBackDisplay::SetTexts(const UI::Data::WelcomeBackData& data) {
    UiWrite::SetText(x2ButtonText, IncomeButtonText("x2"));
    UiWrite::SetText(x3ButtonText, IncomeButtonText("x3"));
    // The live silo level wins over the count in the data, which serves only when no silo manager
    // exists.
    const int panels = GameSiloManager::Instance != nullptr ? GameSiloManager::Instance->siloLevel : data.BoughtBatteryCount;
    UiWrite::SetText(solarLimitText, LimitText(panels));
    UiWrite::SetText(colonyText, AwayText(data.PassedTime));
    if (data.IAPMade) {
        UiWrite::SetText(infoMessage, Text("welcomeback_dontforget"));
    } else {
        const std::string hours = "<color=#FAEB21><font-weight=900>8<size=40> " + Engine::Text::ToUpperInvariant(Text("countdown_hour_ab")) +
                                  "</font-weight></size></color>";
        UiWrite::SetText(infoMessage, LocalizationFacade::ReplacePlaceholder(Text("welcomeback_keepyourcolony"), hours));
    }
}

void WelcomeBackDisplay::ContinueButton() {
    GameSiloManager* silo = GameSiloManager::Instance;
    if (silo == nullptr) return;
    if (!silo->HasPendingClaim()) {
        silo->CloseWithNothingToClaim();
        return;
    }
    silo->CreateSavedAstronautAndAddSavedMoney(1);
}

// Nothing is paid here: the claim waits for the reward handler, so an ad that brings no reward
// leaves the haul pending.
void WelcomeBackDisplay::Get2xButton() {
    GameSiloManager* silo = GameSiloManager::Instance;
    if (silo != nullptr && !silo->HasPendingClaim()) {
        silo->CloseWithNothingToClaim();
        return;
    }
    if (RewardedAdManager::Instance != nullptr) RewardedAdManager::Instance->ShowRewardedAd(RewardedAdType::WelcomeBack2X);
}

void WelcomeBackDisplay::Get3xButton() {
    GameSiloManager* silo = GameSiloManager::Instance;
    if (silo == nullptr) return;
    // Nothing left to triple: no gems to ask for either.
    if (!silo->HasPendingClaim()) {
        silo->CloseWithNothingToClaim();
        return;
    }
    // True means the claim went through and the work is done; only a refusal goes on to the shop.
    if (silo->ClaimTripleForGems()) return;
    // Short of gems: the shop opens over the popup, which stays.
    if (MainUIView::Instance != nullptr) MainUIView::Instance->DisableUI();
    // With the shop view already present it opens in place; otherwise its scene is requested by
    // name.
    if (ShopScreenView::Instance != nullptr) {
        ShopScreenView::Instance->OpenShopUI();
    } else {
        ManagerCalls::OpenScene("ufostore", 0, false);
    }
}

void WelcomeBackDisplay::UnlockButton() {
    if (GameSiloManager::Instance != nullptr) GameSiloManager::Instance->OpenSolarPopupScene();
}

}  // namespace Ondara::UI::Display
