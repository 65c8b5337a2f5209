/*
 * Checks the rules that turn the stored solar-panel state into what the screen shows: the time
 * limit's text, the state of each battery, the buttons and the price of the next panel. Most are
 * static functions tested from plain tables; a scene is started where localized texts or the
 * database are needed.
 */
#include <tuple>
#include <vector>

#include "Economy/EconomyFixture.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Engine/Text/TextCase.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Silo/SolarPanelDisplay.h"

namespace Testing {
namespace {

using Ondara::SolarPanelData;
using Ondara::SolarPanelDisplay;
using Battery = SolarPanelDisplay::Battery;
using Buttons = SolarPanelDisplay::Buttons;

class SolarPanelDisplayTest : public EconomyTest {};

TEST_F(SolarPanelDisplayTest, TheLimitIsInMinutesBelowAnHourAndInHoursFromThere) {
    BuildAndStart();
    const std::string minutes = Ondara::LocalizationFacade::GetText("time_min");
    const std::string hours = Engine::Text::ToUpperInvariant(Ondara::LocalizationFacade::GetText("time_hrs"));
    // Limits are in hours: 0.75 becomes 45 minutes, and from 1 on the hours are kept with up to
    // two decimals and no trailing zeros. The hours unit is in capitals, the minutes unit is not.
    const std::vector<std::pair<double, std::string>> cases = {
        {0.5, "30 " + minutes}, {0.75, "45 " + minutes}, {1, "1 " + hours}, {1.25, "1.25 " + hours}, {2.5, "2.5 " + hours}};
    for (const auto& [limit, text] : cases) EXPECT_EQ(SolarPanelDisplay::MaxTimeText(limit), text) << limit;
}

TEST(SolarPanelBatteriesTest, ThreePanelsWithAndWithoutTheAdvancedPanel) {
    const SolarPanelData plain{false, 3};
    const SolarPanelData advanced{true, 3};
    const std::vector<Battery> plainStates = {Battery::OWNED,  Battery::OWNED,  Battery::OWNED,  Battery::LOCKED,
                                              Battery::LOCKED, Battery::LOCKED, Battery::LOCKED, Battery::LOCKED};
    const std::vector<Battery> advancedStates = {Battery::OWNED,    Battery::OWNED,    Battery::OWNED,
                                                 Battery::UNLOCKED, Battery::UNLOCKED, Battery::UNLOCKED,
                                                 Battery::UNLOCKED, Battery::UNLOCKED};
    // Indexes start at zero, so with three panels batteries 0 to 2 are owned. The advanced panel
    // turns the rest from locked to unlocked and leaves the owned ones alone.
    for (int i = 0; i < SolarPanelDisplay::BATTERY_COUNT; ++i) {
        EXPECT_EQ(SolarPanelDisplay::BatteryState(i, plain), plainStates[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(SolarPanelDisplay::BatteryState(i, advanced), advancedStates[static_cast<std::size_t>(i)]) << i;
    }
    // With one panel and no advanced panel, money can still buy the second; from the third on the
    // advanced panel is needed.
    EXPECT_EQ(SolarPanelDisplay::BatteryState(1, {false, 1}), Battery::UNLOCKED) << "the second is offered for money";
    EXPECT_EQ(SolarPanelDisplay::BatteryState(2, {false, 1}), Battery::LOCKED);
}

TEST(SolarPanelButtonsTest, BuildUnlockOrNothingByPanelsOwnedAndMoney) {
    // {advanced owned, panels, money, price, buttons}
    const std::vector<std::tuple<bool, int, double, double, Buttons>> cases = {
        {false, 1, 100, 100, Buttons::BUILD},        {false, 1, 99, 100, Buttons::BUILD_GREYED},
        {false, 2, 1e9, 100, Buttons::UNLOCK},       {true, 2, 1e9, 100, Buttons::BUILD},
        {true, 7, 0, 100, Buttons::BUILD_GREYED},    {true, 8, 1e9, 100, Buttons::NONE}};
    for (const auto& [iap, panels, money, price, buttons] : cases) {
        EXPECT_EQ(SolarPanelDisplay::ButtonState({iap, panels}, money, price), buttons) << iap << " " << panels << " " << money;
    }
}

TEST_F(SolarPanelDisplayTest, AStoredCountOutOfRangeShowsItsNearestValidValue) {
    BuildAndStart();
    auto* display = Engine::GameObject::Create("Solar")->AddComponent<SolarPanelDisplay>();
    // The count is held between 1 and 8, so 0 and -3 both show one panel and 12 shows eight. The
    // stored value is set again in each round and read by UpdateSolarData.
    for (const auto& [stored, shown] : std::vector<std::pair<int, int>>{{0, 1}, {-3, 1}, {5, 5}, {12, 8}}) {
        database->Set(LocalData::SiloLevel, stored);
        display->UpdateSolarData();
        EXPECT_EQ(display->solarPanelData.BoughtBatteryCount, shown) << stored;
    }
    EXPECT_EQ(SolarPanelDisplay::NextPrice(0), 0) << "no price entry before the first panel";
    // An index past the end of the prices also gives 0 instead of reading outside them.
    EXPECT_EQ(SolarPanelDisplay::NextPrice(1000), 0);
}

}  // namespace
}  // namespace Testing
