/*
 * Builds the objects a BuildingClicker is given for tap feedback: a floating price text, a gem
 * burst with glitter, and a red screen warning. The text and the burst are created under the
 * templates transform and handed over by pointer. The warning is handed over as its canvas group,
 * which starts transparent and on an inactive object.
 */
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIFactory.h"
#include "World/Effects/RewardInScp.h"
#include "World/Meteors/FloatingPrice.h"
#include "World/Meteors/MeteorExplosion.h"
#include "World/Scene/ColonyScenery.h"
#include "World/Taps/BuildingClicker.h"

namespace Ondara::ColonyScenery {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;

// Over the HUD, under the panels.
constexpr int WARNING_SORTING_ORDER = 15;

// The red warning: the screen's edges glow red, deepest at the rim, over a
// faint red tint. Nothing in it takes a tap.
Engine::CanvasGroup* AddRedWarning(const ColonyLook& look) {
    using namespace Engine::UIFactory;
    RectTransform* canvas = MakeCanvas("Red Warning", WARNING_SORTING_ORDER);
    RectTransform* overlay = MakeStretched("Overlay", canvas);
    auto* group = overlay->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    const Color red(look.warningRed.r / 255.0f, look.warningRed.g / 255.0f, look.warningRed.b / 255.0f);
    AddImage(MakeStretched("Tint", overlay), Color(red.r, red.g, red.b, 0.06f), 0, false);
    // Every bar starts at the same screen edge, so the layers add up towards the rim. The
    // outermost 9 units lie under all eight bars, the strip from 82 to 100 under one. With
    // ordinary alpha blending, eight layers of 0.11 cover about 1 - 0.89^8 = 0.61.
    for (const float depth : {100.0f, 82.0f, 66.0f, 52.0f, 39.0f, 28.0f, 18.0f, 9.0f}) {
        const Color band(red.r, red.g, red.b, 0.11f);
        struct Edge {
            const char* name;
            Engine::Vector2 min, max, size;
        };
        for (const Edge& edge : {Edge{"Top", {0, 1}, {1, 1}, {0, depth}}, Edge{"Bottom", {0, 0}, {1, 0}, {0, depth}},
                                 Edge{"Left", {0, 0}, {0, 1}, {depth, 0}}, Edge{"Right", {1, 0}, {1, 1}, {depth, 0}}}) {
            RectTransform* bar = RectTransform::Create(edge.name, overlay);
            bar->SetAnchors(edge.min, edge.max);
            // The pivot is the middle of the anchors, (0.5, 1) for Top, so a bar grows inward from
            // its edge and a zero position keeps it flush.
            bar->SetPivot({(edge.min.x + edge.max.x) / 2, (edge.min.y + edge.max.y) / 2});
            bar->SetSizeDelta(edge.size);
            bar->SetAnchoredPosition({0, 0});
            AddImage(bar, band, 0, false);
        }
    }
    // The group sits on this object, so raising its alpha shows nothing until the object is
    // activated too.
    overlay->gameObject()->SetActive(false);
    return group;
}

}  // namespace

void AddTapRewards(const ColonyLook& look, BuildingClicker& router, Engine::Transform* templates, RectTransform* worldTexts) {
    GameObject* price = GameObject::Create("Gem Reward Text", templates);
    auto* floating = price->AddComponent<FloatingPrice>();
    auto* rise = price->AddComponent<rewardInScp>();
    rise->facing = look.rewardTextFacing;
    rise->risePerFrame = look.rewardTextRisePerFrame;
    floating->canvas = worldTexts;
    floating->color = Color(look.gemText.r / 255.0f, look.gemText.g / 255.0f, look.gemText.b / 255.0f);
    router.pricePref = price;

    GameObject* sparkle = GameObject::Create("Gem Sparkle", templates);
    sparkle->AddComponent<MeteorExplosion>()->puffs = 18;
    Burst(sparkle, look.gem, 0.7f, 3, 0.35f, 0.05f, 41);
    // A child of the sparkle, so both bursts travel as one object.
    GameObject* glitter = GameObject::Create("Glitter", sparkle->transform());
    Burst(glitter, look.gemGlitter, 0.9f, 1.5f, 0.25f, 0.05f, 42);
    router.santaParticle = sparkle;

    router.redWarning = {AddRedWarning(look)};
}

}  // namespace Ondara::ColonyScenery
