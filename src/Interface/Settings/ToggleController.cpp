/*
 * Draws a settings switch and animates it between its off and on looks. Awake records the off look
 * from the scene, reads the stored value, and calls SwapToggle, which later callers use for each
 * redraw. The handle must be set before Awake, or nothing is captured and both methods return
 * early.
 */
#include "Interface/Settings/ToggleController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/Tweens.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara {

namespace {

using Storage::LocalData;

// Gives the storage key for a switch, or null for a value outside the enum, in which case Awake
// leaves the switch in its off look.
const Storage::StoredKey* KeyOf(ToggleType type) {
    switch (type) {
        case ToggleType::Music: return &LocalData::MusicSetting;
        case ToggleType::SFX: return &LocalData::SfxSetting;
        case ToggleType::LowPerformance: return &LocalData::PerformanceSetting;
        case ToggleType::Reminder: return &LocalData::ReminderSetting;
    }
    return nullptr;
}

}  // namespace

void ToggleController::Awake() {
    Engine::RectTransform* handle = uiHandleRectTransform.Get();
    if (handle == nullptr) return;
    // The position and colours must be captured before SwapToggle runs, since it moves the handle
    // and fades the colours away from them.
    handlePosition = handle->anchoredPosition();
    handleImage = handle->gameObject()->GetComponent<Engine::Image>();
    Engine::Transform* track = handle->transform()->parent();
    backgroundImage = track != nullptr ? track->gameObject()->GetComponent<Engine::Image>() : nullptr;
    if (backgroundImage) backgroundDefaultColor = backgroundImage->color;
    if (handleImage) handleDefaultColor = handleImage->color;

    const Storage::StoredKey* key = KeyOf(toggleType);
    if (key == nullptr) return;
    Storage::LocalDatabase* database = Storage::LocalDatabase::Instance;
    // Without a database the switch reads as 0, off. Only a stored 1 counts as on.
    value = database != nullptr ? database->GetInt(*key) : 0;
    SwapToggle(value == 1);
}

void ToggleController::SwapToggle(bool on) {
    Engine::RectTransform* handle = uiHandleRectTransform.Get();
    if (handle == nullptr) return;
    handle->transform()->SetLocalEulerAngles({0, on ? ON_TURN_DEGREES : 0, 0});

    // A second call takes over the running slide and fades from where they are.
    Engine::Tweens::Kill(handle->transform());
    // The on position mirrors the off position through the anchor: a handle captured at x = -30
    // slides to x = 30. One captured at 0 would not move.
    Engine::Tweens::AnchorPos(handle, on ? -handlePosition : handlePosition, HANDLE_SECONDS)
        ->SetEase(Engine::Ease::IN_OUT_BACK)
        .SetUpdate(true);
    if (Engine::Image* background = backgroundImage.Get()) {
        Engine::Tweens::Kill(background);
        Engine::Tweens::ColorTo(background, on ? backgroundActiveColor : backgroundDefaultColor, BACKGROUND_SECONDS)
            ->SetUpdate(true);
    }
    if (Engine::Image* knob = handleImage.Get()) {
        Engine::Tweens::Kill(knob);
        Engine::Tweens::ColorTo(knob, on ? handleActiveColor : handleDefaultColor, HANDLE_SECONDS)->SetUpdate(true);
    }
}

}  // namespace Ondara
