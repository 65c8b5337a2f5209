/*
 * Works out the state of the solar-panel panel and redraws it every frame. Update first runs
 * UpdateSolarData, which copies the stored purchase flag and level and the silo manager's timing
 * into solarPanelData and solarMaxLimit; SetData then turns those into overlays, buttons and
 * texts, so the order matters. The static helpers hold the decisions and touch no widgets. Build,
 * IAP and Close only pass a tap on, and its result shows once a later Update reads the changed
 * values.
 */
#include "Interface/Silo/SolarPanelDisplay.h"

#include <algorithm>
#include <cstdio>

#include "Economy/KeyStore.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Text/TextCase.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Localization/NumberFormatType.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Interface/Settings/SettingsSeams.h"
#include "Interface/Silo/SolarPanelPopupDisplay.h"

namespace Ondara {

namespace {

using Storage::LocalData;

// The batteries show full: what is stored does not drain while the game runs.
constexpr float FULL_CHARGE = 100;

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) {
        // Runs every frame for several objects, so SetActive is called only on a real change; an
        // unset reference is skipped.
        if (o->activeSelf() != shown) o->SetActive(shown);
    }
}

}  // namespace

SolarPanelDisplay::Battery SolarPanelDisplay::BatteryState(int index, const SolarPanelData& data) {
    // The index counts from 0, the owned count from 1. With 2 owned and no advanced panel, indexes
    // 0 and 1 are OWNED and 2 to 7 LOCKED; with 1 owned, index 1 is UNLOCKED. The 1 in the second
    // test must stay in step with PLAIN_LIMIT.
    if (index + 1 <= data.BoughtBatteryCount) return Battery::OWNED;
    return !data.IAPMade && index > 1 ? Battery::LOCKED : Battery::UNLOCKED;
}

SolarPanelDisplay::Buttons SolarPanelDisplay::ButtonState(const SolarPanelData& data, double money, double nextPrice) {
    const int owned = data.BoughtBatteryCount;
    // The limit is tested before the money, so a full set never offers a build: 2 owned without
    // the advanced panel gives UNLOCK, 8 with it gives NONE. Below the limit, money equal to the
    // price is enough.
    if ((!data.IAPMade && owned >= PLAIN_LIMIT) || (data.IAPMade && owned >= BATTERY_COUNT)) {
        return data.IAPMade ? Buttons::NONE : Buttons::UNLOCK;
    }
    return money >= nextPrice ? Buttons::BUILD : Buttons::BUILD_GREYED;
}

double SolarPanelDisplay::NextPrice(int owned) {
    const GameSiloManager* silo = GameSiloManager::Instance;
    // Bounds-checked: a short price list must not read past its end.
    if (silo == nullptr || owned < 1 || owned > static_cast<int>(silo->siloBuildingCosts.size())) return 0;
    // The list starts with the second panel's price: with 1 owned, entry 0 is returned.
    return silo->siloBuildingCosts[static_cast<std::size_t>(owned - 1)];
}

std::string SolarPanelDisplay::MaxTimeText(double hours) {
    char number[32];
    if (hours < 1) {
        // %.15g drops trailing zeros and hides tiny rounding errors: 0.5 hours prints as 30, and
        // 1.5 hours below stays 1.5.
        std::snprintf(number, sizeof number, "%.15g", hours * 60);
        return std::string(number) + " " + LocalizationFacade::GetText("time_min");
    }
    std::snprintf(number, sizeof number, "%.15g", hours);
    return std::string(number) + " " + Engine::Text::ToUpperInvariant(LocalizationFacade::GetText("time_hrs"));
}

void SolarPanelDisplay::UpdateSolarData() {
    const GameSiloManager* silo = GameSiloManager::Instance;
    // This is in the same unit as the cooldown seconds it is added to. With a cooldown of 3600, an
    // increase of 30 and level 2, the limit is (3600 + 1800) / 3600 * 2 = 3 hours.
    const double minutes = EpicResearchManager::Instance != nullptr
                               ? static_cast<float>(EpicResearchManager::Instance->hSiloSavingTimeIncreaseByValueAsPerSilo * 60)
                               : 0.0;
    // Without the silo manager the last computed limit stays on show.
    if (silo != nullptr) solarMaxLimit = (silo->SolarPanelCooldownInSeconds + minutes) / 3600 * silo->siloLevel;
    solarPanelData.IAPMade = KeyStore().GetInt(LocalData::AdvancedSilo) == GameSiloManager::ADVANCED_SILO_OWNED;
    // A stored count out of range shows as its nearest valid value.
    solarPanelData.BoughtBatteryCount = std::clamp(KeyStore().GetInt(LocalData::SiloLevel), 1, BATTERY_COUNT);
}

void SolarPanelDisplay::SetData() {
    for (const auto& slider : sliders) {
        if (SliderPercentageBar* bar = slider.Get()) bar->percentage = FULL_CHARGE;
    }
    for (std::size_t i = 0; i < sliderOverlayImages.size(); ++i) {
        Engine::Image* overlay = sliderOverlayImages[i].Get();
        if (overlay == nullptr) continue;
        const Battery state = BatteryState(static_cast<int>(i), solarPanelData);
        Show(Engine::Ref<Engine::GameObject>(overlay->gameObject()), state != Battery::OWNED);
        overlay->color = state == Battery::LOCKED ? lockedSprite : unlockedSprite;
    }
    const double price = NextPrice(solarPanelData.BoughtBatteryCount);
    const double money = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->moneyNum : 0;
    const Buttons buttons = ButtonState(solarPanelData, money, price);
    Show(permUnlockButton, buttons == Buttons::UNLOCK);
    Show(buildButton, buttons == Buttons::BUILD);
    Show(passiveBuildButton, buttons == Buttons::BUILD_GREYED);
    const std::string priceText = MoneyString::Instance().Format(price, UI::Helpers::NumberFormatType::TYPE_15);
    if (Engine::UIText* text = activePriceText.Get()) text->text = priceText;
    if (Engine::UIText* text = passivePriceText.Get()) text->text = priceText;
    if (Engine::UIText* text = maxAwayTimeText.Get()) text->text = MaxTimeText(solarMaxLimit);
}

void SolarPanelDisplay::Reminder() { SettingsSeams::SettingReminderButton(reminderToggle.Get()); }

void SolarPanelDisplay::Build() {
    if (GameSiloManager::Instance != nullptr) GameSiloManager::Instance->BuildSolarPanel();
}

void SolarPanelDisplay::IAP() {
    // The offer knows whether the shop can fill it.
    if (SolarPanelPopupDisplay* popup = offerPopup.Get()) {
        popup->Open();
    } else if (GameSiloManager::Instance != nullptr) {
        GameSiloManager::Instance->OpenSolarPopupScene();
    }
}

void SolarPanelDisplay::Close() {
    if (GameSceneManager::Instance != nullptr) GameSceneManager::Instance->CloseScenes(true);
}

void SolarPanelDisplay::Update() {
    UpdateSolarData();
    SetData();
}

}  // namespace Ondara
