/*
 * Keeps the player's reminder switch, 1 for on and 0 for off, in step with the key store. Waking
 * reads it, the settings button flips it, and quitting writes it once more.
 */
#include "Network/Push/LocalNotification.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Foundation/Sound/SoundSeams.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Settings/ToggleController.h"
#include "Network/Push/PushNotificationManager.h"

namespace Ondara {

using Storage::LocalData;
using Storage::LocalDatabase;

void LocalNotification::Awake() {
    LocalDatabase* database = LocalDatabase::Instance;
    if (database == nullptr) return;
    // Asked before the default is written, because afterwards the key exists and a first run could
    // no longer be recognised.
    const bool first = !database->HasData(LocalData::ReminderSetting);
    if (first) database->Set(LocalData::ReminderSetting, 1);
    reminderSetting = database->GetInt(LocalData::ReminderSetting);
    if (!first) return;
    // Switches that woke before the setting had its first value show it now;
    // the others read it when they wake (a woken one has captured its handle's look).
    for (Engine::GameObject* root : Engine::Runtime::Require().objects().RootObjects()) {
        for (ToggleController* toggle : root->GetComponentsInChildren<ToggleController>(true)) {
            if (toggle->toggleType != ToggleType::Reminder || !toggle->handleImage) continue;
            toggle->value = reminderSetting;
            toggle->SwapToggle(reminderSetting == 1);
        }
    }
}

void LocalNotification::SettingReminderButton(Engine::GameObject* reminderToggle) {
    // Anything other than 1 counts as off, so a press turns it to 1.
    reminderSetting = reminderSetting != 1 ? 1 : 0;
    Store();
    SoundSeams::SwapToggle(reminderToggle, reminderSetting == 1);
    // Turning reminders off also withdraws those already scheduled; turning them on schedules
    // nothing here.
    if (reminderSetting == 0 && PushNotificationManager::Instance != nullptr) {
        PushNotificationManager::Instance->CancelScheduledNotifications();
    }
}

void LocalNotification::OnApplicationQuit() { Store(); }

void LocalNotification::Store() {
    // Without a key store the setting lives on in this object alone.
    if (LocalDatabase* database = LocalDatabase::Instance) database->Set(LocalData::ReminderSetting, reminderSetting);
}

}  // namespace Ondara
