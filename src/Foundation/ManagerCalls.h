#pragma once

#include <string>

namespace Ondara::ManagerCalls {

// Calls into the foundation's sound, rail and panel managers that tolerate an
// absent manager (headless tests build only what they need).

// GameSoundManager.PlayTheSound(name, false, 0.05, 0).
void PlaySound(const std::string& soundName);
// NotifManager.NotificationActivator(name, active).
void Notify(const std::string& name, bool active);
// GameSceneManager.SceneOpener(name, index, closeAll).
void OpenScene(const std::string& sceneName, int sceneIndex, bool closeAll);
// GameSceneManager.SceneOpener with index 10 and close-all: closes every panel.
void CloseAllScenes();
// GameSceneManager.CloseScenes(checkClosable).
void CloseScenes(bool checkClosable);
// GameSceneManager.DisableBlur().
void DisableBlur();
// GameSceneManager.UIisBusy.
void SetUIBusy(bool busy);

}  // namespace Ondara::ManagerCalls
