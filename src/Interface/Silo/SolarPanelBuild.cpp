#include "Interface/Silo/SolarPanelBuild.h"

#include <string>

#include "Engine/UI/UIFactory.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Silo/SolarPanelDisplay.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::RectTransform;
using Engine::TextAlign;

constexpr float BATTERY_WIDTH = 190;
constexpr float BATTERY_HEIGHT = 300;

Engine::GameObject* PriceButton(RectTransform* parent, const std::string& name, Engine::Color color,
                                Engine::Ref<Engine::UIText>& price, SolarPanelDisplay* display) {
    auto* rect = MakeBox(name, parent, 0, -420, 520, 130);
    AddImage(rect, color, 65);
    Label("Label", rect, "BUILD", -120, 0, 200, 70, 44, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    Icon("Coin", rect, HudIcons::COIN, 40, 0, 56);
    price = Label("Price", rect, "", 160, 0, 200, 70, 44, HudIcons::TEXT, TextAlign::CENTER, true);
    Engine::Ref<SolarPanelDisplay> target(display);
    TapButton(rect, [target] {
        if (SolarPanelDisplay* d = target.Get()) d->Build();
    });
    return rect->gameObject();
}

}  // namespace

void BuildSolarPanelPanel(GameSceneManager& navigator) {
    const PanelContent card = PanelContentRoot(navigator, "build silo", "SolarContent");
    if (card.root == nullptr) return;
    RectTransform* root = card.root;
    const float top = card.height / 2;
    auto* display = root->gameObject()->AddComponent<SolarPanelDisplay>();
    Label("Title", root, "SOLAR PANELS", 0, top - 60, 800, 70, 52, HudIcons::TEXT, TextAlign::CENTER, true);
    Label("Explain", root, "Solar panels keep earning while you are away, for up to", 0, top - 150, 880, 50, 32,
          PanelLook::SOFT_TEXT, TextAlign::CENTER);
    display->maxAwayTimeText = Label("MaxAwayTime", root, "", 0, top - 230, 700, 90, 72, HudIcons::GOLD, TextAlign::CENTER, true);
    for (int i = 0; i < SolarPanelDisplay::BATTERY_COUNT; ++i) {
        const float x = -330.0f + 220.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? 130.0f : -200.0f;
        auto* battery = MakeBox("Battery" + std::to_string(i + 1), root, x, y, BATTERY_WIDTH, BATTERY_HEIGHT);
        AddImage(battery, PanelLook::CARD, 28, false);
        AddImage(MakeBox("Cap", battery, 0, BATTERY_HEIGHT / 2 + 12, 70, 24), HudIcons::PANEL_EDGE, 8, false);
        AddImage(MakeBox("Charge", battery, 0, 0, BATTERY_WIDTH - 36, BATTERY_HEIGHT - 36), HudIcons::GREEN, 18, false);
        Icon("Bolt", battery, HudIcons::BOLT, 0, 0, 110);
        auto* overlay = MakeBox("Overlay", battery, 0, 0, BATTERY_WIDTH, BATTERY_HEIGHT);
        display->sliderOverlayImages.emplace_back(AddImage(overlay, display->unlockedSprite, 28, false));
        Label("Number", overlay, std::to_string(i + 1), 0, 0, 120, 90, 64, PanelLook::SOFT_TEXT, TextAlign::CENTER, true);
    }
    display->buildButton = PriceButton(root, "BuildButton", PanelLook::BUY, display->activePriceText, display);
    display->passiveBuildButton = PriceButton(root, "PassiveBuildButton", PanelLook::BUY_GREYED, display->passivePriceText, display);
    auto* unlock = MakeBox("PermUnlockButton", root, 0, -420, 700, 130);
    AddImage(unlock, HudIcons::ACCENT, 65);
    Label("Label", unlock, "UNLOCK ADVANCED SOLAR PANEL", 0, 0, 660, 80, 38, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    Engine::Ref<SolarPanelDisplay> target(display);
    TapButton(unlock, [target] {
        if (SolarPanelDisplay* d = target.Get()) d->IAP();
    });
    display->permUnlockButton = unlock->gameObject();
}

}  // namespace Ondara
