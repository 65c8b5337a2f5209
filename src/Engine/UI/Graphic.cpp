/*
 * Keeps the tint that is multiplied into a graphic's colour and fades it over time. Both
 * cross-fades go through FadeTint, which holds at most one running tween.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

Graphic::Graphic(const Graphic& other) : Behaviour(other), color(other.color), raycastTarget(other.raycastTarget), tint(other.tint) {}

Graphic::~Graphic() {
    // The tween's getter and setter capture this, so it must not run on after the graphic is gone.
    if (tintFade) tintFade->Kill();
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::Awake() { RectTransform::Of(gameObject()); }

void Graphic::FadeTint(Color target, float duration, bool ignoreTimeScale) {
    if (tintFade) tintFade->Kill();
    tintFade.reset();
    if (duration <= 0) {
        tint = target;
        return;
    }
    tintFade = Tweens::To<Color>([this] { return tint; }, [this](Color value) { tint = value; }, target, duration);
    tintFade->SetTarget(this, "tintColor").SetEase(Ease::LINEAR).SetUpdate(ignoreTimeScale);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = tint.a;
    FadeTint(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Starts from the tint as it is now: a colour fade still running is stopped at the mix it has
    // reached.
    Color target = tint;
    target.a = alpha;
    FadeTint(target, duration, ignoreTimeScale);
}

Color32 Graphic::DrawColor(float groupAlpha) const {
    // Clamping waits until the conversion: alphas of 1, 0.5 and 0.5 give 0.25, drawn as 64.
    Color drawn = color * tint;
    drawn.a *= groupAlpha;
    return drawn.ToColor32();
}

}  // namespace Engine
