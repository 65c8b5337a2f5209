/*
 * Fills one recycled cell of the galaxy map from a planet's data and answers taps on it. SetData
 * stores the data, moves the shared model from GalaxyPlanetController under planetParent and sets
 * the texts, bar, tick and line; RemovePlanets moves the model back. SetData does not return a
 * model bound earlier, so RemovePlanets has to run before the cell takes another planet. OpenPopup
 * works from the data and planetIndex that SetData stored.
 */
#include "Interface/Galaxy/GalaxyPanelView.h"

#include <string>

#include "Economy/KeyStore.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/CloneMap.h"
#include "Engine/UI/Button.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Interface/Galaxy/GalaxyPanelController.h"
#include "Interface/Galaxy/GalaxyPlanetController.h"
#include "Interface/Galaxy/GalaxyTexts.h"
#include "Interface/Galaxy/PlanetPopup.h"
#include "Interface/Hud/GeneralHudDisplay.h"
#include "Interface/Hud/MainUIController.h"
#include "Interface/Views/TutorialFingerView.h"

namespace Ondara {

namespace {

const Engine::Color RING = Engine::Color::FromBytes(120, 220, 255, 230);
const Engine::Color HERE_RING = Engine::Color::FromBytes(255, 206, 64, 240);

int CurrentPlanet() { return StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0; }

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Uses the HUD's calculation rather than one of its own; without an AnimalCreator the farm counts
// as worth 0.
int GalaxyPanelView::Progress(const Planets::PlanetData& planet) {
    const double value = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->FarmValue() : 0;
    return UI::Display::GeneralHudDisplay::GalaxyProgress(value, planet.requiredColonyValue);
}

void GalaxyPanelView::Awake() {
    if (!node) return;
    if (auto* button = node->GetComponent<Engine::Button>()) button->onClick.AddListener([this] { OpenPopup(); });
}

// A copied cell starts with references into the cell it was copied from. Mapping them makes
// SetData write to the copy's own texts and images, so a new Ref field needs its line here.
void GalaxyPanelView::OnCloned(const Engine::CloneMap& map) {
    planetParent = map.Map(planetParent);
    planetNameText = map.Map(planetNameText);
    mineralValueText = map.Map(mineralValueText);
    planetIndexText = map.Map(planetIndexText);
    mineralImage = map.Map(mineralImage);
    node = map.Map(node);
    progressBar = map.Map(progressBar);
    progressionLine = map.Map(progressionLine);
    completionTick = map.Map(completionTick);
    planetRectTransform = map.Map(planetRectTransform);
}

void GalaxyPanelView::SetData(int dataIndex, const Planets::PlanetData& planetData) {
    data = planetData;
    planetIndex = dataIndex;
    if (const GalaxyPlanetController* models = GalaxyPlanetController::Instance; models != nullptr && planetParent) {
        // Null for a planet without a model; the rest of the cell is filled all the same.
        if (Engine::GameObject* model = models->GetPlanet(dataIndex)) {
            model->transform()->SetParent(planetParent.Get(), false);
            model->SetActive(true);
        }
    }
    if (planetNameText) planetNameText->text = GalaxyTexts::ShortPlanetName(data);
    SetProgressBar();
    if (mineralImage) mineralImage->sprite = data.mineralSprite;
    if (mineralValueText) mineralValueText->text = MoneyString::Instance().Format(data.mineralValue, UI::Helpers::NumberFormatType::TYPE_22);
    if (planetIndexText) planetIndexText->text = std::to_string(dataIndex + 1);

    const Planets::PlanetDataController* catalogue = Planets::PlanetDataController::Instance;
    const int count = catalogue != nullptr ? static_cast<int>(catalogue->planets.size()) : 0;
    // Completion goes by the stored map number, while the node and its ring below go by
    // CurrentPlanet. With 2 stored, cells 0 to 2 count as completed and cell 3 is the first one
    // ahead.
    const int stored = KeyStore().GetInt(Storage::LocalData::Map);
    const bool ahead = stored < dataIndex;
    if (progressBar) {
        progressBar->updateText = ahead;
        SetShown(progressBar->sliderText, ahead);
        // Has to come after SetProgressBar, which writes the farm's progress into the same field.
        if (!ahead) progressBar->percentage = 100;
    }
    SetShown(completionTick, !ahead);
    if (progressionLine) {
        progressionLine->sprite = ahead ? progressionLineOnTheWay : progressionLineCompleted;
        // The last planet has no line onward. The count is signed so that an empty catalogue gives
        // -1 here and hides the line, where an unsigned size would wrap round.
        progressionLine->gameObject()->SetActive(dataIndex < count - 1);
    }
    // Shows nodes up to the one after the current planet: on planet 2, nodes 0 to 3. OpenPopup
    // applies the same limit to taps.
    SetShown(node, CurrentPlanet() + 1 >= dataIndex);
    // The planet the colony stands on wears a gold ring, the others a blue one.
    if (auto* ring = node ? node->GetComponent<Engine::Image>() : nullptr) ring->color = dataIndex == CurrentPlanet() ? HERE_RING : RING;
}

void GalaxyPanelView::SetProgressBar() {
    if (progressBar) progressBar->percentage = static_cast<float>(Progress(data));
}

void GalaxyPanelView::RemovePlanets() {
    const GalaxyPlanetController* models = GalaxyPlanetController::Instance;
    if (models == nullptr || !planetParent) return;
    // Copied first, because moving a model away changes planetParent's children during the loop.
    const std::vector<Engine::Transform*> lent = planetParent->GetChildren();
    for (Engine::Transform* model : lent) {
        model->SetParent(models->transform(), false);
        model->gameObject()->SetActive(false);
    }
}

void GalaxyPanelView::OpenPopup() {
    const int current = CurrentPlanet();
    if (planetIndex > current + 1) return;
    // The current planet opens no popup: its tap leaves the map with the same two calls as
    // CloseGalaxyUI.
    if (planetIndex == current) {
        if (MainUIController::Instance != nullptr) MainUIController::Instance->ActivateUI();
        if (GalaxyPanelController::Instance != nullptr) GalaxyPanelController::Instance->CloseGalaxyPanel();
        return;
    }
    GalaxyPanelController* map = GalaxyPanelController::Instance;
    PlanetPopup* popup = map != nullptr ? map->planetPopup.Get() : nullptr;
    if (popup == nullptr) return;
    popup->OpenPanel(node ? node->transform()->position() : Engine::Vector3::zero(), data);
    ManagerCalls::PlaySound("sceneforward1");
    const double banked = PrestigeManager::Instance != nullptr ? PrestigeManager::Instance->prestigeStable : 0;
    const double value = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->FarmValue() : 0;
    // The finger points at the pass button only on the first planet, with less than 1 banked, the
    // required value reached and the popup marked as opened from a notification. Clearing the mark
    // keeps later taps from showing it again.
    if (current == 0 && banked < 1 && value >= data.requiredColonyValue && popup->OpenedFromNotif) {
        popup->OpenedFromNotif = false;
        if (TutorialFingerView::Instance != nullptr && popup->planetPassButton) {
            FingerConfig finger;
            finger.parent = popup->planetPassButton->gameObject();
            finger.positionDelta = {175, 0};
            finger.scale = {0.8f, 0.8f, 0};
            TutorialFingerView::Instance->ShowFinger(finger, false);
        }
    }
}

}  // namespace Ondara
