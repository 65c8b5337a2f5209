/*
 * Dispatches the first start, records it in the key store, then opens both progressions.
 */
#include "Foundation/Analytics/Events/FirstStartEvent.h"

#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara::Analytics::Events {

void FirstStartEvent::Fire(int mapIndex) const {
    GameEvent::Fire(true, true);
    if (Storage::LocalDatabase* database = Storage::LocalDatabase::Instance; database != nullptr) {
        database->Set(Storage::LocalData::FirstStartEventFired, 1);
    }
    // The score is the 1-based planet number: index 0 is sent as 1. Prestige starts at Count0 with
    // score 0.
    SendProgressionEvent(ProgressionStatus::START, "Planet", {}, {}, mapIndex + 1);
    SendProgressionEvent(ProgressionStatus::START, "Prestige", "Count0", {}, 0);
}

}  // namespace Ondara::Analytics::Events
