#pragma once

namespace Ondara {

// The rule that guards one candidate discount of a live event. Rules hold no
// state: they read the player's purchases, tutorial and occurrence log when asked.
class SpecialEventDiscountCondition {
public:
    virtual ~SpecialEventDiscountCondition() = default;
    virtual bool CheckDiscountCondition() const = 0;
};

// The rules of the turret and solar-panel offers, the same for every event
// that sells them (Christmas and Valentine).
class PackDiscountCondition : public SpecialEventDiscountCondition {
public:
    // The player has no turret and has shown interest in one.
    bool CheckTurretDiscountCondition() const;
    // The player has no advanced solar panel and has shown interest in solar panels.
    bool CheckSolarPanelDiscountCondition() const;

protected:
    // Interest first, then, for a player past two planets, what they own or the coin flip.
    bool TurretDiscount() const;
    bool SolarPanelDiscount() const;
    // Both products owned and none of the given skins.
    static bool BothDiscount(bool ownsAnySkin);
};

}  // namespace Ondara
