#include "Foundation/Analytics/Events/PlanetMilestoneEvent.h"

#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara::Analytics::Events {

void PlanetMilestoneEvent::FireOnPass(int newPlanetIndex) const {
    if (newPlanetIndex != planetIndex) return;
    // Without a ready key store the fire below reports the key store error.
    if (Storage::LocalDatabase* database = Storage::LocalDatabase::Instance;
        database != nullptr && database->IsStorageInitialized()) {
        if (database->GetInt(*loggedKey) == 1) return;
        database->Set(*loggedKey, 1);
    }
    Fire(withPlanetIndex, true);
}

}  // namespace Ondara::Analytics::Events
