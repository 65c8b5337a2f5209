#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Ondara::SettingsSeams {

// The reminder switch's button: the notifications code (filled in by the
// session) flips "reminderSetting" and redraws the switch pressed.
void SettingReminderButton(Engine::GameObject* toggle);
void SetReminderButton(std::function<void(Engine::GameObject*)> flip);

// The player's ids as the backend session knows them.
struct SessionIds {
    bool connected = false;
    bool hasUser = false;
    std::string deviceId;
    std::string accountId;
    std::string storeId;
};

// Filled in by the backend session; answers nothing while there is none.
using SessionIdsSource = std::function<std::optional<SessionIds>()>;
void SetSessionIdsSource(SessionIdsSource source);
std::optional<SessionIds> ReadSessionIds();

}  // namespace Ondara::SettingsSeams
