/*
 * Fills the info popup and animates it by scale, with scale 0 as its closed state. OpenPanel
 * stores the record, hangs the popup under the right canvas, fills it through SetData and then
 * starts the growing and moving tweens. ClosePanel runs them back to the start position kept from
 * that open and calls the record's DoneAction.
 */
#include "Interface/Info/InfoPanelDisplay.h"

#include <utility>

#include "Engine/Core/Transform.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Sound/GameSoundManager.h"

namespace Ondara {

namespace {

bool IsBlank(const std::string& text) { return Engine::Text::TrimWhiteSpace(text).empty(); }

void Show(const Engine::Ref<Engine::UIText>& text, bool shown) {
    if (Engine::UIText* t = text.Get()) t->gameObject()->SetActive(shown);
}

void PlaySound(const char* name) {
    if (GameSoundManager* sounds = GameSoundManager::Instance) {
        sounds->PlayTheSound(name, false, GameSoundManager::DEFAULT_REDUCED_VOLUME, 0);
    }
}

}  // namespace

// Scale 0 is what ClosePanel tests for, so a close before the first open does nothing.
void InfoPanelDisplay::Awake() { transform()->SetLocalScale(Engine::Vector3::zero()); }

void InfoPanelDisplay::OpenPanel(InfoPanelData data) {
    infoPanelData = std::move(data);
    Engine::Transform* self = transform();
    Engine::GameObject* parent = infoPanelData.ParentCanvas.Get();
    if (parent == nullptr) parent = defaultParentCanvas.Get();
    // With neither canvas set the popup stays under its present parent.
    if (parent != nullptr && self->parent() != parent->transform()) self->SetParent(parent->transform(), false);

    SetData(infoPanelData.InfoText, infoPanelData.DarkMode, infoPanelData.InfoSprite, infoPanelData.IsExclamation);

    // A second open takes over from whatever the first one still animates.
    Engine::Tweens::Kill(self);
    self->SetLocalPosition(infoPanelData.StartPosition);
    closePosition = infoPanelData.StartPosition;
    self->SetLocalScale(Engine::Vector3::zero());

    // A zero EndScale counts as not set and becomes full size; taken literally, the popup would
    // never grow into view.
    Engine::Vector3 scale = infoPanelData.EndScale;
    if (scale == Engine::Vector3::zero()) scale = Engine::Vector3::one();
    Engine::Tweens::Scale(self, scale, OPEN_SECONDS);

    // A zero EndPosition stands for the centre of the parent's rect, so a record can't name (0, 0,
    // 0) as a target of its own.
    Engine::Vector3 target = infoPanelData.EndPosition;
    if (target == Engine::Vector3::zero() && self->parent() != nullptr) {
        const Engine::Vector2 centre = Engine::RectTransform::Of(self->parent()->gameObject())->rect().center();
        target = {centre.x, centre.y, 0};
    }
    // The move stays at the depth of StartPosition; the z of EndPosition has no effect.
    target.z = self->localPosition().z;
    Engine::Tweens::LocalMove(self, target, OPEN_SECONDS);

    PlaySound(OPEN_SOUND);
}

void InfoPanelDisplay::ClosePanel() {
    Engine::Transform* self = transform();
    if (!(self->localScale().x > 0)) return;
    Engine::Tweens::Kill(self);
    Engine::Tweens::Scale(self, Engine::Vector3::zero(), CLOSE_SCALE_SECONDS);
    Engine::Tweens::LocalMove(self, closePosition, CLOSE_MOVE_SECONDS);
    // Taken out first: a second close while the popup still shrinks must not run it again.
    std::function<void()> done = std::move(infoPanelData.DoneAction);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    infoPanelData.DoneAction = nullptr;
    // Runs after the closing tweens have started: an action that opens the popup again kills them
    // in OpenPanel. Run earlier, its own opening would be killed here.
    if (done) done();
    PlaySound(CLOSE_SOUND);
}

void InfoPanelDisplay::SetData(const std::string& text, bool darkMode, const std::string& image, bool isExclamation) {
    const bool withPicture = !image.empty();
    Show(infoText, withPicture);
    Show(infoTextWithoutImage, !withPicture);
    if (Engine::Image* picture = infoImage.Get()) {
        picture->gameObject()->SetActive(withPicture);
        if (withPicture) picture->sprite = image;
    }
    if (withPicture) {
        if (Engine::UIText* t = infoText.Get()) t->text = text;
    } else if (Engine::UIText* t = infoTextWithoutImage.Get()) {
        t->text = text;
    }

    if (Engine::Image* picture = infoImage.Get()) {
        // Without a picture infoText may still hold an older caption, but the picture and its
        // backing are then inactive, so the position picked here doesn't show.
        const std::string caption = infoText ? infoText->text : std::string();
        auto* rect = Engine::RectTransform::Of(picture->gameObject());
        rect->SetAnchoredPositionY(IsBlank(caption) ? PICTURE_Y_WITHOUT_CAPTION : PICTURE_Y_WITH_CAPTION);
        if (Engine::GameObject* backing = pictureBacking.Get()) {
            backing->SetActive(withPicture);
            Engine::RectTransform::Of(backing)->SetAnchoredPosition(rect->anchoredPosition());
        }
    }

    const Engine::Color textColor = darkMode ? Engine::Color::white() : Engine::Color::black();
    if (Engine::UIText* t = infoText.Get()) t->color = textColor;
    if (Engine::UIText* t = infoTextWithoutImage.Get()) t->color = textColor;

    if (Engine::Image* card = cardImage.Get()) card->color = darkMode ? darkCardColor : lightCardColor;
    if (Engine::Image* header = headerInfoImage.Get()) header->sprite = isExclamation ? exclamationMarkSprite : questionMarkSprite;
}

}  // namespace Ondara
