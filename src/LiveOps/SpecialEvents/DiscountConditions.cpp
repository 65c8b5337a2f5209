/*
 * Decides which discount a player qualifies for, from counts in the local event log, ownership
 * values in the local database and the pick held by SpecialEventManager. The two Check methods
 * look for interest in a product the player does not own yet. TurretDiscount and
 * SolarPanelDiscount ask them first and fall back on planets passed and the pick, while
 * BothDiscount covers players who own both products. Nothing is cached here, so an answer can
 * change between two calls as the player acts or buys.
 */
#include "LiveOps/SpecialEvents/DiscountConditions.h"

#include <optional>
#include <string>

#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Views/TutorialView.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"

namespace Ondara {

namespace {

using Analytics::LocalGameEventType;
using Storage::LocalData;

// A missing log and an event that was never logged both count as 0, so the conditions can compare
// counts without null checks.
int Count(LocalGameEventType type, const std::optional<std::string>& extra = std::nullopt) {
    const Analytics::QuillonAnalytics* log = Analytics::QuillonAnalytics::Instance;
    const Analytics::LocalGameEvent* entry = log != nullptr ? log->GetEvent(type, extra) : nullptr;
    return entry != nullptr ? entry->NumberOfOccurrences : 0;
}

// Without a database the value reads as 0, which the conditions below take as not owned.
int Key(const Storage::StoredKey& key) {
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    return store != nullptr ? store->GetInt(key) : 0;
}

bool TutorialDone() { return TutorialView::TutorialFinished(); }
int Turret() { return Key(LocalData::TurretIap); }
// 5 once the advanced solar panel is owned.
int Silo() { return Key(LocalData::AdvancedSilo); }
// Without a manager this gives 0, the value TurretDiscount accepts; SolarPanelDiscount needs 1.
int Coin() { return SpecialEventManager::Instance != nullptr ? SpecialEventManager::Instance->ChosenRandomPackageBetweenTwo : 0; }
int Passed() { return Count(LocalGameEventType::PASSED_PLANET); }

}  // namespace

bool PackDiscountCondition::CheckTurretDiscountCondition() const {
    if (Turret() > 0) return false;
    // Any one sign of interest is enough, but shots must exceed ten: the tenth does not qualify,
    // the eleventh does.
    return TutorialDone() && (Count(LocalGameEventType::WATCH_AD, "Turret") > 0 || Count(LocalGameEventType::SHOOT_METEOR) > 10 ||
                              Count(LocalGameEventType::DO_ADVANCED_UPGRADE, "Better Ammunition") > 0);
}

bool PackDiscountCondition::CheckSolarPanelDiscountCondition() const {
    if (Silo() > 4) return false;
    return TutorialDone() &&
           (Count(LocalGameEventType::BUILD_SOLAR_PANEL) > 0 || Count(LocalGameEventType::CLICK_SOLAR_PANEL_BUILDING) > 1 ||
            Count(LocalGameEventType::DO_ADVANCED_UPGRADE, "High-Tech Panels") > 0 ||
            Count(LocalGameEventType::DO_ADVANCED_UPGRADE, "Better Accumulators") > 0);
}

// The order matters: interest in the turret wins outright, and only then does interest in the
// solar panel rule the turret out. A player who shows both interests therefore qualifies here and
// in SolarPanelDiscount.
bool PackDiscountCondition::TurretDiscount() const {
    if (CheckTurretDiscountCondition()) return true;
    if (CheckSolarPanelDiscountCondition()) return false;
    // The pick matters only while both products can still be sold. With two planets passed and no
    // turret, a Silo of 5 qualifies whatever the pick, while a Silo of 4 also needs a pick of 0.
    if (Passed() >= 2 && Turret() <= 0) return Silo() > 4 ? TutorialDone() : TutorialDone() && Coin() == 0;
    return false;
}

bool PackDiscountCondition::SolarPanelDiscount() const {
    if (CheckSolarPanelDiscountCondition()) return true;
    if (CheckTurretDiscountCondition()) return false;
    // Mirrors the turret's fallback with a pick of 1, so one pick never lets both fallbacks
    // through for a player who owns neither product.
    if (Passed() >= 2 && Silo() <= 4) return Turret() > 0 ? TutorialDone() : TutorialDone() && Coin() == 1;
    return false;
}

bool PackDiscountCondition::BothDiscount(const bool ownsAnySkin) { return TutorialDone() && Turret() > 0 && Silo() > 4 && !ownsAnySkin; }

// A skin counts as owned only when its stored value is exactly 1.
bool ChristmasBothDiscount::CheckDiscountCondition() const {
    return BothDiscount(Key(LocalData::ChristmasTurret) == 1 || Key(LocalData::ChristmasSolarPanel) == 1);
}

bool ValentineBothDiscount::CheckDiscountCondition() const {
    return BothDiscount(Key(LocalData::ValentineTurret) == 1 || Key(LocalData::ValentineSolarPanel) == 1 ||
                        Key(LocalData::ChristmasTurret) == 1 || Key(LocalData::ChristmasSolarPanel) == 1);
}

}  // namespace Ondara
