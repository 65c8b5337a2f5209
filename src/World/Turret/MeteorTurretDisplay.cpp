/*
 * Redraws the turret panel each frame from the state held by BoostManagement. Update runs its
 * passes in a fixed order in which later ones overwrite earlier ones: default texts and bar
 * colour, the use counter, the look of the current state, then the premium, advert or
 * no-connection variant. Because everything is set again each frame, most passes need no code to
 * undo a previous state. Button presses change nothing here; they are passed on to BoostManagement
 * or to the buyTurret callback.
 */
#include "World/Turret/MeteorTurretDisplay.h"

#include <string>

#include "Engine/Text/InvariantNumber.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Views/PremiumView.h"
#include "World/Turret/BoostManagement.h"

namespace Ondara::UI::Display {

namespace {

using Engine::Color;

std::string Text(const std::string& key) { return LocalizationFacade::GetText(key); }

// "{0:D2}": at least two digits.
std::string TwoDigits(int value) {
    // The sign is kept apart so that it does not count as a digit: 7 gives "07", -3 gives "-03"
    // and 120 stays "120".
    const std::string digits = std::to_string(value < 0 ? -value : value);
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

void Paint(const MeteorTurretDisplay::Images& images, Color color) {
    for (const auto& image : images) {
        if (Engine::Image* shown = image.Get()) shown->color = color;
    }
}

void Show(const MeteorTurretDisplay::Images& images, bool shown) {
    for (const auto& image : images) {
        if (Engine::Image* part = image.Get()) part->gameObject()->SetActive(shown);
    }
}

void SetText(const Engine::Ref<Engine::UIText>& text, const std::string& value) {
    if (Engine::UIText* shown = text.Get()) shown->text = value;
}

// Minutes and seconds within the hour of what is left until the date.
std::string MinutesAndSeconds(const Engine::TimeSpan& left) {
    return TwoDigits(left.Minutes()) + Text("countdown_minute_ab") + " " + TwoDigits(left.Seconds()) + Text("countdown_second_ab");
}

}  // namespace

void MeteorTurretDisplay::TempActivate() {
    // The state, remaining uses and advert checks are made in TurretRewardTrigger, so a press that
    // does not qualify has no effect.
    if (BoostManagement* turret = BoostManagement::Instance) turret->TurretRewardTrigger();
}

void MeteorTurretDisplay::PermActivate() {
    if (buyTurret) buyTurret();
}

void MeteorTurretDisplay::ClosePanel() { ManagerCalls::CloseScenes(true); }

void MeteorTurretDisplay::Update() {
    // The passes below use Instance without testing it again, so they rely on this check.
    if (BoostManagement::Instance == nullptr) return;
    // This pass must come first: CheckBoostState repaints the middle bar when the uses are spent,
    // and CheckInternetConnection replaces the button text.
    SetDefault();
    CheckTurretCounter();
    CheckBoostState();
    CheckPremium();
}

void MeteorTurretDisplay::SetDefault() {
    const BoostManagement& turret = *BoostManagement::Instance;
    SetText(tempActivateButtonText, LocalizationFacade::ReplacePlaceholder(Text("turret_active_cooldown"),
                                                                           Engine::Text::ToInvariantString(turret.TurretActiveCooldownInMinutes)));
    // The last use can still be running while counter is already 3, so the wait for new uses is
    // shown in that case as well as in SPENT. With 23 hours, 4 minutes and 9 seconds left, the
    // numbers read 23, 04 and 09.
    if (turret.turretBoostNum == BoostManagement::SPENT || counter == 3) {
        const Engine::TimeSpan left = turret.turretDailySavedTime - Engine::Clock::UtcNow();
        SetText(progressText, Text("turret_capacityfull") + " " + TwoDigits(left.Hours()) + Text("countdown_hour_ab") + " " +
                                  MinutesAndSeconds(left));
    } else {
        SetText(progressText, Text("turret_youhaveused") + " " + std::to_string(counter) + "/3");
    }
    Paint(midBarImages, midBoxActiveColor);
}

void MeteorTurretDisplay::CheckTurretCounter() {
    const int left = BoostManagement::Instance->turretCtr;
    // A count outside 0 to 3 leaves counter and the slider at their last valid values. With 2 uses
    // left, counter becomes 1 and the slider shows its first mark.
    if (left < 0 || left > 3) return;
    counter = 3 - left;
    if (MilestoneSlider* slider = adProgressSlider.Get()) slider->UpdateSlider(static_cast<float>(counter));
}

void MeteorTurretDisplay::ApplyButtonColours(Color background, Color dark) {
    for (const ChangeableVisuals& visuals : visualsList) {
        Paint(visuals.backgroundImages, background);
        Paint(visuals.darkBackgroundImages, dark);
    }
    Paint(buttonMidImages, dark);
}

void MeteorTurretDisplay::CheckBoostState() {
    const BoostManagement& turret = *BoostManagement::Instance;
    Engine::Button* adButton = tempActivateButton.Get();
    // Captures the button resolved above, so each case can set it without its own null test.
    const auto enableAd = [adButton](bool enabled) {
        if (adButton != nullptr) adButton->SetInteractable(enabled);
    };
    switch (turret.turretBoostNum) {
        case BoostManagement::READY:
            Paint(statusImages, inactiveColor);
            enableAd(true);
            ApplyButtonColours(buttonActiveColor, buttonActiveDarkColor);
            SetText(timeRemainingText, Text("inactive_capital"));
            break;
        case BoostManagement::SWITCHED_ON: {
            Paint(statusImages, buttonActiveColor);
            // After the last use the turret keeps running, but TurretRewardTrigger would refuse
            // another request at 0, so the button is disabled and greyed while the countdown goes
            // on.
            const bool usesLeft = turret.turretCtr > 0;
            enableAd(usesLeft);
            if (usesLeft) {
                ApplyButtonColours(buttonActiveColor, buttonActiveDarkColor);
            } else {
                ApplyButtonColours(buttonDisabledColor, buttonDisabledDarkColor);
            }
            SetText(timeRemainingText, MinutesAndSeconds(turret.turretSavedTime - Engine::Clock::UtcNow()));
            break;
        }
        case BoostManagement::SPENT:
            Paint(statusImages, buttonDisabledDarkColor);
            enableAd(false);
            ApplyButtonColours(buttonDisabledColor, buttonDisabledDarkColor);
            // Replaces the active colour that SetDefault painted earlier in the same frame.
            Paint(midBarImages, buttonDisabledDarkColor);
            // CheckTurretCounter has just set the slider from the counter; 0 hides all its marks
            // while the player waits for new uses.
            if (MilestoneSlider* slider = adProgressSlider.Get()) slider->UpdateSlider(0);
            SetText(timeRemainingText, Text("inactive_capital"));
            break;
        case BoostManagement::BOUGHT:
            Paint(statusImages, permActiveColor);
            // No case shows the bar again, which relies on BOUGHT being a lasting state.
            if (Engine::GameObject* bar = midBar.Get()) bar->SetActive(false);
            SetText(timeRemainingText, Text("turret_forever"));
            break;
        default:
            break;
    }
}

void MeteorTurretDisplay::CheckPremium() {
    const int state = BoostManagement::Instance->turretBoostNum;
    const bool bought = state == BoostManagement::BOUGHT;
    // Once the turret is bought, both ways of getting it give place to the badge.
    if (Engine::Button* button = tempActivateButton.Get()) button->gameObject()->SetActive(!bought);
    if (Engine::Button* button = permActivateButton.Get()) button->gameObject()->SetActive(!bought);
    if (Engine::GameObject* badge = activeButton.Get()) badge->SetActive(bought);
    Engine::Image* icon = tempActivateImage.Get();
    if (PremiumView::PremiumActive()) {
        if (icon != nullptr) icon->sprite = activateWithPremiumSprite;
        Show(buttonMidImages, false);
        // Has to follow the general premium sprite, which it replaces when no use is left.
        if (icon != nullptr && (state == BoostManagement::SPENT || counter == 3)) icon->sprite = deactivateWithPremiumSprite;
    } else {
        if (icon != nullptr) icon->sprite = activateWithAdSprite;
        Show(buttonMidImages, true);
        // Only the advert route needs a connection, so members skip this check.
        CheckInternetConnection();
    }
    AdjustActiveButtonSize(state);
}

// Must run after CheckBoostState, which may just have enabled and coloured the button. Nothing is
// restored here when the network returns: the next frame's passes set the text, sprite, colours
// and button state again.
void MeteorTurretDisplay::CheckInternetConnection() {
    if (!networkReachable || networkReachable()) return;
    if (Engine::Image* icon = tempActivateImage.Get()) icon->sprite = noConnectionSprite;
    if (Engine::Button* button = tempActivateButton.Get()) button->SetInteractable(false);
    SetText(tempActivateButtonText, Text("ufostore_nointernet"));
    ApplyButtonColours(buttonDisabledColor, buttonDisabledDarkColor);
}

void MeteorTurretDisplay::AdjustActiveButtonSize(int state) {
    // premiumActive marks the badge layout as done and is unrelated to PremiumView::PremiumActive.
    // It is set before the lookups, so the padding is tried once and not every frame.
    if (state != BoostManagement::BOUGHT || premiumActive) return;
    premiumActive = true;
    const Engine::GameObject* badge = activeButton.Get();
    Engine::Transform* parent = badge != nullptr ? badge->transform()->parent() : nullptr;
    auto* layout = parent != nullptr ? parent->gameObject()->GetComponent<Engine::LayoutGroup>() : nullptr;
    if (layout == nullptr) return;
    layout->padding.left = -84;
    layout->padding.right = -84;
    layout->padding.bottom = 250;
}

}  // namespace Ondara::UI::Display
