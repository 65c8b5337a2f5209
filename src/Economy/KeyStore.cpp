/*
 * Gives the economy code a reference to the running LocalDatabase and a forgiving read of stored
 * amounts on top of it: the value is parsed and range-checked, and a bad one is set aside, logged
 * and replaced by 0 instead of stopping play.
 */
#include "Economy/KeyStore.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Platform/Log.h"
#include "Engine/Text/InvariantNumber.h"

namespace Ondara {

Storage::LocalDatabase& KeyStore() {
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    if (store == nullptr) throw std::logic_error("The economy needs the key store (LocalDatabase)");
    return *store;
}

double ReadStoredDouble(const Storage::StoredKey& key, double maximum) {
    auto& store = KeyStore();
    double value = 0;
    std::string problem;
    try {
        value = store.GetDouble(key);
        if (std::isfinite(value) && value >= 0 && value <= maximum) return value + 0.0;  // -0 reads as 0
        problem = "The amount of key " + key.Key + " is out of range (" + Engine::Text::ToInvariantString(value) + ")";
    } catch (const std::invalid_argument& error) {
        // Only std::invalid_argument counts as a bad value; any other exception reaches the
        // caller.
        problem = error.what();
    }
    // Play goes on from 0; the value itself stays in the store's side table.
    const bool kept = store.SetAside(key);
    Engine::Log::Warning("[KeyStore] " + problem + (kept ? "; kept aside in the store and read as 0" : "; read as 0"));
    return 0;
}

}  // namespace Ondara
