#pragma once

#include <memory>
#include <vector>

#include "Economy/Views/ResearchData.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RecycledCellView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIText.h"
#include "Interface/Components/PanelLook.h"

namespace Ondara {

// One row of a research list: name, description, price, level, bar and tier
// header, redrawn every frame from the bound row.
class ResearchCellView : public Engine::RecycledCellView {
public:
    Engine::Ref<Engine::UIText> nameText, descriptionText, priceText, countText, increaseText, headerText;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<SliderPercentageBar> completionBar;
    Engine::Ref<Engine::Button> researchButton;
    Engine::Ref<Engine::Image> researchButtonImage;
    Engine::Ref<Engine::GameObject> header, cellContent, bottomPanel, bottomRadius;
    Engine::Ref<Engine::GameObject> infoButton;
    std::vector<Engine::Ref<Engine::Image>> headerBackgroundItemsToColorize, cellBackgroundItemsToColorize;
    // The buy button's two looks: affordable and not.
    Engine::Color activeButtonSprite = PanelLook::BUY;
    Engine::Color passiveButtonSprite = PanelLook::BUY_GREYED;
    Engine::Color defaultTextColor = Engine::Color::white();
    InfoPanelData infoPanelData;
    std::shared_ptr<ResearchData> researchData;

    // The row's own part, and the tier header and separator strips around it.
    float contentHeight = 200;
    static constexpr float HEADER_STRIP = 70;
    static constexpr float SEPARATOR_STRIP = 45;

    static constexpr Engine::Color GREY = Engine::Color(0.6f, 0.6f, 0.6f);

    virtual void SetData(int index, std::shared_ptr<ResearchData> data);
    void RefreshCellView() override;
    // The info button shows when the row has an info text or picture.
    void RefreshInfoButton();
    // Opens the shared info popup about the row's item, grown from the info button.
    void OpenInfoPanel();

protected:
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

// A basic (money) row: prices at the panel's multiplier and the tier lock.
class BasicResearchCellView : public ResearchCellView {
public:
    Engine::Ref<Engine::GameObject> lockedBackground, defaultBackground, lockIcon, lockedResearchCount;
    Engine::Ref<Engine::UIText> lockedResearchCountText;
    Engine::Color lockedHeaderColor = Engine::Color::FromBytes(70, 70, 84);
    Engine::Color lockedHeaderTextColor = Engine::Color(0.75f, 0.75f, 0.75f);
    // The effect text of an open tier, and of a locked one.
    Engine::Color defaultEffectTextColor = Engine::Color::FromBytes(130, 235, 150);
    Engine::Color lockedEffectTextColor = Engine::Color::white();
    int lastMultiplier = 0;
    float maxRepriceTimer = 0;
    std::shared_ptr<BasicResearchData> basicResearchData;

    static constexpr float MAX_REPRICE_SECONDS = 2;

    void SetData(int index, std::shared_ptr<ResearchData> data) override;
    void RefreshCellView() override;
    // While Max is selected: the levels the wallet now covers.
    void UpdateIfMax();

protected:
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ShowLock(bool locked);
    std::string LockCountText() const;
};

// An epic (gem) row: one level at a time.
class EpicResearchCellView : public ResearchCellView {
public:
    std::shared_ptr<EpicResearchData> epicResearchData;
    Engine::Ref<Engine::GameObject> infoText;  // shown on the first row only
    // The item's picture before and after its first level is bought.
    Engine::Ref<Engine::Image> normalImage, upgradedImage;

    void SetData(int index, std::shared_ptr<ResearchData> data) override;
    void RefreshCellView() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // The normal picture until the first level, the upgraded one after it.
    void ShowPictures();
    // A celebrated item's affordable button shines; the shine goes when the item stops being celebrated.
    void UpdateShine();
};

}  // namespace Ondara
