#pragma once

namespace Engine {
class GameObject;
}

namespace Ondara::SettingsSeams {

// The reminder switch's button: the notifications code flips "reminderSetting"
// and redraws the switch. Until that code is built the flip is made here.
void SettingReminderButton(Engine::GameObject* toggle);

}  // namespace Ondara::SettingsSeams
