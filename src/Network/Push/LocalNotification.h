#pragma once

#include <string>
#include <vector>

#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"

namespace Engine {
class GameObject;
}

namespace Ondara {

// The player's reminder setting ("reminderSetting": 1 on, 0 off), switched
// from the settings and the solar panel. It gates the push scheduler: while
// off nothing is scheduled, and switching it off withdraws the reminders
// that go when the player comes back.
class LocalNotification : public Engine::SceneSingleton<LocalNotification> {
public:
    // A notification's key, look and delay; the game schedules none on the device itself.
    struct LocalNotifModel {
        std::string identifier;
        std::string title;
        bool hasTitle = true;
        std::string titleLocId;
        std::string subtitle;
        std::string body;
        std::string bodyLocId;
        bool showInForeground = true;
        std::string categoryIdentifier;
        std::string threadIdentifier;
        Engine::TimeSpan span;
    };

    std::vector<LocalNotifModel> notifList;
    int reminderSetting = 1;

    // Flips the setting, stores it and redraws the switch that was pressed.
    void SettingReminderButton(Engine::GameObject* reminderToggle);

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    void Store();
};

}  // namespace Ondara
