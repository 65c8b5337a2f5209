#include "Interface/Research/ResearchPanelBuild.h"

#include <string>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Research/ResearchCellBuild.h"
#include "Interface/Research/ResearchCellView.h"
#include "Interface/Research/ResearchIcons.h"
#include "Interface/Research/ResearchMultiplierButtons.h"
#include "Interface/Research/ResearchPanelController.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace PanelLook;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

constexpr float LIST_WIDTH = ResearchCellBuild::LIST_WIDTH;

const Color TAB_ON = Color::FromBytes(255, 170, 40);
const Color TAB_OFF = Color::FromBytes(52, 64, 110);

Engine::RecycledList* BuildList(RectTransform* parent, float centreY, float height) {
    RectTransform* content = nullptr;
    RectTransform* rect = ScrollingView(parent, "List", LIST_WIDTH, centreY, height, content);
    auto* list = rect->gameObject()->AddComponent<Engine::RecycledList>();
    list->spacing = 6;
    list->paddingTop = 4;
    list->paddingBottom = 20;
    return list;
}

Engine::Image* TabButton(RectTransform* parent, const std::string& name, const std::string& title, const char* icon,
                         float x, float y) {
    auto* rect = MakeBox(name, parent, x, y, 450, 96);
    auto* image = AddImage(rect, TAB_OFF, 48);
    Icon("Icon", rect, icon, -150, 0, 56);
    Label("Label", rect, title, 30, 0, 300, 60, 38, HudIcons::TEXT, TextAlign::CENTER, true);
    return image;
}

ResearchMultiplierButtons* BuildSelector(RectTransform* parent, float y) {
    auto* rect = MakeBox("MultiplierButtons", parent, 0, y, 700, 84);
    auto* selector = rect->gameObject()->AddComponent<ResearchMultiplierButtons>();
    Engine::Ref<ResearchMultiplierButtons> target(selector);
    const char* labels[] = {"x1", "x5", "MAX"};
    Engine::Ref<Engine::Image>* images[] = {&selector->button1, &selector->button5, &selector->buttonMax};
    for (int position = 0; position < 3; ++position) {
        auto* button = MakeBox(std::string("Button") + labels[position], rect, -230.0f + 230.0f * position, 0, 200, 80);
        *images[position] = AddImage(button, selector->passiveImage, 40);
        Label("Label", button, labels[position], 0, 0, 180, 60, 38, HudIcons::TEXT, TextAlign::CENTER, true);
        TapButton(button, [target, position] {
            if (ResearchMultiplierButtons* s = target.Get()) s->ChangeMultiplier(position);
        });
    }
    // Over x5 and Max until multiple research is owned; opaque, so that no label shows through its text.
    auto* lock = MakeBox("Locked", rect, 115, 0, 430, 84);
    AddImage(lock, Color::FromBytes(24, 30, 60), 42);
    Label("Text", lock, LocalizationFacade::GetText("research_unlock_multiple"), 0, 0, 400, 56, 30, HudIcons::GOLD, TextAlign::CENTER, true);
    selector->lockOverlay = lock->gameObject();
    return selector;
}

}  // namespace

void BuildResearchPanel(GameSceneManager& navigator) {
    ResearchIcons::RegisterAll();
    const PanelContent card = PanelContentRoot(navigator, "research", "ResearchContent");
    if (card.root == nullptr) return;
    RectTransform* root = card.root;
    const float height = card.height;
    const float top = height / 2;
    const float bottom = -height / 2;

    Label("Title", root, LocalizationFacade::GetText("research_title"), 0, top - 60, 800, 70, 52, HudIcons::TEXT, TextAlign::CENTER, true);
    Engine::Image* basicTabImage = TabButton(root, "BasicTab", LocalizationFacade::GetText("research_tab_basic"), HudIcons::FLASK, -232, top - 160);
    Engine::Image* epicTabImage = TabButton(root, "EpicTab", LocalizationFacade::GetText("research_tab_epic"), HudIcons::GEM, 232, top - 160);

    auto* basicTab = MakeStretched("ResearchObj", root);
    auto* epicTab = MakeStretched("EpicResearchObj", root);
    ResearchMultiplierButtons* selector = BuildSelector(basicTab, top - 262);
    const float basicTop = top - 318;
    const float epicTop = top - 222;
    const float listBottom = bottom + 24;
    Engine::RecycledList* basicList = BuildList(basicTab, (basicTop + listBottom) / 2, basicTop - listBottom);
    Engine::RecycledList* epicList = BuildList(epicTab, (epicTop + listBottom) / 2, epicTop - listBottom);

    // The controllers live outside the panel so that the catalogue is there before it first opens.
    auto* controllers = Engine::GameObject::Create("ResearchPanelControllers");
    auto* basic = controllers->AddComponent<BasicResearchPanelController>();
    basic->list = basicList;
    basic->cellTemplate = ResearchCellBuild::BuildBasicCell(basicTab);
    auto* epic = controllers->AddComponent<EpicResearchPanelController>();
    epic->list = epicList;
    epic->cellTemplate = ResearchCellBuild::BuildEpicCell(epicTab);
    epicTab->gameObject()->SetActive(false);

    Engine::Ref<Engine::Image> basicImage(basicTabImage);
    Engine::Ref<Engine::Image> epicImage(epicTabImage);
    const auto paintTabs = [basicImage, epicImage](bool basicShown) {
        if (Engine::Image* b = basicImage.Get()) b->color = basicShown ? TAB_ON : TAB_OFF;
        if (Engine::Image* e = epicImage.Get()) e->color = basicShown ? TAB_OFF : TAB_ON;
    };
    paintTabs(true);
    TapButton(RectTransform::Of(basicTabImage->gameObject()), [paintTabs] {
        if (ResearchManager::Instance != nullptr) ResearchManager::Instance->OpenResearchTab();
        paintTabs(true);
    });
    TapButton(RectTransform::Of(epicTabImage->gameObject()), [paintTabs] {
        if (ResearchManager::Instance != nullptr) ResearchManager::Instance->OpenEpicResearchTab();
        paintTabs(false);
    });

    if (ResearchManager* research = ResearchManager::Instance) {
        research->researchObj = basicTab->gameObject();
        research->epicResearchObj = epicTab->gameObject();
        research->researchPanelController = basic;
    }
    if (EpicResearchManager* epicManager = EpicResearchManager::Instance) {
        epicManager->researchPanelController = epic;
        epicManager->researchMultiplierButtons = selector;
    }
}

}  // namespace Ondara
