#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Time/DateTime.h"

namespace Services {

// The desktop store's own record, store_ledger.json in the data folder:
// purchases not yet finished, owned non-consumables and subscriptions with
// their end. Written whole to a file beside it and renamed into place, so a
// kill never leaves half a ledger.
struct StoreLedger {
    struct Transaction {
        std::string transactionId;
        std::string productId;
        Engine::DateTime purchasedUtc;
    };
    struct Entitlement {
        std::string productId;
        std::string transactionId;
        std::optional<Engine::DateTime> expiresUtc;  // subscriptions only
    };

    std::vector<Transaction> unfinished;
    std::vector<Entitlement> owned;
    std::vector<Entitlement> subscriptions;

    static constexpr const char* FILE_NAME = "store_ledger.json";

    // An absent file is an empty ledger; one that cannot be read is moved
    // aside (logged) and an empty ledger is used, so the game still starts.
    static StoreLedger Load(const std::filesystem::path& file);
    // False (logged) when the file could not be replaced; the old one stays.
    bool Save(const std::filesystem::path& file) const;
};

}  // namespace Services
