/*
 * Builds the objects of the reward fly-in in code and wires them together; nothing here runs after
 * the scene is set up. The canvas carries three kinds of children: tiny aim boxes as destinations,
 * switched-off templates, and the start point. MoneyGatherEffect on the start point is given the
 * aims and the gatherer template, which in turn holds the coin and gem.
 */
#include "World/Effects/RewardEffectsBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/UIFactory.h"
#include "World/Effects/GathererPref.h"
#include "World/Effects/MoneyGatherEffect.h"
#include "World/Effects/ResourceGatherEffect.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using Engine::Color;
using Engine::RectTransform;

// Above the panels (20), below the loading screen (100): rewards fly over an open popup.
constexpr int EFFECTS_SORTING_ORDER = 40;

// Three nested boxes: a translucent dark base, the coloured face and a small highlight up and to
// the left. The face is 4 smaller and shifted by (-1, 2), so at size 34 the base shows 4 below, 3
// on the right, 1 on the left and nothing on top, like a shadow.
RectTransform* Particle(const char* name, RectTransform* parent, Color face, Color shine, float size, float corner) {
    auto* particle = MakeBox(name, parent, 0, 0, size, size);
    AddImage(particle, Color(0, 0, 0, 0.3f), corner, false);
    auto* face_ = MakeBox("Face", particle, -1, 2, size - 4, size - 4);
    AddImage(face_, face, corner, false);
    AddImage(MakeBox("Shine", face_, -size * 0.15f, size * 0.15f, size * 0.35f, size * 0.35f), shine, corner * 0.4f, false);
    return particle;
}

}  // namespace

void AddRewardEffectsToGameScene(Engine::Transform* root) {
    Engine::GameObject::Create("ResourceGatherEffect", root)->AddComponent<ResourceGatherEffect>();

    RectTransform* canvas = MakeCanvas("RewardEffectsCanvas", EFFECTS_SORTING_ORDER);
    // Where the HUD shows its counters: money top left, gems top right, the gem collector below them.
    auto* moneyAim = MakeBox("MoneyAim", canvas, -170, 440, 4, 4);
    auto* gemAim = MakeBox("GemAim", canvas, 170, 440, 4, 4);
    auto* vaultAim = MakeBox("VaultAim", canvas, 210, 330, 4, 4);

    auto* templates = MakeBox("Templates", canvas, 0, 0, 1, 1);
    // Switching off the holder hides every template below it, so the coin and gem need no switch
    // of their own.
    templates->gameObject()->SetActive(false);
    RectTransform* coin = Particle("Coin", templates, Color::FromBytes(255, 200, 50), Color::FromBytes(255, 245, 190), 34, 17);
    RectTransform* gem = Particle("Gem", templates, Color::FromBytes(90, 230, 255), Color::white(), 28, 7);
    auto* gathererObject = MakeBox("Gatherer", templates, 0, 0, 1, 1);
    // Switched off in its own right as well, before its component is added and its two particles
    // are set.
    gathererObject->gameObject()->SetActive(false);
    auto* gatherer = gathererObject->gameObject()->AddComponent<gathererPref>();
    gatherer->moneyPref = coin->gameObject();
    gatherer->diamondPref = gem->gameObject();

    // The start point sits directly on the canvas, not among the templates, so it stays active.
    auto* start = MakeBox("RewardStart", canvas, 0, 0, 1, 1);
    auto* effect = start->gameObject()->AddComponent<MoneyGatherEffect>();
    effect->moneyGo = moneyAim->gameObject();
    effect->diamondGO = gemAim->gameObject();
    effect->vaultGo = vaultAim->gameObject();
    effect->gathererPref = gathererObject->gameObject();
}

}  // namespace Ondara
