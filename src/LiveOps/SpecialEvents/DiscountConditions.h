/*
 * Ties the seasonal offers to their rules behind one virtual question, CheckDiscountCondition. The
 * turret and solar panel classes of both seasons forward to the same inherited rules, so a change
 * to those rules affects Christmas and Valentine alike. The two classes for owners of both
 * products differ by season in the skins that rule a player out.
 */
#pragma once

#include "LiveOps/SpecialEvents/SpecialEventDiscountCondition.h"

namespace Ondara {

// Adds no behaviour; it gives the Christmas conditions a common base type that is distinct from
// the Valentine one.
class ChristmasDiscountCondition : public PackDiscountCondition {};
class ValentineDiscountCondition : public PackDiscountCondition {};

class ChristmasTurretDiscount : public ChristmasDiscountCondition {
public:
    bool CheckDiscountCondition() const override { return TurretDiscount(); }
};
class ChristmasSolarPanelDiscount : public ChristmasDiscountCondition {
public:
    bool CheckDiscountCondition() const override { return SolarPanelDiscount(); }
};
// Both products owned, no Christmas skin.
class ChristmasBothDiscount : public ChristmasDiscountCondition {
public:
    bool CheckDiscountCondition() const override;
};

class ValentineTurretDiscount : public ValentineDiscountCondition {
public:
    bool CheckDiscountCondition() const override { return TurretDiscount(); }
};
class ValentineSolarPanelDiscount : public ValentineDiscountCondition {
public:
    bool CheckDiscountCondition() const override { return SolarPanelDiscount(); }
};
// Both products owned, no Valentine and no Christmas skin.
class ValentineBothDiscount : public ValentineDiscountCondition {
public:
    bool CheckDiscountCondition() const override;
};

// Every player qualifies.
class HalloweenBundleDiscount : public SpecialEventDiscountCondition {
public:
    bool CheckDiscountCondition() const override { return true; }
};

}  // namespace Ondara
