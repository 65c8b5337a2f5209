#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// One colony slot's box on the first colony page: its colony and how full it
// is, or a button to build one.
class ColonyItemBoxDisplay : public Engine::Behaviour {
public:
    int colonyId = 0;
    Engine::Ref<Engine::UIText> colonyNameText;
    Engine::Ref<Engine::Image> colonyImage;
    Engine::Ref<Engine::Slider> capacitySlider;
    Engine::Ref<Engine::UIText> capacityText;
    Engine::Ref<Engine::UIText> buildNewColonyButtonText;  // its parent is the build button

    // Population over capacity in whole percent, halves to even, held to 0..100.
    static int FillPercent(double population, double capacity);

    void UpdateView();
    // Opens the line page for this slot, unless it holds the top colony type.
    void OpenColonyUpgradePanel();

protected:
    void OnEnable() override { UpdateView(); }
    void Update() override { UpdateView(); }
};

// The buttons that open and close the colony and shipping pages; for
// OpenColonies2 the button's object name ("button1" .. "button4") picks the slot.
class ButtonColonies2 : public Engine::Behaviour {
public:
    void OpenColonies2();
    void OpenColonies1();
    void CloseColonies();
    void CloseShipping();
    void OpenShipping1();
    // The slot a button name stands for, or -1.
    static int SlotOfButtonName(const std::string& name);
};

}  // namespace Ondara
