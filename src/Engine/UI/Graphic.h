#pragma once

#include <memory>

#include "Engine/Core/Behaviour.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/UIGeometry.h"

namespace Engine {

class RectTransform;
class Tween;

// Something a canvas draws in the object's rectangle; the base of Image, UIText
// and Blur. With raycastTarget it takes the pointer events over its rectangle.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    Graphic() = default;
    // A copy starts without the original's running cross-fade.
    Graphic(const Graphic& other);
    ~Graphic() override;

    RectTransform* rectTransform() const;

    // The renderer-side tint that buttons fade between their state colours,
    // multiplied with color when drawn (white: none).
    Color tintColor() const { return tint; }
    // Fades the tint to target over duration seconds (at once when 0); without
    // useAlpha the tint's alpha stays as it is.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The colour drawn under a canvas-group alpha.
    Color32 DrawColor(float groupAlpha) const;
    // Appends what this graphic draws in the given quad.
    virtual void AppendDrawCommands(const ScreenQuad& quad, float groupAlpha, DrawList& list) const = 0;

protected:
    void Awake() override;

private:
    void FadeTint(Color target, float duration, bool ignoreTimeScale);

    Color tint = Color::white();
    std::shared_ptr<Tween> tintFade;
};

}  // namespace Engine
