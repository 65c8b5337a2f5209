#pragma once

#include <string>

#include "Economy/EconomyFixture.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"
#include "Interface/InterfaceSceneBuilder.h"

namespace Testing {

// The economy's headless game scene with the HUD built over it, past the start-up timeline.
class HudSceneTest : public EconomyTest {
protected:
    void BuildHud() {
        BuildScene();
        hud = Ondara::AddInterfaceToGameScene(panels);
        engine.RunFor(1.1);
        ClearRecords();
    }

    bool IsOpen(const std::string& panel) const { return panels.navigator->CheckSceneOpen(panel); }

    // The text of a HUD object by its path under the HUD canvas.
    std::string TextAt(const std::string& path) const {
        Engine::Transform* found = hud.hudCanvas->transform()->Find(path);
        if (found == nullptr) return "<missing " + path + ">";
        const auto* text = found->gameObject()->GetComponent<Engine::UIText>();
        return text != nullptr ? text->text : "<no text at " + path + ">";
    }

    Ondara::HudScene hud;
};

}  // namespace Testing
