/*
 * Forwards each static call to the SceneLoader of the runtime that Runtime::Require returns, and
 * keeps no state of its own.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneLoader::Builder builder) {
    Runtime::Require().scenes().RegisterScene(buildIndex, std::move(name), std::move(builder));
}

void SceneManager::LoadScene(int buildIndex) { Runtime::Require().scenes().LoadScene(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Runtime::Require().scenes().LoadSceneAsync(buildIndex);
}

// Returns a copy, so a caller's Scene keeps describing the old scene after a later load.
Scene SceneManager::GetActiveScene() { return Runtime::Require().scenes().activeScene(); }

int SceneManager::sceneCountInBuildSettings() { return Runtime::Require().scenes().sceneCount(); }

Event<const Scene&>& SceneManager::sceneLoaded() { return Runtime::Require().scenes().sceneLoaded(); }

}  // namespace Engine
