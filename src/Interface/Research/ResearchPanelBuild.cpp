/*
 * Builds the research panel once from code: title, two tab buttons, and under each tab a recycled
 * list with its cell template. The basic tab also gets the buy-count selector, where
 * ResearchPointerDrag handles presses and moves the marker while ResearchMultiplierButtons decides
 * which position is allowed. The two list controllers sit on an object of their own, and the
 * research managers receive them at the end. Callbacks hold Refs and look them up on each call, so
 * a null target makes them do nothing.
 */
#include "Interface/Research/ResearchPanelBuild.h"

#include <string>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Components/PanelCloseButton.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Research/ResearchCellBuild.h"
#include "Interface/Research/ResearchCellView.h"
#include "Interface/Research/ResearchIcons.h"
#include "Interface/Research/ResearchMultiplierButtons.h"
#include "Interface/Research/ResearchPanelController.h"
#include "Interface/Research/ResearchPointerDrag.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace PanelLook;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

constexpr float LIST_WIDTH = ResearchCellBuild::LIST_WIDTH;

// The same orange also fills the selector's marker, so a chosen tab and a chosen buy count look
// alike.
const Color TAB_ON = Color::FromBytes(255, 170, 40);
const Color TAB_OFF = Color::FromBytes(52, 64, 110);
const Color SELECTOR_TRACK = Color::FromBytes(205, 212, 235);

Engine::Image* TabButton(RectTransform* parent, const std::string& name, const std::string& key, const char* icon,
                         float x, float y) {
    auto* rect = MakeBox(name, parent, x, y, 450, 96);
    // Both tabs are made in the off colour; paintTabs lights the basic one at the end of the
    // build.
    auto* image = AddImage(rect, TAB_OFF, 48);
    Icon("Icon", rect, icon, -150, 0, 56);
    KeyLabel("Label", rect, key, 30, 0, 300, 60, 38, HudIcons::TEXT, TextAlign::CENTER, true);
    return image;
}

// The buy-count selector: a light track with x1, x5 and Max on it and an
// orange marker that slides under the chosen one; a swipe moves it a step.
ResearchMultiplierButtons* BuildSelector(RectTransform* parent, float y) {
    auto* rect = MakeBox("MultiplierButtons", parent, -40, y, 700, 84);
    AddImage(rect, SELECTOR_TRACK, 42);
    // Made before the label boxes so that the marker lies beneath them. Its x of -230 and its size
    // match the x1 label's, the position it starts in.
    auto* marker = MakeBox("ActiveIndicator", rect, -230, 0, 216, 72);
    AddImage(marker, TAB_ON, 36, false);
    auto* selector = rect->gameObject()->AddComponent<ResearchMultiplierButtons>();
    // The marker shows the choice; the labels' own backing only darkens a locked one.
    selector->activeImage = Color::clear();
    // Clear for the chosen and the other labels alike, since an opaque backing would hide the
    // marker sliding beneath.
    selector->passiveImage = Color::clear();
    selector->lockedImage = Color::FromBytes(40, 44, 60, 140);
    auto* slider = rect->gameObject()->AddComponent<ResearchPointerDrag>();
    slider->activeIndicator = marker->gameObject();
    slider->buttons = selector;
    Engine::Ref<ResearchPointerDrag> target(slider);
    // Shared by the track and its three labels, so a swipe may begin on any of them.
    const auto press = [target] {
        if (ResearchPointerDrag* s = target.Get()) s->OnPointerDown();
    };
    const auto release = [target] {
        if (ResearchPointerDrag* s = target.Get()) s->OnPointerUp();
    };
    const char* labels[] = {"x1", "x5", "MAX"};
    // The two tables run parallel to the labels: index 0, 1 and 2 is the position given to
    // ChangeMultiplier, so their order must stay the same.
    Engine::Ref<Engine::Image>* images[] = {&selector->button1, &selector->button5, &selector->buttonMax};
    Engine::Ref<Engine::GameObject>* slots[] = {&slider->button1, &slider->button5, &slider->buttonMax};
    for (int position = 0; position < 3; ++position) {
        // Centres fall at -230, 0 and 230. With a width of 216, that leaves gaps of 14 between
        // neighbouring labels.
        auto* button = MakeBox(std::string("Button") + labels[position], rect, -230.0f + 230.0f * static_cast<float>(position), 0, 216, 72);
        Label("Label", button, labels[position], 0, 0, 180, 60, 38, Color::black(), TextAlign::CENTER, true);
        *images[position] = AddImage(button, selector->passiveImage, 36);
        *slots[position] = button->gameObject();
        // A press released where it began is a tap on the label; a swipe is the slider's.
        TapButton(
            button,
            [target, position] {
                ResearchPointerDrag* s = target.Get();
                // Only x is compared, and exactly: a purely vertical movement still counts as a
                // tap. OnPointerUp does nothing for an unchanged x, so such a press is left to
                // this callback.
                if (s != nullptr && Engine::Input::mousePosition().x == s->initialMousePosition.x) s->ChangeMultiplier(position);
            },
            press, release);
    }
    // The track has no tap action of its own, but takes press and release so that swipes starting
    // in the gaps or at the ends count too.
    TapButton(rect, {}, press, release);
    // Over x5 and Max until multiple research is owned; opaque, so that no label shows through its text.
    auto* lock = MakeBox("Locked", rect, 119, 0, 462, 84);
    AddImage(lock, Color::FromBytes(24, 30, 60), 42);
    KeyLabel("Text", lock, "research_unlock_multiple", 0, 0, 400, 56, 30, HudIcons::GOLD, TextAlign::CENTER, true);
    selector->lockOverlay = lock->gameObject();

    // What the selector does, in a bubble that a tap puts away.
    auto* info = MakeBox("MultiplierInfo", parent, 0, y - 124, 860, 124);
    AddImage(info, Color::FromBytes(16, 22, 50, 245), 30);
    KeyLabel("Text", info, "epic_desc_Multiple Upgrades", 0, 0, 800, 100, 32, HudIcons::TEXT, TextAlign::CENTER);
    // The bubble is built as the selector's sibling, so its tap and the info button's reach it
    // through this Ref.
    Engine::Ref<Engine::GameObject> bubble(info->gameObject());
    TapButton(info, [bubble] {
        if (Engine::GameObject* b = bubble.Get()) b->SetActive(false);
    });
    // Hidden until the info button asks for it; that button only opens the bubble, and a tap on
    // the bubble closes it.
    info->gameObject()->SetActive(false);
    auto* infoButton = MakeBox("MultiplierInfoButton", parent, 380, y, 72, 72);
    AddImage(infoButton, Color::FromBytes(60, 74, 130), 36);
    Icon("Mark", infoButton, HudIcons::QUESTION_MARK, 0, 0, 50);
    TapButton(infoButton, [target, bubble] {
        if (ResearchPointerDrag* s = target.Get()) s->OpenInfoPanel(bubble.Get());
    });
    return selector;
}

}  // namespace

void BuildResearchPanel(GameSceneManager& navigator) {
    ResearchIcons::RegisterAll();
    const PanelContent card = PanelContentRoot(navigator, "research", "ResearchContent");
    // Without a content root there is nothing to build on, so the managers keep whatever they had.
    if (card.root == nullptr) return;
    RectTransform* root = card.root;
    const float height = card.height;
    const float top = height / 2;
    const float bottom = -height / 2;

    KeyLabel("Title", root, "research_title", 0, top - 60, 800, 70, 52, HudIcons::TEXT, TextAlign::CENTER, true);
    AddPanelCloseButton(card);
    Engine::Image* basicTabImage = TabButton(root, "BasicTab", "research_tab_basic", HudIcons::FLASK, -232, top - 160);
    Engine::Image* epicTabImage = TabButton(root, "EpicTab", "research_tab_epic", HudIcons::GEM, 232, top - 160);

    auto* basicTab = MakeStretched("ResearchObj", root);
    auto* epicTab = MakeStretched("EpicResearchObj", root);
    // The selector's lower edge is at top - 304, which leaves 14 above the basic list. The epic
    // tab has no selector, so its list starts 96 higher, 14 below the tab buttons.
    ResearchMultiplierButtons* selector = BuildSelector(basicTab, top - 262);
    const float basicTop = top - 318;
    const float epicTop = top - 222;
    const float listBottom = bottom + 24;
    // PanelList takes a centre and a height. For a card 1600 high, basicTop is 482 and listBottom
    // -776, giving a centre of -147 and a height of 1258.
    Engine::RecycledList* basicList = PanelList(basicTab, (basicTop + listBottom) / 2, basicTop - listBottom, 6, 20);
    // Over the list's first rows when shown.
    if (Engine::Transform* info = basicTab->transform()->Find("MultiplierInfo")) info->SetAsLastSibling();
    Engine::RecycledList* epicList = PanelList(epicTab, (epicTop + listBottom) / 2, epicTop - listBottom, 6, 20);

    // The controllers live outside the panel so that the catalogue is there before it first opens.
    auto* controllers = Engine::GameObject::Create("ResearchPanelControllers");
    auto* basic = controllers->AddComponent<BasicResearchPanelController>();
    basic->list = basicList;
    // The list and the template must both be set before the controller's Start, which hands itself
    // to the list as data source.
    basic->cellTemplate = ResearchCellBuild::BuildBasicCell(basicTab);
    auto* epic = controllers->AddComponent<EpicResearchPanelController>();
    epic->list = epicList;
    epic->cellTemplate = ResearchCellBuild::BuildEpicCell(epicTab);
    // Hidden only after its list and template are built, to agree with the basic tab being painted
    // as chosen below.
    epicTab->gameObject()->SetActive(false);

    Engine::Ref<Engine::Image> basicImage(basicTabImage);
    Engine::Ref<Engine::Image> epicImage(epicTabImage);
    const auto paintTabs = [basicImage, epicImage](bool basicShown) {
        if (Engine::Image* b = basicImage.Get()) b->color = basicShown ? TAB_ON : TAB_OFF;
        if (Engine::Image* e = epicImage.Get()) e->color = basicShown ? TAB_OFF : TAB_ON;
    };
    paintTabs(true);
    // The tap only repaints the buttons here; showing the other tab's content is asked of the
    // manager, which got both tab objects below.
    TapButton(RectTransform::Of(basicTabImage->gameObject()), [paintTabs] {
        if (ResearchManager::Instance != nullptr) ResearchManager::Instance->OpenResearchTab();
        paintTabs(true);
    });
    TapButton(RectTransform::Of(epicTabImage->gameObject()), [paintTabs] {
        if (ResearchManager::Instance != nullptr) ResearchManager::Instance->OpenEpicResearchTab();
        paintTabs(false);
    });

    // This hand-over happens once, so the manager must exist by now. The basic controller reads
    // researchObj from it to tell whether its tab is showing.
    if (ResearchManager* research = ResearchManager::Instance) {
        research->researchObj = basicTab->gameObject();
        research->epicResearchObj = epicTab->gameObject();
        research->researchPanelController = basic;
    }
    // The epic manager gets the selector as well as the list, so that it can reach
    // UpdateMultiplierButtons.
    if (EpicResearchManager* epicManager = EpicResearchManager::Instance) {
        epicManager->researchPanelController = epic;
        epicManager->researchMultiplierButtons = selector;
    }
}

}  // namespace Ondara
