#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

class SliderPercentageBar;
class SolarPanelPopupDisplay;

// The owned solar panels as the panel reads them every frame.
struct SolarPanelData {
    bool IAPMade = false;        // the advanced solar panel is owned
    int BoughtBatteryCount = 1;  // panels owned, held to 1..8
};

// The solar-panel panel: a battery per panel, the longest time away that is
// paid, and the button that builds the next panel (or the unlock offer).
class SolarPanelDisplay : public Engine::Behaviour {
public:
    static constexpr int BATTERY_COUNT = 8;
    // Without the advanced solar panel only this many can be built.
    static constexpr int PLAIN_LIMIT = 2;

    enum class Battery { OWNED, UNLOCKED, LOCKED };
    enum class Buttons { BUILD, BUILD_GREYED, UNLOCK, NONE };

    std::vector<Engine::Ref<SliderPercentageBar>> sliders;  // one per battery
    std::vector<Engine::Ref<Engine::Image>> sliderOverlayImages;
    Engine::Ref<Engine::GameObject> reminderToggle;  // the switch Reminder redraws
    Engine::Color unlockedSprite = Engine::Color::FromBytes(60, 70, 110);
    Engine::Color lockedSprite = Engine::Color::FromBytes(30, 30, 40);
    Engine::Ref<Engine::UIText> maxAwayTimeText;
    Engine::Ref<Engine::GameObject> buildButton, passiveBuildButton, permUnlockButton;
    Engine::Ref<Engine::UIText> activePriceText, passivePriceText;
    SolarPanelData solarPanelData;
    Engine::Ref<SolarPanelPopupDisplay> offerPopup;
    double solarMaxLimit = 0;  // hours

    static Battery BatteryState(int index, const SolarPanelData& data);
    static Buttons ButtonState(const SolarPanelData& data, double money, double nextPrice);
    // "30 <minutes>" below an hour, else "<hours> <HOURS>".
    static std::string MaxTimeText(double hours);
    // The next panel's price; 0 when the price list has no entry for it.
    static double NextPrice(int owned);

    void UpdateSolarData();
    void SetData();
    void Build();
    void IAP();
    void Close();
    // Flips the stored reminder setting and redraws its switch.
    void Reminder();

protected:
    void Update() override;
};

}  // namespace Ondara
