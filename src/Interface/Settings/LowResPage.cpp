/*
 * Creates the frame-rate watcher and then fills the card of its panel. The watcher comes first and
 * is returned even when the card does not exist, so sampling does not depend on the panel.
 */
#include "Interface/Settings/LowResPage.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Settings/LowResPanelChecker.h"
#include "Interface/Settings/SettingsPageParts.h"

namespace Ondara {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace SettingsPageParts;

LowResPanelChecker* AddLowResPanel() {
    auto* checker = Engine::GameObject::Create("LowResPanelChecker")->AddComponent<LowResPanelChecker>();
    Engine::RectTransform* card = Card(LowResPanelChecker::PANEL);
    if (card == nullptr) return checker;
    Title(card, "lowres_title");
    Icon("Bolt", card, HudIcons::BOLT, 0, 140, 150);
    KeyLabel("Text", card, "lowres_desc", 0, -40, ROW_WIDTH, 200, 30, HudIcons::TEXT,
          Engine::TextAlign::CENTER);
    auto* ok = MakeBox("OkButton", card, 0, BACK_Y, 240, 80);
    AddImage(ok, HudIcons::ACCENT, 40);
    KeyLabel("Label", ok, "lowres_ok", 0, 0, 200, 60, 32, Engine::Color::FromBytes(16, 20, 40),
          Engine::TextAlign::CENTER, true);
    // The button and the watcher sit on separate objects, so the handler holds a Ref and tests it
    // at the tap instead of keeping a bare pointer.
    Engine::Ref<LowResPanelChecker> target(checker);
    TapButton(ok, [target] {
        if (LowResPanelChecker* c = target.Get()) c->CloseLowFpsPanel();
    });
    return checker;
}

}  // namespace Ondara
