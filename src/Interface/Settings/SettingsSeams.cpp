#include "Interface/Settings/SettingsSeams.h"

#include "Foundation/Sound/SoundSeams.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara::SettingsSeams {

void SettingReminderButton(Engine::GameObject* toggle) {
    Storage::LocalDatabase* database = Storage::LocalDatabase::Instance;
    if (database == nullptr) return;
    const int flipped = database->GetInt(Storage::LocalData::ReminderSetting) == 1 ? 0 : 1;
    database->Set(Storage::LocalData::ReminderSetting, flipped);
    SoundSeams::SwapToggle(toggle, flipped == 1);
}

}  // namespace Ondara::SettingsSeams
