/*
 * Turns presses of the deploy button into creation requests for AnimalCreator, in one of two ways.
 * In normal mode ButtonDownPhase asks for one astronaut and sets creatorButtonPerm;
 * TutorialChecker, called by the economy, then keeps the hold going through ButtonPressPhase until
 * a release clears the flag. In advanced mode a press starts the CreateAstronauts coroutine, which
 * carries on after the release. Two locks, disable and disabledByTutorial, turn new presses away,
 * and both modes share one sound timer.
 */
#include "Interface/Hud/DeployAstronautButton.h"

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Views/WarningBadges.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Interface/Hud/MinimizeMaximize.h"

namespace Ondara {

namespace {

void SetSprite(const Engine::Ref<Engine::Image>& image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

void SetInteractable(Engine::Button* button, bool value) {
    if (button != nullptr) button->SetInteractable(value);
}

Engine::Button* ButtonOf(const Engine::Ref<Engine::Image>& image) {
    return image ? image->GetComponent<Engine::Button>() : nullptr;
}

Engine::Button* ButtonOf(const Engine::Ref<Engine::GameObject>& object) {
    return object ? object->GetComponent<Engine::Button>() : nullptr;
}

// Full colonies raise their badge once, until it is cleared.
void WarnWhenColoniesFull(bool canCreate) {
    const GameColoniesManager* colonies = GameColoniesManager::Instance;
    const bool badgeOn = NotifManager::Instance != nullptr && NotifManager::Instance->NotifChecker("colonywarning");
    if (!canCreate && colonies != nullptr && colonies->warningSitu == 2 && !badgeOn) {
        WarningBadges::ColonyWarningNotificationOpen();
    }
}

// False when the bar or a parent of it is inactive, which suspends a hold even though
// creatorButtonPerm is still set.
bool BottomBarShown() {
    const StoryManager* story = StoryManager::Instance;
    return story != nullptr && story->MainUIBottomBar && story->MainUIBottomBar->activeInHierarchy();
}

}  // namespace

void DeployAstronautButton::PlayCreateSoundWhenDue() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    // With an empty rocket the timer is not reset, so the sound comes as soon as one astronaut is
    // aboard. After a reset, frames of 0.06 s bring the timer to 0.24 on the fourth, and it sounds
    // again.
    if (astroCreateSoundTimer > SOUND_INTERVAL && wallet != nullptr && wallet->astronautInRocket >= 1) {
        ManagerCalls::PlaySound(CREATE_SOUND);
        astroCreateSoundTimer = 0;
    }
}

void DeployAstronautButton::ButtonDownPhase() {
    if (disable || disabledByTutorial) return;
    if (specialAstronautButton) {
        // The flag is set inside CreateAstronauts and stays set while that run waits, so further
        // presses cannot start a second run beside it.
        if (!isSpecialButtonPressed) StartCoroutine(CreateAstronauts());
        SetInteractable(ButtonOf(smallAstronautButton), false);
        SetInteractable(ButtonOf(advancedBigAstronautButton), false);
        SetAdvancedLook(false);
        return;
    }
    creatorButtonPerm = true;
    // The request is made at once rather than on the next economy frame, so a tap shorter than a
    // frame still counts. pressUnserved remembers that the economy has not handled it yet.
    if (AnimalCreator* wallet = AnimalCreator::Instance) {
        wallet->RequestAstronaut();
        pressUnserved = true;
    }
    ManagerCalls::SetUIBusy(true);
    PlayCreateSoundWhenDue();
}

void DeployAstronautButton::ButtonUpPhase() {
    // An advanced run ends by itself, so a release must not touch the flag or the wallet's timers.
    if (specialAstronautButton) return;
    // A value above SOUND_INTERVAL lets the next press sound without waiting out the interval.
    astroCreateSoundTimer = 3;
    creatorButtonPerm = false;
    ManagerCalls::SetUIBusy(false);
    if (AnimalCreator* wallet = AnimalCreator::Instance) {
        // A click can be down and up before the economy's next frame; the
        // timer is left for that frame so the click still sends its astronaut.
        if (!pressUnserved) wallet->timer2 = 0;
        wallet->AstroSoundTimer = 2;
    }
}

void DeployAstronautButton::OnApplicationPause(bool paused) {
    (void)paused;
    // Pausing and resuming both count as a release, so a hold does not outlast a switch away from
    // the game.
    ButtonUpPhase();
}

void DeployAstronautButton::TutorialChecker() {
    pressUnserved = false;  // the economy served this frame's requests before calling
    // Must come after pressUnserved is cleared: from here on a release may reset the wallet's
    // timer2.
    if (creatorButtonPerm && BottomBarShown()) ButtonPressPhase();
}

void DeployAstronautButton::ButtonPressPhase() {
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet == nullptr) return;
    const float dt = Engine::Time::deltaTime();
    // The frame time goes to the wallet, which paces the requests; CanICreateAstronaut is asked
    // afterwards, so the warning reflects the state after this request.
    wallet->RequestAstronautWhileHeld(dt);
    WarnWhenColoniesFull(wallet->CanICreateAstronaut());
    astroCreateSoundTimer += dt;
    PlayCreateSoundWhenDue();
    ManagerCalls::SetUIBusy(true);
}

// Advanced mode's run: one timed request per frame while creation is possible, then a wait, then
// the buttons are restored and the run ends. Sending again takes a new press.
Engine::Coroutine DeployAstronautButton::CreateAstronauts() {
    while (true) {
        // Fetched anew on each pass, because the wallet may have gone while the coroutine was
        // suspended.
        AnimalCreator* wallet = AnimalCreator::Instance;
        if (wallet == nullptr) co_return;
        isSpecialButtonPressed = true;
        wallet->RequestAstronautWhileHeld(Engine::Time::deltaTime());
        const bool canCreate = wallet->CanICreateAstronaut();
        WarnWhenColoniesFull(canCreate);
        if (canCreate) {
            astroCreateSoundTimer += Engine::Time::deltaTime();
            PlayCreateSoundWhenDue();
            Engine::WaitForEndOfFrame endOfFrame;
            co_await endOfFrame;
            continue;
        }
        // A missing wallet also ends the wait; otherwise the predicate could stay false for good
        // and the buttons would remain greyed.
        Engine::WaitUntil sendingPossible([] { return AnimalCreator::Instance == nullptr || AnimalCreator::Instance->CanICreateAstronaut(); });
        co_await sendingPossible;
        isSpecialButtonPressed = false;
        SetInteractable(ButtonOf(smallAstronautButton), true);
        SetInteractable(ButtonOf(advancedBigAstronautButton), true);
        SetAdvancedLook(true);
        co_return;
    }
}

void DeployAstronautButton::SetAdvancedLook(bool active) {
    SetSprite(smallAstronautButton, active ? customAstronautButtonSprite : customAstronautButtonDisabledSprite);
    const std::vector<std::string>& sprites = active ? advancedButtonSprites : advancedButtonPassiveSprites;
    // Stops at the shorter list, so an image without a matching sprite keeps the one it has.
    for (std::size_t i = 0; i < advancedButtonImage.size() && i < sprites.size(); ++i) {
        SetSprite(advancedButtonImage[i], sprites[i]);
    }
}

// Switches to advanced mode: later presses take the coroutine path, and the advanced button
// replaces the big one in the layout.
void DeployAstronautButton::ActivateHoldButton() {
    if (MinimizeMaximize::Instance != nullptr) MinimizeMaximize::Instance->Minimize();
    SetSprite(smallAstronautButton, customAstronautButtonSprite);
    specialAstronautButton = true;
    if (bigAstronautButton) bigAstronautButton->SetActive(false);
    if (advancedBigAstronautButton) advancedBigAstronautButton->SetActive(true);
}

void DeployAstronautButton::SetDisable(bool value) {
    if (disabledByTutorial) return;
    // Acts on changes only, so repeated calls with the same value do not fire the events again. In
    // advanced mode the lock is stored but the normal-mode sprites are left alone.
    if (!specialAstronautButton) {
        if (value && !disable) DisableAstronautButtons();
        if (!value && disable) ActivateAstronautButtons();
    }
    disable = value;
}

void DeployAstronautButton::SetDisabledByTutorial(bool value) {
    disabledByTutorial = value;
    if (value) {
        // Lifting the tutorial's lock restores the buttons only if the economy's lock is off; with
        // disable still true they stay grey.
        DisableAstronautButtons();
    } else if (!disable) {
        ActivateAstronautButtons();
    }
}

// Sets both normal-mode buttons together, so that clickability and sprites cannot disagree.
void DeployAstronautButton::SetNormalLook(bool active) {
    SetInteractable(smallAstronautButtonComponent.Get(), active);
    SetInteractable(bigAstronautButtonComponent.Get(), active);
    SetSprite(smallAstronautIconImage, active ? astronautButton : greyAstronautButton);
    SetSprite(bigAstronautIconImage, active ? astronautIcon : greyAstronautIcon);
    SetSprite(tiledMidImage, active ? tiledMid : greyTiledMid);
    SetSprite(leftBackgroundImage, active ? leftBackground : greyLeftBackground);
    SetSprite(centerBackgroundImage, active ? centerBackground : greyCenterBackground);
    SetSprite(rightBackgroundImage, active ? rightBackground : greyRightBackground);
}

void DeployAstronautButton::DisableAstronautButtons() {
    // Listeners run before the buttons and sprites change, so they still see the earlier look.
    OnButtonDisabled.Invoke();
    SetNormalLook(false);
}

void DeployAstronautButton::ActivateAstronautButtons() {
    OnButtonEnabled.Invoke();
    SetNormalLook(true);
}

}  // namespace Ondara
