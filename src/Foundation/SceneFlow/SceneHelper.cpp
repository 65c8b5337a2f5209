/*
 * Tells which scene is active by comparing its build index with two constants, which must
 * therefore match the build order.
 */
#include "Foundation/SceneFlow/SceneHelper.h"

#include "Engine/Scene/SceneManager.h"

namespace Ondara {

bool SceneHelper::IsLoadingScene() { return Engine::SceneManager::GetActiveScene().buildIndex == LOADING_SCENE; }

bool SceneHelper::IsGameScene() { return Engine::SceneManager::GetActiveScene().buildIndex == GAME_SCENE; }

}  // namespace Ondara
