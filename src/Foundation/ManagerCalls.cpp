/*
 * Checks a manager's Instance before each call into it, so a call made without that manager simply
 * does nothing.
 */
#include "Foundation/ManagerCalls.h"

#include "Foundation/Notifications/NotifManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Sound/GameSoundManager.h"

namespace Ondara::ManagerCalls {

void PlaySound(const std::string& soundName) {
    if (GameSoundManager::Instance != nullptr) GameSoundManager::Instance->PlayTheSound(soundName, false, 0.05f, 0);
}

void Notify(const std::string& name, bool active) {
    if (NotifManager::Instance != nullptr) NotifManager::Instance->NotificationActivator(name, active);
}

void OpenScene(const std::string& sceneName, int sceneIndex, bool closeAll) {
    if (GameSceneManager::Instance != nullptr) GameSceneManager::Instance->SceneOpener(sceneName, sceneIndex, closeAll);
}

// The index is a constant of the class and needs no instance, so the check inside OpenScene is
// enough.
void CloseAllScenes() { OpenScene("", GameSceneManager::CLOSE_ALL_INDEX, true); }

void CloseScenes(bool checkClosable) {
    if (GameSceneManager::Instance != nullptr) GameSceneManager::Instance->CloseScenes(checkClosable);
}

void DisableBlur() {
    if (GameSceneManager::Instance != nullptr) GameSceneManager::Instance->DisableBlur();
}

void SetUIBusy(bool busy) {
    // Without a manager the flag is not remembered: one created later starts with its own value.
    if (GameSceneManager::Instance != nullptr) GameSceneManager::Instance->UIisBusy = busy;
}

}  // namespace Ondara::ManagerCalls
