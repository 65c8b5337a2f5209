/*
 * Splits giving a reward into a check and an action. PrepareGrant reads the value, finds the
 * manager that will pay it out and returns a closure; nothing changes until the caller runs that
 * closure. An empty function means refusal, so the result must be tested before it is called. Most
 * closures keep a plain manager pointer taken during preparation, so they are meant to be run
 * promptly, not stored.
 */
#include "LiveOps/Rewards/DailyRewardGrant.h"

#include <stdexcept>
#include <string>

#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Research/ResearchDataController.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Interface/Research/ResearchPanelController.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Rewards/UfoBank.h"

namespace Ondara::Shop::DailyRewards {

namespace {

using Enum::DailyRewardType;

// Unlike the other grants, this one looks up its panel when it runs, not when it is prepared, and
// finds the research by walking the panel's rows.
std::function<void()> GrantAdvancedUpgrade(const std::string& researchName) {
    return [researchName] {
        const EpicResearchPanelController* epic = EpicResearchPanelController::Instance;
        if (epic == nullptr) return;
        // A copy: a grant refreshes the rows it walks.
        const auto rows = epic->PanelData;
        for (const auto& row : rows) {
            // A cast of null gives null, so empty rows, rows without a model and rows of another
            // kind all end in the same skip below.
            auto* item = row ? dynamic_cast<EpicResearchManager::EpicResearchModel*>(row->ResearchModel.get()) : nullptr;
            auto* epicRow = dynamic_cast<EpicResearchData*>(row.get());
            if (item == nullptr || epicRow == nullptr || item->eResearchName != researchName) continue;
            Research::ResearchDataController::DoEpicResearch(*epicRow, 1, false, true);
        }
    };
}

// The boost is looked up during preparation, so that an unknown name refuses the reward before the
// collection goes ahead.
std::function<void()> GrantBoost(const std::string& boostName) {
    Boosts::BoostManager* boosts = Boosts::BoostManager::Instance;
    if (boosts == nullptr || !boosts->Initialized) return {};
    Boosts::Boost* boost = nullptr;
    try {
        boost = &boosts->GetBoostByName(boostName);
    } catch (const std::out_of_range&) {
        return {};
    }
    // The Ref tells whether the manager still exists when the grant runs; the boost pointer is
    // followed only if it does.
    Engine::Ref<Boosts::BoostManager> manager(boosts);
    return [manager, boost] {
        if (Boosts::BoostManager* live = manager.Get()) live->GiveBoost(*boost);
    };
}

}  // namespace

std::function<void()> PrepareGrant(const Data::DailyReward& reward, const Analytics::ResourceSource& source) {
    // Only the money and gem cases test this for null, so a missing wallet doesn't block the other
    // rewards.
    AnimalCreator* wallet = AnimalCreator::Instance;
    switch (reward.Type) {
        case DailyRewardType::ASTROCOINS: {
            const auto multiplier = ReadDecimalValue(reward.Value);
            // Zero passes and gives nothing extra to check; a negative multiplier is refused.
            if (!multiplier || *multiplier < 0 || wallet == nullptr) return {};
            return [wallet, m = *multiplier, source] { wallet->MultiplyMoney(m, source); };
        }
        case DailyRewardType::SCIENCE_POINTS: {
            // Points must be whole: "10.5" is refused, not rounded.
            const auto points = ReadWholeValue(reward.Value);
            PrestigeManager* prestige = PrestigeManager::Instance;
            if (!points || *points < 0 || prestige == nullptr) return {};
            return [prestige, p = *points] { prestige->prestigeGathered += p; };
        }
        case DailyRewardType::ASTRONAUTS: {
            const auto amount = ReadDecimalValue(reward.Value);
            GameColoniesManager* colonies = GameColoniesManager::Instance;
            if (!amount || *amount < 0 || colonies == nullptr) return {};
            // The colonies are fetched when the grant runs, so their free room is measured at that
            // moment.
            return [colonies, a = *amount] { PourAstronauts(a, colonies->GetColonyHouses()); };
        }
        case DailyRewardType::GEM: {
            const auto gems = ReadWholeValue(reward.Value);
            if (!gems || *gems < 0 || wallet == nullptr) return {};
            return [wallet, g = *gems, source] { wallet->AddGem(g, source); };
        }
        case DailyRewardType::PREMIUM: {
            const auto days = ReadWholeValue(reward.Value);
            GalaxyClubSubscriptionManager* premium = GalaxyClubSubscriptionManager::Instance;
            // Zero days are refused as well, whereas the amounts in the other cases may be zero.
            if (!days || *days <= 0 || premium == nullptr) return {};
            return [premium, d = *days] { premium->GiveTemporaryPremium(Engine::TimeSpan::FromDays(d)); };
        }
        case DailyRewardType::ADVANCED_UPGRADE:
            return GrantAdvancedUpgrade(reward.Value);
        case DailyRewardType::BOOST:
            return GrantBoost(reward.Value);
        case DailyRewardType::GEM_COLLECTOR_LEVEL: {
            UfoBank* collector = UfoBank::Instance;
            if (collector == nullptr) return {};
            return [collector] { collector->LevelPlusDailyReward(); };
        }
        case DailyRewardType::GEM_COLLECTOR_INCREASE: {
            const auto gems = ReadDecimalValue(reward.Value);
            UfoBank* collector = UfoBank::Instance;
            if (!gems || *gems < 0 || collector == nullptr) return {};
            return [collector, g = *gems] { collector->SavedGemPlusDailyReward(g); };
        }
    }
    // Reached only by a number outside the enum, which is refused like an unreadable value.
    return {};
}

// Pouring 100 into colonies with room for 30, 0 and 50 fills the first, skips the second, fills
// the third and drops the remaining 20.
void PourAstronauts(double amount, const std::vector<GameColoniesManager::ColoniesInGameModel*>& colonies) {
    for (GameColoniesManager::ColoniesInGameModel* colony : colonies) {
        if (amount <= 0) return;
        if (colony == nullptr || colony->colonySpec == nullptr) continue;
        const double capacity = colony->colonySpec->colonyCapacity;
        // Those on their way already have their places: capacity 100 with 60 present and 10
        // travelling leaves room for 30.
        const double room = capacity - colony->colonyPopulation - colony->colonyOnTheWayPopulation;
        if (room <= 0) continue;
        if (amount > room) {
            // Set outright instead of adding room, so the population lands on the limit without a
            // rounding error; in the example above, on 90.
            colony->colonyPopulation = capacity - colony->colonyOnTheWayPopulation;
            amount -= room;
        } else {
            // An amount that exactly equals the room also ends here.
            colony->colonyPopulation += amount;
            return;
        }
    }
}

}  // namespace Ondara::Shop::DailyRewards
