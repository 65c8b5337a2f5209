#include "LiveOps/Rewards/UfoBankSceneBuild.h"

#include "Economy/EconomySceneData.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/MainUIController.h"
#include "LiveOps/Rewards/RewardsIcons.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "LiveOps/Rewards/UfoBankAnim.h"
#include "LiveOps/Shop/ShopSeams.h"
#include "World/Effects/MoneyGatherEffect.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::RectTransform;
using Engine::TextAlign;

// Below the running boosts' strip, above the layout switch.
constexpr float X = 440;
constexpr float Y = -460;
constexpr float SIZE = 150;
// Gems are placed and drawn up in this layer's units; it puts their column
// under the saucer's middle and lets them rise from the icon's lower edge.
constexpr float GEM_LAYER_SCALE = 2;

RectTransform* TapTarget(RectTransform* pill) {
    pill->gameObject()->GetComponent<Engine::Image>()->raycastTarget = true;
    return pill;
}

Shop::GemVaultFigures Figures() {
    const UfoBank* bank = UfoBank::Instance;
    if (bank == nullptr) return {};
    Shop::GemVaultFigures figures;
    figures.level = bank->ufoBankLevel;
    figures.capacity = bank->Capacity();
    figures.gathered = bank->gatheredGem;
    figures.bonus = bank->bonus;
    figures.isCapacityFull = bank->isCapacityFull;
    return figures;
}

}  // namespace

void AddGemCollectorToGameScene(Engine::Transform* root) {
    auto* object = Engine::GameObject::Create("UfoBank", root);
    object->SetActive(false);
    auto* collector = object->AddComponent<UfoBank>();
    const EconomySceneData::GemCollectorTable table = EconomySceneData::GemCollectorLevels();
    collector->ufoBankList.clear();
    for (double capacity : table.capacities) collector->ufoBankList.push_back({capacity});
    collector->ufoBankLevel = table.startLevel;
    collector->bonus = table.bonus;
    object->SetActive(true);
    if (const MainUIController* frame = MainUIController::Instance; frame != nullptr && frame->hudUi) {
        BuildGemCollectorIcon(RectTransform::Of(frame->hudUi.Get()));
    }
    // The cell pays out the bonus too, so it shows it.
    Shop::ShopSeams::Get().gemVault = Figures;
}

UfoBankAnim* BuildGemCollectorIcon(RectTransform* hud) {
    Shop::DailyRewards::RewardsIcons::RegisterAll();
    auto* holder = MakeBox("GemCollectorIcon", hud, X, Y, SIZE, SIZE);

    // The icon's children in the order its animation knows them: the backing,
    // the gems' layer, the picture a landing gem pops.
    auto* icon = MakeBox("Ufo", holder, 0, 0, SIZE, SIZE);
    TapTarget(Pill("Backing", icon, 0, 0, SIZE, SIZE, HudIcons::PANEL));
    auto* gems = MakeBox("Gems", icon, -12 * GEM_LAYER_SCALE, -20, 1, 1);
    gems->transform()->SetLocalScale({GEM_LAYER_SCALE, GEM_LAYER_SCALE, GEM_LAYER_SCALE});
    Icon("Picture", icon, Shop::DailyRewards::RewardsIcons::UFO, 0, 4, SIZE - 16);

    auto* count = TapTarget(Pill("Count", holder, 0, -SIZE / 2 - 28, SIZE, 52, HudIcons::PANEL));
    Icon("Gem", count, HudIcons::GEM, -SIZE / 2 + 26, 0, 34);
    Engine::UIText* countText = Label("Value", count, "0", 16, 0, SIZE - 56, 44, 32, HudIcons::CYAN, TextAlign::CENTER, true);
    // What flies in shows at the icon's left, clear of the world's buildings above it.
    auto* gain = Pill("Gain", holder, -SIZE / 2 - 72, 0, 128, 56, HudIcons::PANEL);
    Engine::UIText* gainText = Label("Value", gain, "", 0, 0, 108, 46, 36, HudIcons::GREEN, TextAlign::CENTER, true);
    gain->gameObject()->SetActive(false);

    auto* templates = MakeBox("Templates", holder, 0, 0, 1, 1);
    templates->gameObject()->SetActive(false);
    Engine::Image* gemPref = Icon("FlyingGem", templates, HudIcons::GEM, 0, 0, 170);

    auto* anim = icon->gameObject()->AddComponent<UfoBankAnim>();
    anim->gemText = gain->gameObject();
    anim->gainText = gainText;
    anim->textObj = count->gameObject();
    anim->countText = countText;
    anim->gemPref = gemPref->gameObject();

    TapButton(holder, [] {
        if (UfoBank::Instance != nullptr) UfoBank::Instance->OpenUfoBank();
    })->transition = Engine::Selectable::Transition::NONE;
    // Gems sent to the collector fly into its icon.
    if (MoneyGatherEffect* effect = MoneyGatherEffect::Instance) effect->vaultGo = icon->gameObject();
    return anim;
}

}  // namespace Ondara
