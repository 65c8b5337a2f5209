#pragma once

#include <string>
#include <vector>

namespace Ondara::IAP::Common::PurchasableItems {

// One step of a product's grant, in the order the product's row gives them.
struct GrantStep {
    enum class Kind {
        TURRET,            // the meteor turret for good
        TURRET_LABEL,      // the turret product shows itself as owned
        ADVANCED_SOLAR,    // the advanced solar panel
        WHEEL_SPINS,       // amount more wheel-of-fortune spins
        EPIC_RESEARCH,     // one free level of each named epic research
        TURRET_SKIN,       // the event's turret look (amount 1: whether the event runs or not)
        SOLAR_SKIN,        // the event's solar-panel look (likewise)
        BOOST,             // one Mega Drill Coating into the inventory
        COLLECTOR_PAYOUT,  // the gem collector pays out and moves up
        PREMIUM,           // the membership
    };
    GrantStep(Kind kind, int amount = 0, std::vector<std::string> names = {})
        : kind(kind), amount(amount), names(std::move(names)) {}

    Kind kind;
    int amount = 0;
    std::vector<std::string> names;  // epic research names, or the event's name
};

// What a product grants: gems, then its steps; packs close the open panels.
struct PackGrant {
    double gems = 0;
    std::vector<GrantStep> steps;
    bool closesPanels = false;
};

// Runs one step; steps whose owner is not in the scene do nothing.
void RunGrantStep(const GrantStep& step);

}  // namespace Ondara::IAP::Common::PurchasableItems
