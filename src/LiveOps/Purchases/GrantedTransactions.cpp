/*
 * Keeps the granted transaction ids as one JSON array of strings under a single key. Each public
 * call reads the list afresh, so there is no copy in memory to go stale.
 */
#include "LiveOps/Purchases/GrantedTransactions.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara::IAP::Common {

std::vector<std::string> GrantedTransactions::Read() const {
    // With exceptions off, text that is not JSON, empty text included, parses to a discarded
    // value; that is no array, so the list counts as empty.
    const nlohmann::json document = nlohmann::json::parse(store.GetString(KEY), nullptr, false);
    std::vector<std::string> ids;
    if (!document.is_array()) return ids;
    for (const auto& id : document) {
        if (id.is_string()) ids.push_back(id.get<std::string>());
    }
    return ids;
}

void GrantedTransactions::Write(const std::vector<std::string>& ids) { store.Set(KEY, nlohmann::json(ids).dump()); }

bool GrantedTransactions::Contains(const std::string& transactionId) const {
    const std::vector<std::string> ids = Read();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void GrantedTransactions::Add(const std::string& transactionId) {
    std::vector<std::string> ids = Read();
    if (std::find(ids.begin(), ids.end(), transactionId) != ids.end()) return;
    ids.push_back(transactionId);
    Write(ids);
}

void GrantedTransactions::KeepOnly(const std::vector<std::string>& unfinished) {
    const std::vector<std::string> ids = Read();
    std::vector<std::string> kept;
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(kept),
                 [&](const std::string& id) { return std::find(unfinished.begin(), unfinished.end(), id) != unfinished.end(); });
    // The kept ids are a subset, so equal sizes mean nothing was dropped and the write can be
    // skipped.
    if (kept.size() != ids.size()) Write(kept);
}

}  // namespace Ondara::IAP::Common
