#include <string>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Economy/Widgets/TextEmphasizeEffect.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Hud/GemDisplay.h"
#include "Interface/Hud/GeneralHudDisplay.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/HudLayout.h"
#include "Interface/Hud/HudSeams.h"
#include "Interface/Hud/SciencePointsDisplay.h"
#include "World/Effects/MoneyGatherEffect.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::TextAlign;

constexpr float TOP = 960;

// A pill with an icon at its left and a value beside it.
Engine::UIText* CounterPill(const std::string& name, Engine::RectTransform* parent, const std::string& icon, float x, float y,
                            float width, Engine::Color textColor) {
    constexpr float HEIGHT = 92;
    auto* pill = Pill(name, parent, x, y, width, HEIGHT, HudIcons::PANEL);
    Icon("Icon", pill, icon, -width / 2 + 48, 0, 76);
    return Label("Value", pill, "0", 38, 0, width - 108, HEIGHT - 16, 46, textColor, TextAlign::LEFT, true);
}

// A thin load bar with its icon and percent text; the economy writes its percentage.
SliderPercentageBar* LoadBar(const std::string& name, Engine::RectTransform* parent, const std::string& icon, float x,
                             float y, Engine::Color fill) {
    constexpr float WIDTH = 240;
    auto* pill = Pill(name, parent, x, y, WIDTH, 64, HudIcons::PANEL);
    Icon("Icon", pill, icon, -WIDTH / 2 + 34, 0, 46);
    Engine::Slider* slider = ProgressBar("Bar", pill, -12, 0, 100, 20, fill);
    Engine::UIText* text = Label("Percent", pill, "0%", WIDTH / 2 - 40, 0, 68, 44, 30, HudIcons::TEXT, TextAlign::RIGHT, true);
    auto* bar = pill->gameObject()->AddComponent<SliderPercentageBar>();
    bar->mySlider = slider;
    bar->sliderText = text->gameObject();
    bar->maxPercentage = 100;
    bar->smooth = true;
    return bar;
}

}  // namespace

void BuildTopHud(HudScene& hud) {
    auto* top = MakeStretched("TopHud", hud.hudCanvas);
    hud.topHud = top;
    // A shade behind the top row keeps its texts readable over a bright world.
    auto* shade = MakeBox("Shade", top, 0, TOP - 150, 1080, 300);
    AddImage(shade, Engine::Color::FromBytes(6, 10, 28, 120), 0, false);

    // Money in the middle, with the income below it.
    auto* money = Pill("Money", top, 0, TOP - 88, 560, 118, HudIcons::PANEL);
    Engine::Image* coin = Icon("Coin", money, HudIcons::COIN, -220, 0, 92);
    Engine::UIText* moneyText = Label("MoneyText", money, "0", 40, 2, 420, 96, 72, HudIcons::GOLD, TextAlign::CENTER, true);
    moneyText->resizeTextMinSize = 12;  // room for the longest amounts the formatter writes
    Engine::UIText* incomeText =
        Label("IncomeText", top, "", 0, TOP - 182, 520, 56, 44, HudIcons::GREEN, TextAlign::CENTER, true);

    // Astronauts at the left, gems and science points at the right.
    Engine::UIText* astronauts = CounterPill("Astronauts", top, HudIcons::ASTRONAUT, -410, TOP - 80, 240, HudIcons::TEXT);
    Engine::UIText* gems = CounterPill("Gems", top, HudIcons::GEM, 410, TOP - 80, 240, HudIcons::CYAN);
    // The gem counter leads to the shop's gem packs.
    auto* gemPill = Engine::RectTransform::Of(gems->transform()->parent()->gameObject());
    gemPill->gameObject()->GetComponent<Engine::Image>()->raycastTarget = true;
    TapButton(gemPill, [] { HudSeams::OpenGemOffers(); })->transition = Engine::Selectable::Transition::NONE;
    Engine::UIText* science = CounterPill("Science", top, HudIcons::FLASK, 410, TOP - 184, 240, HudIcons::GREEN);
    science->gameObject()->AddComponent<SciencePointsDisplay>()->text = science;

    // Progress towards the next planet.
    auto* galaxy = Pill("Galaxy", top, 0, TOP - 262, 500, 64, HudIcons::PANEL);
    Engine::Slider* galaxySlider = ProgressBar("Progress", galaxy, -30, 0, 400, 24, Engine::Color::FromBytes(170, 110, 240));
    Icon("Planet", galaxy, HudIcons::PLANET, 212, 0, 60);

    auto* general = top->gameObject()->AddComponent<UI::Display::GeneralHudDisplay>();
    general->moneyText = moneyText;
    general->moneyPerSecondText = incomeText;
    general->astronautText = astronauts;
    general->galaxySlider = galaxySlider;
    hud.general = general;
    auto* gemDisplay = top->gameObject()->AddComponent<UI::Display::GemDisplay>();
    gemDisplay->gemText = gems;
    hud.gems = gemDisplay;
    // Reward fly-ins land on the counters they fill.
    if (MoneyGatherEffect* effect = MoneyGatherEffect::Instance) {
        effect->moneyGo = coin->gameObject();
        if (Engine::Transform* gemIcon = gems->transform()->parent()->Find("Icon")) effect->diamondGO = gemIcon->gameObject();
    }

    // The economy's two load bars and the texts it emphasises for the tutorial.
    SliderPercentageBar* colonyLoad = LoadBar("ColonyLoad", top, HudIcons::HOUSE, -410, TOP - 184, Engine::Color::FromBytes(255, 140, 90));
    SliderPercentageBar* shippingLoad =
        LoadBar("ShippingLoad", top, HudIcons::TRUCK, -410, TOP - 262, Engine::Color::FromBytes(90, 170, 255));
    if (GameColoniesManager* colonies = GameColoniesManager::Instance) colonies->colonyTopCapacityBar = colonyLoad;
    if (AnimalCreator* wallet = AnimalCreator::Instance) {
        wallet->shippingCapacity = shippingLoad;
        wallet->astronautCountEmphasizer = astronauts->gameObject()->AddComponent<TextEmphasizeEffect>();
        wallet->epsEmphasizer = incomeText->gameObject()->AddComponent<TextEmphasizeEffect>();
    }
}

}  // namespace Ondara
