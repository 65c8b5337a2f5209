/*
 * Builds the snowman's interface for the scene: a backdrop, a stage panel with its rows and watch
 * button, and a chest panel, each handing its objects to the SnowmanManager that uses them later.
 * Button callbacks hold a Ref and test it before calling the manager, while the ad reward finds
 * the manager through its Instance. The stage panel is registered with GameSceneManager and shares
 * a canvas with the panels already listed there, so those must exist first; the backdrop and the
 * chest have canvases of their own.
 */
#include "LiveOps/Snowman/SnowmanSceneBuild.h"

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Panels/PanelsSceneBuilder.h"
#include "Interface/Components/PanelCloseButton.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "LiveOps/Snowman/SnowmanManager.h"
#include "LiveOps/Snowman/SnowmanPictures.h"
#include "World/Seasonal/SeasonalDecorations.h"

namespace Ondara::Snowman {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace PanelLook;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

// The backdrop lies just under the named panels; the chest over them.
constexpr int BACKDROP_SORTING_ORDER = 19;
constexpr int CHEST_SORTING_ORDER = 34;
constexpr float ROW_WIDTH = 860;
constexpr float ROW_HEIGHT = 180;
// Rows are 180 high, so a step of 200 leaves a gap of 20 between them.
constexpr float ROW_STEP = 200;

const Color SNOWY = Color::FromBytes(200, 225, 255, 70);

// Finds the shared canvas through the first listed scene: it is the parent of that scene's panel
// object. Gives null when the navigator, its list, that panel or its parent is missing, and
// StagePanel then builds nothing.
RectTransform* PanelsCanvas() {
    const GameSceneManager* navigator = GameSceneManager::Instance;
    const GameSceneManager::Scene any = navigator != nullptr && !navigator->sceneList.empty() ? navigator->sceneList.front() : nullptr;
    Engine::GameObject* sibling = any != nullptr ? any->panelObject.Get() : nullptr;
    if (sibling == nullptr || sibling->transform()->parent() == nullptr) return nullptr;
    return RectTransform::Of(sibling->transform()->parent()->gameObject());
}

// Builds one row and appends its record, so stagesList is ordered by stage as long as the caller
// counts up from 0. The stage must be 0 to 3, because it indexes the four title labels below.
void StageRow(SnowmanManager& manager, RectTransform* root, int stage, float y) {
    auto* row = MakeBox(Engine::Text::Concat({"Stage", std::to_string(stage + 1)}), root, 0, y, ROW_WIDTH, ROW_HEIGHT);
    SnowmanManager::Stages record;
    record.stageID = stage;
    // The glow is 30 larger than the row in both directions and is added before the background, so
    // just a rim of 15 shows around it.
    auto* glow = AddImage(MakeBox("Highlight", row, 0, 0, ROW_WIDTH + 30, ROW_HEIGHT + 30), Color::white(), 0, false);
    glow->sprite = SnowmanPictures::ROW_GLOW;
    record.stageHighlightedBackground = glow;
    auto* background = AddImage(MakeBox("Background", row, 0, 0, ROW_WIDTH, ROW_HEIGHT), Color::white(), 0, false);
    background->sprite = SnowmanPictures::ROW_LOCKED;
    record.stageBackground = background;
    record.stageIcon = Icon("Icon", row, SnowmanPictures::StageIcon(stage, false), -ROW_WIDTH / 2 + 100, 0, 150);
    record.stageActiveIcon = SnowmanPictures::StageIcon(stage, true);
    record.stageDisabledIcon = SnowmanPictures::StageIcon(stage, false);
    Engine::UIText* title = Label("Title", row, "", 60, 0, 560, 80, 50, HudIcons::TEXT, TextAlign::LEFT, true);
    // The title labels are separate members of the manager, so an array of pointers maps the stage
    // to its label; the text itself stays empty here.
    Engine::Ref<Engine::UIText>* titles[] = {&manager.step1TitleText, &manager.step2TitleText, &manager.step3TitleText, &manager.step4TitleText};
    *titles[stage] = title;
    if (stage == SnowmanManager::STAGE_COUNT - 1) Icon("Chest", row, SnowmanPictures::CHEST, ROW_WIDTH / 2 - 90, 0, 120);
    manager.stagesList.push_back(record);
}

void StagePanel(SnowmanManager& manager) {
    GameSceneManager* navigator = GameSceneManager::Instance;
    RectTransform* canvas = PanelsCanvas();
    // Leaving here keeps snowmanPanel unset and stagesList without rows, while the backdrop and
    // the chest are still built by the caller.
    if (navigator == nullptr || canvas == nullptr) return;
    RectTransform* panel = AddPanelObject(SnowmanManager::PANEL_NAME, canvas);
    auto scene = std::make_shared<GameSceneManager::SceneModel>();
    scene->name = SnowmanManager::PANEL_NAME;
    scene->panelObject = panel->gameObject();
    scene->isClosable = true;
    navigator->AddSceneToList(scene);
    manager.snowmanPanel = panel->gameObject();

    const PanelContent content = PanelContentRoot(panel, "SnowmanContent");
    RectTransform* root = content.root;
    const float top = content.height / 2;
    KeyLabel("Title", root, "snowman_title", 0, top - 90, 760, 90, 60, HudIcons::GOLD, TextAlign::CENTER, true);
    KeyLabel("Body", root, "snowman_panel_body", 0, top - 200, 860, 110, 34, SOFT_TEXT, TextAlign::CENTER);
    // Row centres lie at top - 370, - 570, - 770 and - 970. The last row ends at top - 1060 and
    // the watch button starts at top - 1145, so a changed step or height must still leave that
    // room.
    for (int stage = 0; stage < SnowmanManager::STAGE_COUNT; ++stage) StageRow(manager, root, stage, top - 370 - ROW_STEP * static_cast<float>(stage));

    // The callbacks may outlive the manager, so they carry a Ref and test it instead of keeping
    // the plain reference.
    Engine::Ref<SnowmanManager> target(&manager);
    auto* watch = MakeBox("WatchButton", root, 0, top - 1210, 560, 130);
    AddImage(watch, HudIcons::ACCENT, 50);
    manager.adImage = Icon("AdIcon", watch, HudIcons::VIDEO, -190, 0, 76);
    manager.adIcon = HudIcons::VIDEO;
    manager.premiumIcon = HudIcons::BADGE;
    KeyLabel("Label", watch, "snowman_build", 40, 0, 360, 90, 54, DARK_TEXT, TextAlign::CENTER, true);
    TapButton(watch, [target] {
        if (SnowmanManager* snowman = target.Get()) snowman->SnowmanRewardADTrigger();
    });
    CloseCross(root, content.width / 2 - 80, top - 80, 90, [target] {
        if (SnowmanManager* snowman = target.Get()) snowman->CloseSnowmanPanel();
    });
    // A close by a tap beside the panel takes the backdrop away too.
    navigator->OnSceneClosed.AddListener([target](const std::string& name) {
        // The listener is told the name of the closed scene, and comparing it keeps the closing of
        // other panels from touching the backdrop.
        SnowmanManager* snowman = target.Get();
        if (snowman != nullptr && name == SnowmanManager::PANEL_NAME && snowman->backgroundUI) snowman->backgroundUI->SetActive(false);
    });
}

void Backdrop(SnowmanManager& manager) {
    auto* canvas = MakeCanvas("SnowmanBackdropCanvas", BACKDROP_SORTING_ORDER);
    auto* backdrop = MakeStretched("SnowmanBackdrop", canvas);
    AddImage(backdrop, SNOWY, 0, false);
    manager.backgroundUI = backdrop->gameObject();
    backdrop->gameObject()->SetActive(false);
}

void ChestPanel(SnowmanManager& manager) {
    auto* canvas = MakeCanvas("SnowmanChestCanvas", CHEST_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    auto* panel = MakeStretched("SnowmanChestPanel", canvas);
    AddImage(panel, POPUP_DIM, 0, true);
    auto* card = MakeBox("Card", panel, 0, 0, 820, 900);
    AddImage(card, CARD, 40, true);
    KeyLabel("Title", card, "snowman_chest", 0, 350, 740, 90, 60, HudIcons::GOLD, TextAlign::CENTER, true);
    Icon("Chest", card, SnowmanPictures::CHEST, 0, 110, 340);
    auto* gems = Pill("Gems", card, 0, -130, 340, 96, HudIcons::PANEL);
    Icon("Gem", gems, HudIcons::GEM, -100, 0, 70);
    manager.chestGemAmountText = Label("Amount", gems, "", 40, 0, 200, 76, 56, HudIcons::CYAN, TextAlign::CENTER, true);
    auto* claim = MakeBox("ClaimButton", card, 0, -320, 420, 130);
    AddImage(claim, BUY, 52);
    KeyLabel("Label", claim, "rewarded_ad_claim", 0, 0, 380, 100, 50, DARK_TEXT, TextAlign::CENTER, true);
    Engine::Ref<SnowmanManager> target(&manager);
    manager.claimButton = TapButton(claim, [target] {
        if (SnowmanManager* snowman = target.Get()) snowman->GiveGemReward();
    });
    manager.chestClaimPanel = panel->gameObject();
    panel->gameObject()->SetActive(false);
}

}  // namespace

void AddSnowmanToGameScene(Engine::Transform* root) {
    // Sprites are referred to by name, so the pictures are registered before the panels that name
    // them are built.
    SnowmanPictures::RegisterAll();
    auto* object = Engine::GameObject::Create("SnowmanManager", root);
    // The object stays inactive until its template, sprite names and panels are set, so the
    // manager is not switched on half wired.
    object->SetActive(false);
    auto* manager = object->AddComponent<SnowmanManager>();
    // Taken once, here: without seasonal decorations at this moment the template stays unset.
    if (const SeasonalDecorations* world = SeasonalDecorations::Instance) manager->snowmanTemplate = world->snowmanTemplate;
    manager->stageActiveBackground = SnowmanPictures::ROW_BUILT;
    manager->stageNextBackground = SnowmanPictures::ROW_NEXT;
    manager->stageDisabledBackground = SnowmanPictures::ROW_LOCKED;
    Backdrop(*manager);
    StagePanel(*manager);
    ChestPanel(*manager);
    object->SetActive(true);
    // The video closes frames after it was asked for: the reward reaches the snowman as it stands then.
    RewardedAdManager::SetRewardHandler(RewardedAdType::Snowman, [] {
        if (SnowmanManager::Instance != nullptr) SnowmanManager::Instance->GiveSnowmanReward();
    });
}

}  // namespace Ondara::Snowman
