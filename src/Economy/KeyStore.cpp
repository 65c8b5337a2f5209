#include "Economy/KeyStore.h"

#include <stdexcept>

#include "Engine/Platform/Log.h"

namespace Ondara {

Storage::LocalDatabase& KeyStore() {
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    if (store == nullptr) throw std::logic_error("The economy needs the key store (LocalDatabase)");
    return *store;
}

double ReadStoredDouble(const Storage::StoredKey& key) {
    try {
        return KeyStore().GetDouble(key);
    } catch (const std::invalid_argument& error) {
        Engine::Log::Warning(std::string("[KeyStore] ") + error.what());
        return 0;
    }
}

}  // namespace Ondara
