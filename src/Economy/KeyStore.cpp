#include "Economy/KeyStore.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Platform/Log.h"
#include "Engine/Text/InvariantNumber.h"

namespace Ondara {

Storage::LocalDatabase& KeyStore() {
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    if (store == nullptr) throw std::logic_error("The economy needs the key store (LocalDatabase)");
    return *store;
}

double ReadStoredDouble(const Storage::StoredKey& key, double maximum) {
    double value = 0;
    try {
        value = KeyStore().GetDouble(key);
    } catch (const std::invalid_argument& error) {
        Engine::Log::Warning(std::string("[KeyStore] ") + error.what() + "; read as 0");
        return 0;
    }
    if (std::isfinite(value) && value >= 0 && value <= maximum) return value + 0.0;  // -0 reads as 0
    Engine::Log::Warning("[KeyStore] The amount of key " + key.Key + " is out of range (" +
                         Engine::Text::ToInvariantString(value) + "); read as 0");
    return 0;
}

}  // namespace Ondara
