/*
 * Checks how the solar-panel screen offers the advanced panel, with a shop present and without
 * one. The display's IAP call opens the popup, which asks the shop to place an item box inside it
 * and hands over the action to run on purchase. FakeShop keeps that request and that action, so
 * the test can play the purchase by running the action itself. Without a shop the popup must not
 * stay open, and the log must mention it only once however often it is tried.
 */
#include <functional>
#include <string>
#include <vector>

#include "Economy/EconomyFixture.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Interface/Silo/SolarPanelBuild.h"
#include "Interface/Silo/SolarPanelDisplay.h"
#include "Interface/Silo/SolarPanelPopupDisplay.h"
#include "Interface/Views/ShopItemBoxView.h"
#include "support/LogCapture.h"

namespace Testing {
namespace {

using Ondara::SolarPanelDisplay;
using Ondara::SolarPanelPopupDisplay;

// The shop's side of the seam: records what the offer asks of it.
class FakeShop : public Ondara::ShopItemBoxView {
public:
    // Adds a real child object under the given parent, so the test can check where the box lands,
    // and keeps the action for the test to run later. Returning true reports that the box was
    // filled.
    bool ShowItemBox(Engine::GameObject& parent, const std::string& storeKey, std::function<void()> buyAction) override {
        filledKeys.push_back(storeKey);
        Engine::GameObject::Create("ShopItemBox", parent.transform());
        buy = std::move(buyAction);
        return true;
    }
    void BuyItem(const std::string& storeKey) override { bought.push_back(storeKey); }

    std::vector<std::string> filledKeys;
    std::vector<std::string> bought;
    std::function<void()> buy;

protected:
    // Registers this shop as the shared instance through which the game finds it.
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        // Clears the pointer only if it is still this shop, so that destroying an old one does not
        // unregister its successor.
        if (Instance == this) Instance = nullptr;
    }
};

// The solar-panel panel built and open, with or without the shop.
class SolarOfferPopupTest : public EconomyTest {
protected:
    // The shop is created before the panel is built, so it is already registered when the popup
    // needs it. Without a shop the pointer stays null and must not be used.
    void OpenPanel(bool withShop) {
        BuildScene();
        if (withShop) shop = Engine::GameObject::Create("Shop")->AddComponent<FakeShop>();
        Ondara::BuildSolarPanelPanel(*panels.navigator);
        engine.RunFor(1.1);
        panels.navigator->SceneOpener("build silo", 0, true);
        engine.RunFor(0.6);
        Engine::GameObject* panel = panels.navigator->GetScene("build silo")->panelObject.Get();
        display = panel->GetComponentInChildren<SolarPanelDisplay>(true);
        popup = display->offerPopup.Get();
    }
    // Parents count here, so a popup that is active inside a closed panel is not taken as shown.
    bool PopupShown() const { return popup->gameObject()->activeInHierarchy(); }

    FakeShop* shop = nullptr;
    SolarPanelDisplay* display = nullptr;
    SolarPanelPopupDisplay* popup = nullptr;
};

TEST_F(SolarOfferPopupTest, WithoutTheShopTheOfferStaysClosedAndSaysSoOnce) {
    LogCapture log;
    OpenPanel(false);
    ASSERT_NE(popup, nullptr);
    display->IAP();
    engine.Step();
    EXPECT_FALSE(PopupShown());
    // Another caller opens it directly: it is closed again in the same frame.
    Ondara::GameSiloManager::Instance->OpenSolarPopupScene();
    engine.Step();
    EXPECT_FALSE(PopupShown());
    display->IAP();
    int warnings = 0;
    // Counts over the three attempts above, two through the display and one through the manager,
    // by looking for the item's key in the log lines.
    for (const auto& line : log.Lines()) warnings += line.text.find("advancedsolarpanel") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(SolarOfferPopupTest, TheShopsItemBoxBuysTheAdvancedPanelAndTheSolarPanelOpensAgain) {
    OpenPanel(true);
    display->IAP();
    engine.Step();
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(shop->filledKeys, (std::vector<std::string>{"advancedsolarpanel"}));
    EXPECT_NE(popup->itemBoxParent->transform()->Find("ShopItemBox"), nullptr) << "the box sits in the popup";
    display->IAP();
    // Opening the offer again reuses the box that is already in the popup and does not ask the
    // shop for a second one.
    EXPECT_EQ(shop->filledKeys.size(), 1u) << "filled once";

    // Plays the player's purchase: the stored action closes the popup, passes the key to BuyItem
    // and brings the solar panel back.
    shop->buy();
    engine.RunFor(0.6);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(shop->bought, (std::vector<std::string>{"advancedsolarpanel"}));
    EXPECT_TRUE(panels.navigator->GetScene("build silo")->isOpen) << "the panel shows the new state";

    // The offer can still be opened after a purchase, and ClosePanel then hides it at once,
    // without a frame in between.
    display->IAP();
    engine.Step();
    ASSERT_TRUE(PopupShown());
    popup->ClosePanel();
    EXPECT_FALSE(PopupShown());
}

}  // namespace
}  // namespace Testing
