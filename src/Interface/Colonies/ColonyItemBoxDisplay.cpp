/*
 * Keeps one colony slot's box in step with the colony manager and handles taps that open and close
 * the colony and shipping pages. The box polls: each update reads its slot from the shared manager
 * and shows either the colony's parts or the build button. Both ways to the line page check the
 * slot's range and level first, then tell the manager which slot the lines are for.
 */
#include "Interface/Colonies/ColonyItemBoxDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Panels/GameSceneManager.h"

namespace Ondara {

namespace {

// Acts only on a real change, so the calls made on every update do not switch objects on and off
// again; a null object is skipped.
void ShowObject(Engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

template <typename T>
void Show(const Engine::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) ShowObject(p->gameObject(), shown);
}

// The slot must already be checked, as it indexes the array directly. With 20 types listed, level
// 20 is the top and level 19 still has one to buy.
bool AtTopLevel(const GameColoniesManager& colonies, int slot) {
    return colonies.coloniesHouses[static_cast<std::size_t>(slot)].colonyLevel >=
           static_cast<int>(colonies.coloniesList.size());
}

void ShowLinesFor(GameColoniesManager& colonies, int slot) {
    colonies.whickHouse = slot;
    colonies.ColoniesLineUIFixer();
}

}  // namespace

// A capacity of zero or less gives 0 and avoids the division. 1 of 8 is 12.5 and gives 12, 3 of 8
// is 37.5 and gives 38, and 9 of 8 is held to 100.
int ColonyItemBoxDisplay::FillPercent(double population, double capacity) {
    if (capacity <= 0) return 0;
    // In single precision, rounded as the default mode does: halves to even.
    const float fill = static_cast<float>(population) / static_cast<float>(capacity) * 100.0f;
    return std::clamp(static_cast<int>(std::nearbyint(fill)), 0, 100);
}

void ColonyItemBoxDisplay::UpdateView() {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    if (colonies == nullptr || colonyId < 0 || colonyId >= GameColoniesManager::SLOT_COUNT) return;
    const auto& slot = colonies->coloniesHouses[static_cast<std::size_t>(colonyId)];
    // Both conditions matter: the code after the early return reads colonySpec without another
    // check.
    const bool built = slot.colonyLevel > 0 && slot.colonySpec != nullptr;
    Engine::GameObject* buildButton = nullptr;
    if (Engine::UIText* text = buildNewColonyButtonText.Get()) {
        Engine::Transform* parent = text->transform()->parent();
        buildButton = parent != nullptr ? parent->gameObject() : nullptr;
        if (!built) text->text = LocalizationFacade::GetText("colony_getnew");
    }
    ShowObject(buildButton, !built);
    Show(colonyNameText, built);
    Show(colonyImage, built);
    Show(capacitySlider, built);
    Show(capacityText, built);
    if (!built) return;
    if (Engine::UIText* name = colonyNameText.Get()) name->text = GameColoniesManager::ColonyName(*slot.colonySpec);
    if (Engine::Image* image = colonyImage.Get()) image->sprite = slot.colonySpec->colonySprite;
    const int fill = FillPercent(slot.colonyPopulation, slot.colonySpec->colonyCapacity);
    // The bar gets the same whole percent as the text, set without raising its change event.
    if (Engine::Slider* slider = capacitySlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(fill));
    if (Engine::UIText* text = capacityText.Get()) text->text = std::to_string(fill) + "%";
}

void ColonyItemBoxDisplay::OpenColonyUpgradePanel() {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    GameSceneManager* navigator = GameSceneManager::Instance;
    if (colonies == nullptr || navigator == nullptr) return;
    if (colonyId < 0 || colonyId >= GameColoniesManager::SLOT_COUNT || AtTopLevel(*colonies, colonyId)) return;
    ShowLinesFor(*colonies, colonyId);
    if (GameSceneManager::Scene page = navigator->GetScene("colonies2")) navigator->OpenScene(page, true);
}

// The whole name must match: "button3" gives 2, "Button3" gives -1. SLOT_COUNT may not exceed the
// four names listed, or the loop reads past the array.
int ButtonColonies2::SlotOfButtonName(const std::string& name) {
    static constexpr const char* NAMES[] = {"button1", "button2", "button3", "button4"};
    for (int slot = 0; slot < GameColoniesManager::SLOT_COUNT; ++slot) {
        if (name == NAMES[slot]) return slot;
    }
    return -1;
}

void ButtonColonies2::OpenColonies2() {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    const int slot = SlotOfButtonName(gameObject()->name());
    if (colonies == nullptr || slot < 0 || AtTopLevel(*colonies, slot)) return;
    ManagerCalls::OpenScene("colonies", GameSceneManager::SECOND_PAGE_INDEX, true);
    ShowLinesFor(*colonies, slot);
}

void ButtonColonies2::OpenColonies1() { ManagerCalls::OpenScene("colonies", 0, true); }
void ButtonColonies2::CloseColonies() { ManagerCalls::OpenScene("colonies", GameSceneManager::CLOSE_INDEX, true); }
void ButtonColonies2::CloseShipping() { ManagerCalls::OpenScene("shipping", GameSceneManager::CLOSE_INDEX, true); }
void ButtonColonies2::OpenShipping1() { ManagerCalls::OpenScene("shipping", 0, true); }

}  // namespace Ondara
