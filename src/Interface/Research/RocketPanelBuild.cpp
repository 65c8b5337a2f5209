/*
 * Fills the rocket panel with a title, a banner and a scrolling column for epic research rows.
 * Only a row template is built here; the controller receives it along with the column and the item
 * names. The column must exist before the controller is set up, since its transform becomes the
 * rows' parent.
 */
#include "Interface/Research/RocketPanelBuild.h"

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Research/ResearchCellBuild.h"
#include "Interface/Research/SpaceRocketCellView.h"
#include "Interface/Research/SpaceRocketPanelController.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::TextAlign;

// The epic research items that act on the rocket, in display order.
const char* const ROCKET_RESEARCH[] = {"Rocket Multiplier", "Rocket Launch Bonus", "Rocket Bonus Max", "Astro'clock"};

}  // namespace

void BuildRocketPanel(GameSceneManager& navigator) {
    const PanelContent card = PanelContentRoot(navigator, "spacerocketpanel", "SpaceRocketContent");
    if (card.root == nullptr) return;
    const float top = card.height / 2;
    KeyLabel("Title", card.root, "rocket_research_title", 0, top - 60, 800, 70, 52, HudIcons::TEXT,
          TextAlign::CENTER, true);
    auto* banner = MakeBox("Banner", card.root, 0, top - 200, ResearchCellBuild::LIST_WIDTH, 150);
    AddImage(banner, Engine::Color::FromBytes(28, 38, 78, 240), 30, false);
    // Centred 90 in from the banner's left edge, which leaves 30 beside the 120 wide icon.
    Icon("Rocket", banner, HudIcons::ROCKET, -ResearchCellBuild::LIST_WIDTH / 2 + 90, 0, 120);
    KeyLabel("Text", banner, "rocket_research_desc", 60, 0, 760, 110, 32, PanelLook::SOFT_TEXT,
          TextAlign::LEFT);

    // The banner ends at top - 275, so the list begins 15 below it. For a card 1600 high, the list
    // runs from 510 down to -776: centre -133, height 1286.
    const float listTop = top - 290;
    const float listBottom = -card.height / 2 + 24;
    Engine::RectTransform* content = nullptr;
    // Sets content, which the lines below use at once.
    ScrollingView(card.root, "List", ResearchCellBuild::LIST_WIDTH, (listTop + listBottom) / 2, listTop - listBottom, content);
    auto* layout = content->gameObject()->AddComponent<Engine::LayoutGroup>();
    layout->spacing = 6;
    layout->padding.top = 4;
    layout->padding.bottom = 20;
    // Lets the column's height follow its rows, so the scrolling range grows with the list.
    content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PREFERRED_SIZE;

    auto* controller = card.root->gameObject()->AddComponent<SpaceRocketPanelController>();
    controller->parent = content->transform();
    controller->rowTemplate = ResearchCellBuild::BuildRocketCell(card.root);
    for (const char* name : ROCKET_RESEARCH) controller->spaceRocketResearchList.push_back({name});
}

}  // namespace Ondara
