/*
 * Assembles the HUD's small widgets from the UI factory's boxes, images and texts, so that callers
 * state little more than place, size and colour. The builders hang a new object under the given
 * parent, except the tap button, which is added to a rectangle that already exists. Each returns
 * the part a caller goes on working with: the outer rectangle, the picture, the text or the
 * control. Key labels are made through the plain label, so both align and shrink alike.
 */
#include "Interface/Hud/HudBuild.h"

#include <algorithm>

#include "Foundation/Localization/Display/LocalizationComponent.h"
#include "Foundation/Localization/LocalizationFacade.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara::HudBuild {

using namespace Engine::UIFactory;

Engine::RectTransform* Pill(const std::string& name, Engine::RectTransform* parent, float x, float y, float width,
                            float height, Engine::Color color) {
    // The body is inset by RIM on each side and its corner radius drops by the same amount, so the
    // two curves stay parallel: a pill 60 high has radius 30 outside and 26 inside. The height
    // must be over 8 for a body to remain.
    constexpr float RIM = 4;
    auto* rim = MakeBox(name, parent, x, y, width, height);
    AddImage(rim, Engine::Color(HudIcons::PANEL_EDGE.r, HudIcons::PANEL_EDGE.g, HudIcons::PANEL_EDGE.b, 0.55f), height / 2, false);
    auto* body = MakeBox("Body", rim, 0, 0, width - 2 * RIM, height - 2 * RIM);
    AddImage(body, color, height / 2 - RIM, false);
    return rim;
}

Engine::Image* Icon(const std::string& name, Engine::RectTransform* parent, const std::string& sprite, float x, float y,
                    float size) {
    Engine::Image* image = AddImage(MakeBox(name, parent, x, y, size, size), Engine::Color::white(), 0, false);
    image->sprite = sprite;
    return image;
}

Engine::UIText* Label(const std::string& name, Engine::RectTransform* parent, const std::string& text, float x, float y,
                      float width, float height, float fontSize, Engine::Color color, Engine::TextAlign align, bool bold) {
    Engine::UIText* label = AddText(MakeBox(name, parent, x, y, width, height), text, fontSize, color);
    label->alignment = align;
    // Shrinking stops at 18 or at a share of the asked size, whichever is smaller, so small print
    // can still go below 18.
    label->resizeTextMinSize = std::min(18.0f, fontSize * Engine::UIFactory::MIN_FIT_SHARE);
    if (bold) label->fontStyle = Engine::UIText::FontStyle::BOLD;
    return label;
}

Engine::UIText* KeyLabel(const std::string& name, Engine::RectTransform* parent, const std::string& key, float x, float y,
                         float width, float height, float fontSize, Engine::Color color, Engine::TextAlign align, bool bold) {
    return Localization::Display::ShowKey(Label(name, parent, "", x, y, width, height, fontSize, color, align, bold), key);
}

Engine::Slider* ProgressBar(const std::string& name, Engine::RectTransform* parent, float x, float y, float width,
                            float height, Engine::Color fill) {
    auto* track = MakeBox(name, parent, x, y, width, height);
    AddImage(track, Engine::Color::FromBytes(8, 12, 30, 220), height / 2, false);
    auto* area = MakeStretched("FillArea", track);
    area->SetOffsetMin({3, 3});
    area->SetOffsetMax({-3, -3});
    auto* fillRect = MakeStretched("Fill", area);
    // The fill starts with no width at the left edge; the slider moves this anchor as the value
    // grows.
    fillRect->SetAnchorMax({0, 1});
    AddImage(fillRect, fill, height / 2 - 3, false);
    auto* slider = track->gameObject()->AddComponent<Engine::Slider>();
    slider->SetMaxValue(100);
    slider->fillRect = fillRect;
    slider->transition = Engine::Selectable::Transition::NONE;
    slider->SetInteractable(false);
    slider->SetValue(0);
    return slider;
}

Engine::Button* TapButton(Engine::RectTransform* rect, std::function<void()> click, std::function<void()> down,
                          std::function<void()> up) {
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    // Calling an empty std::function throws, so only handlers that were given are attached.
    if (click) button->onClick.AddListener(std::move(click));
    if (down) button->onPointerDown.AddListener(std::move(down));
    if (up) button->onPointerUp.AddListener(std::move(up));
    return button;
}

}  // namespace Ondara::HudBuild
