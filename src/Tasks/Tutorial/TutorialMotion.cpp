/*
 * Turns animator clocks and the running time into positions, scales and fades for the tutorial's
 * UI. The pose reads its animator's state after the frame's updates and writes the whole pose
 * afresh, so nothing carries over between frames. The finger motion needs no animator and derives
 * its tap and ring from one repeating phase.
 */
#include "Tasks/Tutorial/TutorialMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Engine/Core/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World/Animator.h"
#include "Tasks/Tutorial/TutorialUtils.h"

namespace Ondara::Tasks::Tutorial {

namespace {

float EaseOut(float t) {
    // Clamped so that a clock past its end holds the final pose; halfway in time gives 0.75 of the
    // way.
    t = std::clamp(t, 0.0f, 1.0f);
    return 1 - (1 - t) * (1 - t);
}

}  // namespace

void TutorialAnimationPose::LateUpdate() {
    const Engine::Animator* clock = animator.Get();
    if (clock == nullptr) return;
    const std::string& state = clock->currentState();
    const float t = EaseOut(clock->normalizedTime());
    // These defaults are the resting pose, kept by states not handled below.
    float shown = 1;
    float textShown = 1;
    float scale = 1;
    if (state == TutorialUtils::MESSAGE_OPEN) {
        shown = t;
    } else if (state == TutorialUtils::MESSAGE_TEXT_ENTRANCE) {
        textShown = t;
    } else if (state == TutorialUtils::MESSAGE_CLOSE) {
        shown = 1 - t;
    } else if (state == TutorialUtils::CARD_FINISH) {
        // A short swell, then it shrinks away.
        const float raw = std::clamp(clock->normalizedTime(), 0.0f, 1.0f);
        // Both halves meet at 1.12 when raw is 0.35. At 0.675 the second half is 0.75 done, so the
        // scale is 0.28.
        scale = raw < 0.35f ? 1 + 0.12f * (raw / 0.35f) : 1.12f * (1 - EaseOut((raw - 0.35f) / 0.65f));
        shown = raw < 0.35f ? 1 : 1 - EaseOut((raw - 0.35f) / 0.65f);
    }
    if (Engine::RectTransform* rect = moved.Get()) {
        rect->SetAnchoredPosition(homePosition + hiddenOffset * (1 - shown));
        rect->transform()->SetLocalScale({scale, scale, 1});
    }
    if (Engine::CanvasGroup* group = faded.Get()) group->alpha = shown;
    if (Engine::CanvasGroup* group = textFaded.Get()) group->alpha = textShown;
}

void TutorialFingerMotion::Update() {
    // Unscaled time keeps the finger moving while the game's time is slowed or stopped.
    const float phase = std::fmod(Engine::Time::unscaledTime(), TAP_PERIOD) / TAP_PERIOD;
    // Out and back in: the tap lands at the end of each period.
    const float away = 0.5f - 0.5f * std::cos(phase * 2 * std::numbers::pi_v<float>);
    if (Engine::Transform* moving = hand.Get()) moving->SetLocalPosition(handRest + travel * (TAP_TRAVEL * away));
    if (Engine::Transform* pulse = ring.Get()) {
        const float size = 0.6f + 0.6f * phase;
        pulse->SetLocalScale({size, size, 1});
    }
}

}  // namespace Ondara::Tasks::Tutorial
