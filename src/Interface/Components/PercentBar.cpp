/*
 * Draws an integer percentage every frame, as the bar object's x scale or as its x position,
 * starting from the values Awake recorded. Owners just write the fields, and the next Update picks
 * the change up. Smoothing keeps no state of its own: it eases from wherever the bar object
 * currently is. The texts are written by the legacy path alone.
 */
#include "Interface/Components/PercentBar.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Mathf.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

void PercentBar::Awake() {
    if (!_barObj) return;
    _barStartPos = _barObj->transform()->localPosition();
    startScale = _barObj->transform()->localScale();
}

void PercentBar::Update() {
    if (newMode) {
        SetPercentageBar();
    } else {
        LegacySetPercentageBar();
    }
}

void PercentBar::SetPercentageBar() {
    if (!_barObj) return;
    Engine::Transform* bar = _barObj->transform();
    float share = static_cast<float>(_percentage) / static_cast<float>(maxPercentage);
    if (smooth) share = Engine::Mathf::Lerp(bar->localScale().x, share, 5 * Engine::Time::deltaTime());
    const Engine::Vector3 scale = bar->localScale();
    bar->SetLocalScale({startScale.x * share, scale.y, scale.z});
}

void PercentBar::LegacySetPercentageBar() {
    const int clamped = std::clamp(_percentage, 0, maxPercentage);
    if (_barObj) {
        Engine::Transform* bar = _barObj->transform();
        const Engine::Vector3 at = bar->localPosition();
        const float max = static_cast<float>(maxPercentage);
        if (smooth) {
            // The start x is also the whole travel: from 200, a value of 25 of 100 aims at 150,
            // and 100 of 100 at 0. Each frame closes 5 * deltaTime of the gap, a tenth at 0.02
            // seconds.
            const float target = _barStartPos.x - _barStartPos.x * static_cast<float>(clamped) / max;
            bar->SetLocalPosition({Engine::Mathf::Lerp(at.x, target, 5 * Engine::Time::deltaTime()), at.y, at.z});
        } else {
            bar->SetLocalPosition({_barStartPos.x - _barStartPos.x * static_cast<float>(_percentage) / max, at.y, at.z});
        }
    }
    const std::string shown = std::to_string(clamped) + "%";
    if (_textObj) _textObj->text = shown;
    if (richTextObj) richTextObj->text = shown;
}

void PercentBar::OnCloned(const Engine::CloneMap& map) {
    _barObj = map.Map(_barObj);
    _textObj = map.Map(_textObj);
    richTextObj = map.Map(richTextObj);
}

}  // namespace Ondara
