/*
 * Keeps the tables of owned and running boosts in step with the key store and runs the countdown
 * of those that are active. Awake loads the catalogue asynchronously, registers the stored keys,
 * rebuilds both tables and raises Initialized last. Giving a boost raises its count; activating it
 * may take one off, creates or extends its running entry, applies the effect and starts a
 * countdown, which ends in DisableBoost. The stored activation date is kept so that date plus
 * Duration is the end of the run, which is how a later scene finds the time left.
 */
#include "LiveOps/Boosts/BoostManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/ResourceSource.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Boosts/BoostPanelController.h"
#include "LiveOps/Boosts/BoostSerializer.h"
#include "LiveOps/Boosts/BoostTypeExtensions.h"
#include "LiveOps/Boosts/DoubleEarningBoostManager.h"

namespace Ondara::Boosts {

namespace {

using Analytics::AnalyticsManager;
using Extensions::BoostTypeExtensions;
using Storage::LocalData;
using Storage::LocalDatabase;

constexpr const char* LOG_PREFIX = "[BoostManager] ";

// Compares addresses, not names, so a copy of a Boost is not found. The iterator returned is good
// until the table grows or loses an entry.
template <typename V>
auto Find(BoostManager::BoostTable<V>& table, const Boost* boost) {
    return std::find_if(table.begin(), table.end(), [boost](const auto& entry) { return entry.first == boost; });
}
template <typename V>
auto Find(const BoostManager::BoostTable<V>& table, const Boost* boost) {
    return std::find_if(table.begin(), table.end(), [boost](const auto& entry) { return entry.first == boost; });
}

bool IsDoubleEarning(const Boost& boost) { return boost.Name == DOUBLE_EARNING; }

LocalDatabase* Store() { return LocalDatabase::Instance; }

void StoreDate(const Boost& boost, const Engine::DateTime& date) {
    if (LocalDatabase* store = Store()) store->Set(boost.ActivationDateKey, Engine::Text::FormatInvariantDate(date));
}

// The stored activation date, read as UTC.
bool ReadDate(const Boost& boost, Engine::DateTime& date) {
    LocalDatabase* store = Store();
    if (store == nullptr) return false;
    const std::string text = store->GetString(boost.ActivationDateKey);
    if (!Engine::Text::TryParseInvariantDate(text, date)) return false;
    date = Engine::DateTime::SpecifyKind(date, Engine::DateTimeKind::UTC);
    return true;
}

// Written to the live counter and to the store. Without the double-earning manager the store alone
// gets the count, and Stack() reads 0.
void StoreStack(int count) {
    if (DoubleEarningBoostManager::Instance != nullptr) DoubleEarningBoostManager::Instance->doubleEarningBoostCounter = count;
    if (LocalDatabase* store = Store()) store->Set(LocalData::DoubleEarningBoostStack, count);
}

int Stack() {
    return DoubleEarningBoostManager::Instance != nullptr ? DoubleEarningBoostManager::Instance->doubleEarningBoostCounter : 0;
}

}  // namespace

// Awake does not wait for the catalogue, so other code has to check Initialized before it uses the
// tables.
void BoostManager::Awake() { Initialize().Forget(); }

Engine::Task<void> BoostManager::Initialize() {
    Initialized = false;
    // The manager may be destroyed while the catalogue loads. After the await, members are reached
    // through this reference and not through this.
    Engine::Ref<BoostManager> self(this);
    auto catalogue = BoostSerializer::CachedData();
    std::shared_ptr<BoostsYaml> document = co_await catalogue;
    BoostManager* manager = self.Get();
    if (manager == nullptr) co_return;
    if (!document) {
        Engine::Log::Error(std::string(LOG_PREFIX) + "No boost catalogue could be read; boosts stay off in this scene.");
        co_return;
    }
    manager->cachedData = document;
    manager->Boosts = document->Boosts;
    // The order matters: both tables are read through the keys set here, and Initialized goes up
    // once they are complete.
    manager->InitializeStoredKeys();
    manager->InitializeOwnedBoosts();
    manager->InitializeActiveBoosts();
    manager->Initialized = true;
}

// The boost's name is part of its keys: one named X uses boost_X_count and
// boost_X_activation_date. Renaming it in the catalogue therefore cuts it off from its saved count
// and date.
void BoostManager::InitializeStoredKeys() {
    for (const auto& boost : Boosts) {
        boost->BoostCountKey = {"boost_" + boost->Name + "_count", true, Storage::StoredKeyType::INT};
        boost->ActivationDateKey = {"boost_" + boost->Name + "_activation_date", true, Storage::StoredKeyType::STRING};
        if (LocalDatabase* store = Store()) {
            store->AddStoredKey(boost->BoostCountKey);
            store->AddStoredKey(boost->ActivationDateKey);
        }
    }
}

// Appends without clearing, so it expects an empty table. Boosts with a count of 0 get no entry
// until GiveBoost makes one.
void BoostManager::InitializeOwnedBoosts() {
    LocalDatabase* store = Store();
    if (store == nullptr) return;
    for (const auto& boost : Boosts) {
        const int count = store->GetInt(boost->BoostCountKey);
        if (count > 0) OwnedBoosts.emplace_back(boost.get(), count);
    }
}

// Resumes runs that have time left. With a Duration of 3600 and a date 600 seconds ago, end is
// -600 + 3600 = 3000, and the boost resumes with 3000 seconds.
void BoostManager::InitializeActiveBoosts() {
    LocalDatabase* store = Store();
    if (store == nullptr) return;
    const Engine::DateTime now = Engine::Clock::UtcNow();
    for (const auto& boost : Boosts) {
        const std::string text = store->GetString(boost->ActivationDateKey);
        // A blank date means the boost is not running, as DisableBoost clears it; that is normal
        // and not worth a warning.
        if (Engine::Text::TrimWhiteSpace(text).empty()) continue;
        Engine::DateTime date;
        if (!ReadDate(*boost, date)) {
            Engine::Log::Warning(std::string(LOG_PREFIX) + "The activation date of " + boost->Name + " cannot be read: " + text);
            continue;
        }
        const double end = (date - now).TotalSeconds() + static_cast<double>(boost->Duration);
        // A clock set back or an edited save never makes a boost longer than it can run.
        const double left = std::floor(std::min(end, MaxRemainingSeconds(*boost)));
        // Less than a whole second is not resumed. A 0 must not be passed on, since ActivateBoost
        // would take it as a request for a full new run.
        if (left >= 1) ActivateBoost(*boost, false, left);
    }
}

// Before the catalogue is loaded the list is empty, so any name throws.
Boost& BoostManager::GetBoostByName(const std::string& name) const {
    for (const auto& boost : Boosts) {
        if (boost->Name == name) return *boost;
    }
    throw std::out_of_range("No boost is named \"" + name + "\".");
}

bool BoostManager::IsActive(const Boost& boost) const { return Find(ActiveBoosts, &boost) != ActiveBoosts.end(); }

// A boost that is not running gives a zero span, so callers need not ask IsActive first.
Engine::TimeSpan BoostManager::GetRemainingBoostTime(const Boost& boost) const {
    const auto entry = Find(ActiveBoosts, &boost);
    return entry != ActiveBoosts.end() ? Engine::TimeSpan::FromSeconds(entry->second) : Engine::TimeSpan();
}

int BoostManager::GetOwnedActiveBoostCount() const {
    return static_cast<int>(std::count_if(ActiveBoosts.begin(), ActiveBoosts.end(),
                                          [](const auto& entry) { return !IsDoubleEarning(*entry.first); }));
}

// Takes the payment first, so a missing wallet or a refused payment returns false with no boost
// given. Without payMoney the wallet is not touched, but the purchase event still fires.
bool BoostManager::BuyBoost(Boost& boost, bool payMoney) {
    if (payMoney) {
        AnimalCreator* wallet = AnimalCreator::Instance;
        const Analytics::ResourceSource source(Analytics::ResourceSource::BOOST, boost.Name);
        if (wallet == nullptr || !wallet->RemoveGem(static_cast<double>(boost.Cost), source)) return false;
    }
    GiveBoost(boost);
    AnalyticsManager::NewboostBuyEvent.Fire(boost.Name);
    return true;
}

void BoostManager::GiveBoost(Boost& boost) {
    auto entry = Find(OwnedBoosts, &boost);
    if (entry == OwnedBoosts.end()) {
        OwnedBoosts.emplace_back(&boost, 0);
        // Adding may move the table's storage, so the iterator is taken again. The new entry
        // starts at 0 and the shared step below makes it 1.
        entry = OwnedBoosts.end() - 1;
    }
    entry->second += 1;
    if (LocalDatabase* store = Store()) store->Set(boost.BoostCountKey, entry->second);
    // A reward or a pack may come before the panel is built; it reads the inventory when it is.
    if (BoostPanelController::Instance != nullptr) BoostPanelController::Instance->InitializeData();
}

// Returns false if none is owned. An entry that reaches 0 stays in the table, which is why the
// count is checked as well as the entry.
bool BoostManager::TakeBoost(Boost& boost) {
    const auto entry = Find(OwnedBoosts, &boost);
    if (entry == OwnedBoosts.end() || entry->second <= 0) return false;
    entry->second -= 1;
    if (LocalDatabase* store = Store()) store->Set(boost.BoostCountKey, entry->second);
    return true;
}

double BoostManager::MaxRemainingSeconds(const Boost& boost) const {
    if (!IsDoubleEarning(boost)) return static_cast<double>(boost.Duration);
    return DoubleEarningBoostManager::Instance != nullptr
               ? static_cast<double>(DoubleEarningBoostManager::Instance->GetDoubleEarningMaxBoostTime())
               : static_cast<double>(DoubleEarningBoostManager::BASE_MAX_LIMIT);
}

// Moves the date so that date plus Duration matches the longer run. Either the stored date shifts
// by one Duration, or the date is worked out from the seconds left.
void BoostManager::MoveActivationDate(const Boost& boost, double entrySeconds, bool fromStoredDate) {
    Engine::DateTime date;
    // A date in the far half of the range is not added to, which keeps the sum from overflowing;
    // it is replaced by one worked out from now, as is a date that cannot be read.
    if (fromStoredDate && ReadDate(boost, date) && date.Ticks() < Engine::DateTime::MAX_TICKS / 2) {
        StoreDate(boost, date + Engine::TimeSpan::FromSeconds(static_cast<double>(boost.Duration)));
        return;
    }
    // The date whose run ends when the time left runs out.
    const double sinceStart = static_cast<double>(boost.Duration) - entrySeconds;
    // With a Duration of 3600 and 5400 seconds left, sinceStart is -1800 and the date lies 1800
    // seconds ahead; adding 3600 gives the end 5400 seconds from now.
    StoreDate(boost, Engine::Clock::UtcNow() - Engine::TimeSpan::FromSeconds(sinceStart));
}

// Starts, extends or resumes a boost. An extension adds one Duration whatever the duration
// argument says.
void BoostManager::ActivateBoost(Boost& boost, bool spendBoost, double duration) {
    // Spending comes first, so a boost that is not owned leaves running times, dates and effects
    // untouched.
    if (spendBoost && !TakeBoost(boost)) return;
    auto entry = Find(ActiveBoosts, &boost);
    if (entry != ActiveBoosts.end()) {
        if (!IsDoubleEarning(boost)) {
            entry->second += static_cast<double>(boost.Duration);
            MoveActivationDate(boost, entry->second, true);
        } else {
            // Looks at the time left before it is extended. An entry can stand at 0 for its last
            // second, until the countdown removes it; that run is over, so the stack begins again
            // at 1.
            StoreStack(entry->second <= 0 ? 1 : Stack() + 1);
            entry->second += static_cast<double>(boost.Duration);
            AnalyticsManager::ActivateDoubleEarningEvent.Fire(Stack());
            const double cap = MaxRemainingSeconds(boost);
            // With a cap of 7200, 5400 seconds left and a Duration of 3600, the sum 9000 is cut to
            // 7200. Shifting the stored date by a whole Duration would then promise too much, so
            // it is worked out from the cap.
            if (entry->second > cap) {
                entry->second = cap;
                MoveActivationDate(boost, cap, false);
            } else {
                MoveActivationDate(boost, entry->second, true);
            }
        }
    } else {
        // A resumed run keeps its stored date, which already describes it; a new run stores the
        // present time as its start.
        if (duration != 0) {
            ActiveBoosts.emplace_back(&boost, duration);
        } else {
            ActiveBoosts.emplace_back(&boost, static_cast<double>(boost.Duration));
            StoreDate(boost, Engine::Clock::UtcNow());
        }
        if (IsDoubleEarning(boost)) {
            StoreStack(1);
            AnalyticsManager::ActivateDoubleEarningEvent.Fire(1);
        }
        entry = ActiveBoosts.end() - 1;
    }

    // An instant type acts once with its own multiplier. The others are worked out afresh from all
    // running boosts, so the new entry must be in the table by now.
    if (IsInstant(boost.Type)) {
        BoostTypeExtensions::ActivateBoost(boost.Type, boost.Multiplier);
    } else {
        ApplyRunningEffects();
    }
    // Raised just when a countdown is there to take it down; otherwise the new countdown would
    // find it and stop itself.
    if (boost.CountdownTaskRunning) boost.ShouldCancelCountdownTask = true;
    if (spendBoost) AnalyticsManager::NewboostActivateEvent.Fire(boost.Name);
    // The shared pointer keeps the boost alive for as long as its countdown runs.
    WaitAndFinishBoost(Shared(boost)).Forget();
}

// The entry goes before the effects are worked out, or the finished boost would still count.
// Another running boost of the same type then takes over.
void BoostManager::DisableBoost(Boost& boost) {
    const auto entry = Find(ActiveBoosts, &boost);
    if (entry != ActiveBoosts.end()) ActiveBoosts.erase(entry);
    if (IsInstant(boost.Type)) {
        BoostTypeExtensions::DisableBoost(boost.Type);
    } else {
        ApplyRunningEffects();
    }
    // Clearing the date keeps the next scene from looking at this run again.
    if (LocalDatabase* store = Store()) store->Set(boost.ActivationDateKey, std::string());
}

// Two running boosts of one type with multipliers 2 and 3 give 3, not 6. A new type that is not
// instant must be added to the list in the loop, or it gets no effect.
void BoostManager::ApplyRunningEffects() {
    const auto strongest = [this](BoostType type) {
        float best = 0;
        bool running = false;
        for (const auto& [boost, left] : ActiveBoosts) {
            if (boost->Type != type) continue;
            best = running ? std::max(best, boost->Multiplier) : boost->Multiplier;
            running = true;
        }
        return running ? std::optional<float>(best) : std::nullopt;
    };
    // The boost multiplier first: the others read it.
    for (BoostType type : {BoostType::MultiplyBoosts, BoostType::Income, BoostType::CloningRate,
                           BoostType::MultiplyGemsAboveAstronaut}) {
        if (const std::optional<float> factor = strongest(type)) {
            BoostTypeExtensions::ActivateBoost(type, *factor);
        } else {
            BoostTypeExtensions::DisableBoost(type);
        }
    }
}

// Finds the owner by address; a Boost from outside the catalogue gives null, and its countdown
// ends at once.
std::shared_ptr<Boost> BoostManager::Shared(const Boost& boost) const {
    for (const auto& held : Boosts) {
        if (held.get() == &boost) return held;
    }
    return nullptr;
}

// Static, so it is not bound to the manager that started it: it looks up the current one at each
// step and may outlive a scene.
Engine::Task<void> BoostManager::WaitAndFinishBoost(std::shared_ptr<Boost> boost) {
    if (!boost) co_return;
    // Awaiters are named: a temporary in a co_await is not destroyed reliably by this compiler.
    Boost* const counted = boost.get();
    // Two countdowns at once would take two seconds off the entry for each one that passes, so
    // this one waits until the earlier has lowered its flag.
    auto earlierStopped = Engine::Async::WaitUntil([counted] { return !counted->CountdownTaskRunning; });
    co_await earlierStopped;
    counted->CountdownTaskRunning = true;
    // The activation's own entry stands until the next frame.
    auto nextFrame = Engine::Async::Yield();
    co_await nextFrame;
    // The entry lives in whichever manager the scene holds at each step, and it
    // is the time left: an extension while this countdown runs counts at once.
    const auto entryOf = [counted]() -> double* {
        BoostManager* manager = Instance;
        if (manager == nullptr) return nullptr;
        const auto entry = Find(manager->ActiveBoosts, counted);
        return entry != manager->ActiveBoosts.end() ? &entry->second : nullptr;
    };
    while (true) {
        // Looked up again after each wait, as the table may have moved meanwhile. Null means that
        // the manager is gone or the boost was ended elsewhere, so there is nothing left to
        // disable.
        double* entry = entryOf();
        if (entry == nullptr) {
            counted->CountdownTaskRunning = false;
            co_return;
        }
        if (counted->ShouldCancelCountdownTask) {
            // A newer countdown of this boost carries on.
            counted->ShouldCancelCountdownTask = false;
            // Lets the waiting countdown through. The cancel request is already lowered by then,
            // so the newer one does not take it for its own.
            counted->CountdownTaskRunning = false;
            co_return;
        }
        // Checked before subtracting: an entry of 3 goes to 2, 1 and 0 with a second's wait after
        // each, and the fourth check ends the run about 3 seconds after the first.
        if (*entry <= 0) break;
        *entry -= 1;
        auto second = Engine::Async::Delay(1, Engine::DelayType::UNSCALED);
        co_await second;
    }
    counted->CountdownTaskRunning = false;
    // Instance cannot be null here: the entry was just found through it, with no wait in between.
    Instance->DisableBoost(*counted);
}

}  // namespace Ondara::Boosts
