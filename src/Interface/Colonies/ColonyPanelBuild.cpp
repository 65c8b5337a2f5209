/*
 * Builds the two colony pages in code and wires them to the components that run them. Pictures are
 * registered first, then each page gets its title, close button and contents. The slot boxes
 * refresh themselves from then on, while the second page gets only an empty scrolling list and one
 * hidden line template. These are handed to the colony manager at the end; without a manager the
 * pages still stand, but the list is not set up.
 */
#include "Interface/Colonies/ColonyPanelBuild.h"

#include <string>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/Display/LocalizationComponent.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Colonies/ColoniesLineButton.h"
#include "Interface/Colonies/ColoniesLineObjs.h"
#include "Interface/Colonies/ColonyIcons.h"
#include "Interface/Colonies/ColonyItemBoxDisplay.h"
#include "Interface/Components/PanelCloseButton.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace PanelLook;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

constexpr float BOX_WIDTH = 440;
constexpr float BOX_HEIGHT = 540;
constexpr float LINE_WIDTH = 920;
constexpr float LINE_HEIGHT = 170;

// Positions inside the box are measured from its centre, with y upwards. Each part is stored in
// the display component as it is made, and UpdateView later fills and switches them.
void BuildSlotBox(RectTransform* parent, int slot, float x, float y) {
    auto* box = MakeBox("ColonyBox" + std::to_string(slot + 1), parent, x, y, BOX_WIDTH, BOX_HEIGHT);
    AddImage(box, CARD, 32);
    auto* display = box->gameObject()->AddComponent<ColonyItemBoxDisplay>();
    // Picks which slot the box follows; the default of 0 would make every box show the first
    // colony.
    display->colonyId = slot;
    // The tap handler holds a reference it can test, not a bare pointer, so a tap after the
    // display is gone does nothing.
    Engine::Ref<ColonyItemBoxDisplay> target(display);
    TapButton(box, [target] {
        if (ColonyItemBoxDisplay* d = target.Get()) d->OpenColonyUpgradePanel();
    });
    // Slots count from 0 in code but from 1 on screen.
    Localization::Display::ShowKey(Label("Slot", box, "", 0, 230, 400, 44, 30, HudIcons::TEXT, TextAlign::CENTER), "colonies_slot",
                                   std::to_string(slot + 1));
    auto* disk = MakeBox("Disk", box, 0, 80, 220, 220);
    AddImage(disk, DISK, 110, false);
    Icon("House", disk, HudIcons::HOUSE, 0, 0, 150);
    // The colony's own picture, on a backing of its own, covers the house of an empty slot.
    display->colonyImage = AddImage(MakeBox("ColonyImage", disk, 0, 0, 200, 200), Color::white(), 0, false);
    display->colonyNameText = Label("Name", box, "", 0, -80, 400, 56, 40, HudIcons::TEXT, TextAlign::CENTER, true);
    display->capacitySlider = ProgressBar("Capacity", box, -40, -160, 300, 28, HudIcons::GREEN);
    display->capacityText = Label("CapacityText", box, "", 150, -160, 110, 44, 34, HudIcons::TEXT, TextAlign::RIGHT, true);
    // Takes the same lower area as the name, bar and percentage. They do not clash because
    // UpdateView shows either the button or those parts.
    auto* build = MakeBox("BuildButton", box, 0, -150, 360, 110);
    AddImage(build, HudIcons::ACCENT, 55, false);
    // The label must stay a direct child of the button: UpdateView finds the button as this text's
    // parent and hides it that way.
    display->buildNewColonyButtonText = Label("Text", build, "", 0, 0, 330, 80, 38, DARK_TEXT, TextAlign::CENTER, true);
}

// The template of one buyable colony type; the colony manager copies it per type.
Engine::GameObject* BuildLineTemplate(RectTransform* parent) {
    auto* line = MakeBox("ColonyLine", parent, 0, 0, LINE_WIDTH, LINE_HEIGHT);
    // Anchored and pivoted at the top centre, so a line's position is that of its top edge and
    // lines can be stacked downwards.
    line->SetAnchors({0.5f, 1}, {0.5f, 1});
    line->SetPivot({0.5f, 1});
    // The template is only a pattern to copy, so it is switched off and does not show on the page
    // itself.
    line->gameObject()->SetActive(false);
    auto* objs = line->gameObject()->AddComponent<ColoniesLineObjs>();
    AddImage(line, CARD, 28, false);
    // The line runs from -460 to 460. The disk covers -435 to -305, the texts -280 to 140 and the
    // buy button 185 to 435, so a wider part must take its room from a neighbour.
    const float left = -LINE_WIDTH / 2;
    auto* disk = MakeBox("Disk", line, left + 90, 0, 130, 130);
    AddImage(disk, DISK, 65, false);
    Icon("House", disk, HudIcons::HOUSE, 0, 0, 90);
    auto* picture = MakeBox("ColonyImage", disk, 0, 0, 124, 124);
    AddImage(picture, Color::white(), 0, false);
    objs->colonyImage = picture->gameObject();
    objs->colonyName = Label("Name", line, "", -70, 30, 420, 54, 40, HudIcons::TEXT, TextAlign::LEFT, true)->gameObject();
    objs->colonyCapacity = Label("Capacity", line, "", -70, -30, 420, 44, 32, HudIcons::TEXT, TextAlign::LEFT)->gameObject();
    auto* buy = MakeBox("BuyButton", line, LINE_WIDTH / 2 - 150, 0, 250, 120);
    // The colony manager swaps the face between affordable and greyed.
    AddImage(buy, Color::white(), 34)->sprite = ColonyIcons::BUY_LOCKED;
    objs->colonyButton = buy->gameObject()->AddComponent<ColoniesLineButton>();
    // The coin leads the price with a gap; a long price shrinks rather than reach it.
    Icon("Coin", buy, HudIcons::COIN, -90, 3, 42);
    // Covers -55 to 111 inside a button that ends at 125; the coin ends at -69, which leaves a gap
    // of 14.
    objs->colonyPrice = Label("Price", buy, "", 28, 3, 166, 56, 38, HudIcons::TEXT, TextAlign::LEFT, true)->gameObject();
    return line->gameObject();
}

void Title(RectTransform* root, float top, const std::string& key) {
    KeyLabel("Title", root, key, 0, top - 60, 800, 70, 52, HudIcons::TEXT, TextAlign::CENTER, true);
}

}  // namespace

void BuildColonyPanels(GameSceneManager& navigator) {
    // Registered before any page is built, since the parts below refer to these pictures by name.
    ColonyIcons::RegisterAll();
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    const PanelContent first = PanelContentRoot(navigator, "colonies", "ColoniesContent");
    if (first.root != nullptr) {
        Title(first.root, first.height / 2, "colonies_title");
        AddPanelCloseButton(first);
        for (int slot = 0; slot < GameColoniesManager::SLOT_COUNT; ++slot) {
            // Even slots go left and odd ones right, the first two in the upper row: slot 2 lands
            // at (-232, -340). Centres are 464 apart across and 560 down, which leaves gaps of 24
            // and 20 between boxes.
            BuildSlotBox(first.root, slot, slot % 2 == 0 ? -232.0f : 232.0f, slot < 2 ? 220.0f : -340.0f);
        }
    }
    const PanelContent second = PanelContentRoot(navigator, "colonies2", "Colonies2Content");
    if (second.root == nullptr) return;
    const float top = second.height / 2;
    Title(second.root, top, "colonies_build_title");
    AddPanelCloseButton(second);
    auto* back = MakeBox("BackButton", second.root, -second.width / 2 + 110, top - 60, 160, 80);
    AddImage(back, Color::FromBytes(52, 64, 110), 40);
    KeyLabel("Label", back, "colonies_back", 0, 0, 140, 60, 32, HudIcons::TEXT, TextAlign::CENTER, true);
    auto* backButton = back->gameObject()->AddComponent<ButtonColonies2>();
    Engine::Ref<ButtonColonies2> target(backButton);
    TapButton(back, [target] {
        if (ButtonColonies2* b = target.Get()) b->OpenColonies1();
    });
    // The list starts 30 below the back button and stops 24 above the page's bottom edge. On a
    // page 1600 high it runs from 670 to -776, so its centre is -53 and its height 1446.
    const float listTop = top - 130;
    const float listBottom = -second.height / 2 + 24;
    RectTransform* content = nullptr;
    ScrollingView(second.root, "Lines", LINE_WIDTH, (listTop + listBottom) / 2, listTop - listBottom, content);
    // Placed under the page root, not in the scrolled content, so the template is not a row of the
    // list.
    Engine::GameObject* lineTemplate = BuildLineTemplate(second.root);
    if (colonies == nullptr) return;
    // Only the types above the slot's own are shown: the shown lines close up from the top.
    auto* layout = content->gameObject()->AddComponent<Engine::LayoutGroup>();
    // LINE_SPACING is the distance from one line's top to the next, while the layout wants the gap
    // between them, so the line's height comes off. A distance of 190 would give a gap of 20.
    layout->spacing = GameColoniesManager::LINE_SPACING - LINE_HEIGHT;
    layout->padding.bottom = 20;
    // Lines keep their own width of 920.
    layout->childControlCrossSize = false;
    // The content's height follows the lines it holds, so the scroll range grows and shrinks with
    // them.
    content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PREFERRED_SIZE;
    colonies->_sliderObj = content->gameObject();
    colonies->_sliderLinePref = lineTemplate;
    colonies->coloniesScene1 = navigator.GetScene("colonies")->panelObject;
    colonies->coloniesScene2 = navigator.GetScene("colonies2")->panelObject;
}

}  // namespace Ondara
