#include "Tasks/Tutorial/TutorialManager.h"

#include <algorithm>

#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara::Tasks::Tutorial {

void TutorialManager::Awake() {
    // The step the save reached; a damaged negative one starts from the first.
    if (auto* store = Storage::LocalDatabase::Instance) currentTutorialIndex = std::max(0, store->GetInt(Storage::LocalData::TutorialIndex));
}

}  // namespace Ondara::Tasks::Tutorial
