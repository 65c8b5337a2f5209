/*
 * Fills, opens and closes the planet card, and hands a confirmed move to PlanetDataController.
 * OpenPanel goes through SetData, which stores a copy of the planet that PassPlanet and
 * SetProgressBar later work from. The wallet's colony value decides whether the pass button is
 * enabled, while the saved map index decides whether it is shown at all. Opening and closing run
 * tweens on the card's own transform, so each kills the running ones first. CloseOverlay is the
 * tap target that shuts the card and the info panel.
 */
#include "Interface/Galaxy/PlanetPopup.h"

#include <string>

#include "Economy/KeyStore.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Stats/MoneyString.h"
#include "Foundation/Views/TutorialView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/TextCase.h"
#include "Engine/Tween/Tweens.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Interface/Components/NotAllowedButton.h"
#include "Interface/Galaxy/GalaxyPanelView.h"
#include "Interface/Galaxy/GalaxyPlanetController.h"
#include "Interface/Galaxy/GalaxyTexts.h"
#include "Interface/Galaxy/MeshImage.h"
#include "Interface/Info/InfoPanelManager.h"

namespace Ondara {

namespace {

using UI::Helpers::NumberFormatType;

// Like SetText below, skips a reference that is not set, so a card lacking some of its parts can
// still be filled.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Engine::Ref<Engine::UIText>& label, const std::string& text) {
    if (label) label->text = text;
}

// The picture of a planet's model: the mesh of its globe, turned as the model is.
void ShowModelOf(MeshImage* picture, int planetIndex) {
    const GalaxyPlanetController* models = GalaxyPlanetController::Instance;
    Engine::GameObject* model = models != nullptr ? models->GetPlanet(planetIndex) : nullptr;
    MeshImage* globe = model != nullptr ? model->GetComponentInChildren<MeshImage>(true) : nullptr;
    // Without a controller, model or globe both fields are cleared, so the card does not go on
    // showing the previous planet.
    picture->mesh = globe != nullptr ? globe->mesh : nullptr;
    picture->orientation = globe != nullptr ? globe->orientation : Engine::Ref<Engine::Transform>{};
}

}  // namespace

// Reaching the requirement exactly is enough. Without a wallet the answer is no.
bool PlanetPopup::CanPass(const Planets::PlanetData& data) {
    AnimalCreator* wallet = AnimalCreator::Instance;
    return wallet != nullptr && wallet->FarmValue() >= data.requiredColonyValue;
}

// Read from the scale, not from the active flag: a card still shrinking counts as open until its
// scale reaches zero.
bool PlanetPopup::isOpen() const { return transform()->localScale().x > 0; }

void PlanetPopup::SetData(const Planets::PlanetData& data) {
    // Stored first because SetProgressBar reads planetData, not the argument. PassPlanet passes
    // planetData itself, in which case this assigns the member to itself.
    planetData = data;
    SetText(planetName, GalaxyTexts::PlanetName(data));
    // Indices count from 0, the card from 1.
    SetText(planetIndex, std::to_string(data.planetIndex + 1));
    SetProgressBar();
    if (mineralImage) mineralImage->sprite = data.mineralSprite;
    SetText(mineralNameText, Engine::Text::ToUpperInvariant(GalaxyTexts::Localized("mineral_", data)));
    SetText(mineralDescriptionText, GalaxyTexts::Localized("mineraldesc_", data));
    std::string value = LocalizationFacade::GetText("transition_mineralvalue");
    value += " ";
    value += MoneyString::Instance().Format(data.mineralValue, NumberFormatType::TYPE_22);
    SetText(mineralValueText, value);
    SetText(requiredColonyValueText, MoneyString::Instance().Format(data.requiredColonyValue, NumberFormatType::TYPE_2));
    if (MeshImage* picture = planetPicture.Get()) ShowModelOf(picture, data.planetIndex);

    const bool passable = CanPass(data);
    if (Engine::Button* pass = planetPassButton.Get()) {
        pass->SetInteractable(passable);
        if (auto* image = pass->GetComponent<Engine::Image>()) image->sprite = passable ? planetPassButtonActiveSprite : planetPassButtonDisabledSprite;
    }
    if (planetPassMoney) planetPassMoney->sprite = passable ? planetPassMoneyActiveSprite : planetPassMoneyDisabledSprite;

    // A planet is ahead when its index is above the saved map index. With 2 saved, planet 3 shows
    // the button and the progress text; planets 0 to 2 show the tick and a full bar.
    const bool ahead = KeyStore().GetInt(Storage::LocalData::Map) < data.planetIndex;
    if (planetPassButton) planetPassButton->gameObject()->SetActive(ahead);
    if (progressBar) {
        progressBar->updateText = ahead;
        SetShown(progressBar->sliderText, ahead);
        // Replaces the percentage that SetProgressBar wrote above, so it has to come after that
        // call.
        if (!ahead) progressBar->percentage = 100;
    }
    SetShown(completionTick, !ahead);
}

void PlanetPopup::SetProgressBar() {
    if (progressBar) progressBar->percentage = static_cast<float>(GalaxyPanelView::Progress(planetData));
}

void PlanetPopup::OpenPanel(Engine::Vector3 position, const Planets::PlanetData& data) {
    SetData(data);
    // The card keeps its own depth: the z of the tapped position and of the parent are both
    // ignored.
    const float z = transform()->position().z;
    closePosition = {position.x, position.y, z};
    // A close still under way would otherwise keep shrinking and moving the card against the
    // opening tweens.
    Engine::Tweens::Kill(transform());
    gameObject()->SetActive(true);
    // Placed at the tapped point with zero scale before the tweens start, so that it grows out of
    // the planet. The same point is kept in closePosition for the way back.
    transform()->SetPosition(closePosition);
    transform()->SetLocalScale(Engine::Vector3::zero());
    Engine::Tweens::Scale(transform(), OPEN_SCALE, OPEN_SECONDS);
    // The card comes to rest over its parent's position, or over the world origin when it has no
    // parent.
    const Engine::Transform* parent = transform()->parent();
    Engine::Vector3 centre = parent != nullptr ? parent->position() : Engine::Vector3::zero();
    centre.z = z;
    Engine::Tweens::Move(transform(), centre, OPEN_SECONDS);
    SetShown(closeOverlay, true);
}

void PlanetPopup::ClosePanel() {
    Engine::Tweens::Kill(transform());
    // Shrunk to nothing it is put away, so that not even its smallest texts are drawn.
    Engine::Ref<Engine::GameObject> card(gameObject());
    // The callback holds a Ref to the object instead of this, and checks it, because the object
    // may be gone by the time the tween ends.
    Engine::Tweens::Scale(transform(), 0, CLOSE_SECONDS)->OnComplete([card] {
        if (Engine::GameObject* object = card.Get()) object->SetActive(false);
    });
    Engine::Tweens::Move(transform(), closePosition, CLOSE_SECONDS);
    SetShown(closeOverlay, false);
    ManagerCalls::PlaySound("sceneback1");
}

InfoPanelData PlanetPopup::InfoData() const {
    InfoPanelData info;
    info.InfoText = LocalizationFacade::GetText("info_mineralvalue");
    info.DarkMode = true;
    if (galaxyCanvas) info.ParentCanvas = galaxyCanvas->gameObject();
    return info;
}

void PlanetPopup::OpenInfoPanel() {
    if (InfoPanelManager::Instance != nullptr) InfoPanelManager::Instance->OpenInfoPanel(InfoData());
}

void PlanetPopup::PassPlanet() {
    // The card was filled when it opened; the colony value may have fallen since.
    if (!CanPass(planetData)) {
        Engine::Log::Warning("[PlanetPopup] The colony value no longer reaches the planet's requirement.");
        NotAllowedButton::ClickNotAllowedButtonStatic();
        // Fills the card again so that its button and sprites show that the planet can no longer
        // be passed.
        SetData(planetData);
        return;
    }
    ManagerCalls::PlaySound("sceneback1");
    if (Planets::PlanetDataController* planets = Planets::PlanetDataController::Instance) planets->PassPlanet(planetData.planetIndex);
}

void CloseOverlay::ClosePopups() {
    // Until the locked phase is over a tap does nothing, not even to the info panel.
    if (!TutorialView::LockedPhaseOver()) return;
    if (InfoPanelManager::Instance != nullptr) InfoPanelManager::Instance->CloseInfoPanel();
    // The check keeps a tap from replaying the closing tween and sound on a card that is already
    // shut.
    if (PlanetPopup* popup = planetPopup.Get(); popup != nullptr && popup->isOpen()) popup->ClosePanel();
}

}  // namespace Ondara
