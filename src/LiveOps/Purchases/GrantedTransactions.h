#pragma once

#include <string>
#include <vector>

#include "Foundation/Storage/StoredKey.h"

namespace Ondara::Storage {
class LocalDatabase;
}

namespace Ondara::IAP::Common {

// The store transactions already granted, kept in the key store beside what
// they granted (written in the same commit), so a purchase the store delivers
// again is finished without a second grant. Not a registered key: it stays
// with this device's store and is neither uploaded nor wiped by a planet change.
class GrantedTransactions {
public:
    static inline const Storage::StoredKey KEY{"grantedstoretransactions", true, Storage::StoredKeyType::STRING};

    explicit GrantedTransactions(Storage::LocalDatabase& store) : store(store) {}

    bool Contains(const std::string& transactionId) const;
    void Add(const std::string& transactionId);
    // Drops every id the store no longer lists as unfinished: it will not come again.
    void KeepOnly(const std::vector<std::string>& unfinished);

private:
    std::vector<std::string> Read() const;
    void Write(const std::vector<std::string>& ids);

    Storage::LocalDatabase& store;
};

}  // namespace Ondara::IAP::Common
