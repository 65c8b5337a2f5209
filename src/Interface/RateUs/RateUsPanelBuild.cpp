/*
 * Builds the rating panel in code: a picture and texts, a row of five stars and three answer
 * buttons, all tied to one RateUsScp component that holds the logic. The two star sprites are
 * drawn and registered first, and the component gets their names so it can swap them on a tap.
 * Taps reach it through a checked reference and not a raw pointer.
 */
#include "Interface/RateUs/RateUsPanelBuild.h"

#include <cmath>
#include <functional>
#include <string>

#include "Engine/Text/TextUtil.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/UI/VectorSprites.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/RateUs/RateUsScp.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::RectTransform;
using Engine::TextAlign;
using Engine::Vector2;
using V = Engine::VectorSprites;

constexpr const char* STAR_ON = "rateus/star_on";
constexpr const char* STAR_OFF = "rateus/star_off";
constexpr int STAR_COUNT = 5;

// A five-pointed star in the unit square, y up.
std::vector<Vector2> StarPoints(float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top (90 degrees) and goes on in steps of 36, so even indices are tips and
        // odd ones are the notches between them. Star relies on that order. With outer 0.48, point
        // 0 lies at (0.5, 0.96).
        const float angle = 3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({0.5f + r * std::cos(angle), 0.48f + r * std::sin(angle)});
    }
    return points;
}

// The star's outline is not convex: drawn as a pentagon core and five tips.
V::Drawing Star(Engine::Color rim, Engine::Color fill) {
    V::Drawing drawing;
    // The larger star in the rim colour is pushed first and the smaller fill after it, so the rim
    // stays visible as a border.
    for (const auto& [points, color] : {std::pair{StarPoints(0.48f, 0.2f), rim}, std::pair{StarPoints(0.38f, 0.16f), fill}}) {
        std::vector<Vector2> core;
        // The five notches, at odd indices, form the convex core.
        for (std::size_t i = 1; i < points.size(); i += 2) core.push_back(points[i]);
        drawing.push_back({core, color});
        for (std::size_t i = 0; i < points.size(); i += 2) {
            // Each tip is a triangle with the notches on either side. Tip 0 needs the wrap to
            // reach notch 9; i + 1 needs none, as the last tip is 8 and its next notch 9.
            drawing.push_back({{points[(i + 9) % 10], points[i], points[i + 1]}, color});
        }
    }
    return drawing;
}

void RegisterStars() {
    V::Register(STAR_ON, Star(Engine::Color::FromBytes(200, 120, 10), Engine::Color::FromBytes(255, 206, 64)));
    V::Register(STAR_OFF, Star(Engine::Color::FromBytes(60, 70, 110), Engine::Color::FromBytes(90, 100, 150)));
}

void Button(const std::string& name, RectTransform* parent, float y, float width, const std::string& key,
            Engine::Color color, Engine::Color textColor, std::function<void()> tap) {
    auto* rect = MakeBox(name, parent, 0, y, width, 120);
    AddImage(rect, color, 60);
    KeyLabel("Label", rect, key, 0, 0, width - 40, 84, 46, textColor, TextAlign::CENTER, true);
    TapButton(rect, std::move(tap));
}

}  // namespace

void BuildRateUsPanel(GameSceneManager& navigator) {
    const PanelContent card = PanelContentRoot(navigator, "rateus", "RateUsContent");
    // Without the panel nothing is registered or built.
    if (card.root == nullptr) return;
    RegisterStars();
    RectTransform* root = card.root;
    const float top = card.height / 2;
    auto* rate = root->gameObject()->AddComponent<RateUsScp>();
    rate->activeButtonSprite = STAR_ON;
    rate->disabledButtonSprite = STAR_OFF;
    Engine::Ref<RateUsScp> target(rate);
    // Turns a RateUsScp method into a tap handler. The handler copies the reference and checks it
    // at each tap, so a tap after the component is gone does nothing.
    const auto call = [target](void (RateUsScp::*action)()) {
        return [target, action] {
            if (RateUsScp* r = target.Get()) (r->*action)();
        };
    };

    Icon("Rocket", root, HudIcons::ROCKET, 0, top - 170, 200);
    KeyLabel("Title", root, "rateus_title", 0, top - 330, 880, 90, 58, HudIcons::TEXT,
          TextAlign::CENTER, true);
    KeyLabel("Explain", root, "rateus_desc", 0, top - 440, 860, 110, 36, PanelLook::SOFT_TEXT,
          TextAlign::CENTER);
    for (int i = 0; i < STAR_COUNT; ++i) {
        // Centres run from -300 to 300 in steps of 150, so the 140 wide stars are 10 apart and the
        // row is centred.
        auto* star = MakeBox(Engine::Text::Concat({"Star", std::to_string(i)}), root, -300.0f + 150.0f * static_cast<float>(i), 0, 140, 140);
        // Order matters: the position in rateButtons has to equal the index passed to ClickStar,
        // which lights the stars up to that index.
        rate->rateButtons.emplace_back(AddImage(star, Engine::Color::white()));
        rate->rateButtons.back()->sprite = STAR_OFF;
        // i is captured by value, so each star keeps its own index from 0 to 4.
        TapButton(star, [target, i] {
            if (RateUsScp* r = target.Get()) r->ClickStar(i);
        });
    }
    // The three buttons are 120 high and 150 apart, which leaves gaps of 30.
    Button("RateButton", root, -230, 560, "rateus_rate", PanelLook::BUY, PanelLook::DARK_TEXT,
           call(&RateUsScp::RateUS));
    Button("LaterButton", root, -380, 560, "rateus_later", PanelLook::DISK, HudIcons::TEXT,
           call(&RateUsScp::RemindMeLater));
    Button("NeverButton", root, -530, 560, "rateus_never", PanelLook::CARD,
           PanelLook::SOFT_TEXT, call(&RateUsScp::NeverShow));
}

}  // namespace Ondara
